/*
 * Binds arguments by name to parameter positions, lays out operands in Storage, runs the function
 * and checks what it did to memory. `in`, `out`, `scratch`, `alias` and `set` fill the argument
 * slots, and `run` needs them all filled. It records and seals the operands, calls the function,
 * unseals them and looks for stray writes. The thread count query is intercepted here, so `run`
 * can tell whether the function entered a parallel frame; `slices` depends on that and so
 * describes the last run.
 */
#include "support/call.h"

#include <dlfcn.h>
#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {
// Kept per thread, so a run counts just the queries made on its own thread.
thread_local int threadCountQueries = 0;
}

// Stands in front of the OpenMP runtime's function, so that tests can see a call enter its parallel frame.
extern "C" int omp_get_max_threads() noexcept(noexcept(omp_get_num_threads())) {
    // RTLD_NEXT finds the next definition after this one, which is the runtime's. An ordinary
    // lookup by name could find this function again and recurse.
    static const auto runtimes = reinterpret_cast<int (*)()>(dlsym(RTLD_NEXT, "omp_get_max_threads"));
    ++threadCountQueries;
    return runtimes();
}

namespace rig {

bool isArgumentError(OktResult status) {
    return status == oktStatusNullPointer || status == oktStatusBadSize || status == oktStatusBadCount ||
           status == oktStatusBadStride || status == oktStatusBadOffset || status == oktStatusSizeMismatch;
}

Call::Call(const Function& function, const Scenario& scenario)
    : function_(function), scenario_(scenario), arguments_(function.parameters.size()) {
    // Must come before `set`: the count also decides how many objects `in` and `out` lay out.
    if (!function.has("count"))
        scenario_.count = 1;
    set("count", count());
}

Storage& Call::place(const std::string& name, int objects, int rows, int columns, const OwnSpacing& spacing) {
    bind(name, std::make_shared<Storage>(function_, name, objects, rows, columns, spacing.value_or(scenario_.spacing)));
    return *operands_[name];
}

void Call::bind(const std::string& name, const std::shared_ptr<Storage>& storage) {
    operands_[name] = storage;
    // An unknown name has position −1, which `at` rejects with std::out_of_range.
    arguments_.at(function_.find(name)) = {.pointer = storage->pointer()};
    for (const auto& [suffix, bytes] : storage->geometry())
        set(name + suffix, static_cast<double>(bytes));
}

Batch Call::in(const std::string& name, const Batch& objects, const OwnSpacing& spacing) {
    // The first object gives the shape for all of them, so a batch must not be empty. The storage
    // may hold fewer objects than the batch, hence the bound of the loop below.
    Storage& storage = place(name, static_cast<int>(objects.size()), objects[0].rows, objects[0].columns, spacing);
    for (int i = 0; i < storage.objects(); ++i)
        storage.write(i, objects[i]);
    Batch seen = get(name);
    // Repeats a shared source, so that tests can index it by object like any other. The copy keeps
    // the fill value apart from the vector that is being resized.
    if (seen.size() == 1)
        seen.resize(count(), Matrix(seen[0]));
    return seen;
}

Batch Call::in(const std::string& name, const Matrix& everyObject, const OwnSpacing& spacing) {
    return in(name, Batch(count(), everyObject), spacing);
}

Batch Call::in(const std::string& name, int rows, int columns, const Generator& generate, const OwnSpacing& spacing) {
    Batch objects(count());
    std::generate(objects.begin(), objects.end(), [&] { return generate(rows, columns); });
    return in(name, objects, spacing);
}

Call& Call::out(const std::string& name, int rows, int columns, const OwnSpacing& spacing) {
    place(name, count(), rows, columns, spacing);
    return *this;
}

Call& Call::scratch(int elements, const OwnSpacing& spacing) {
    place("workBuffer", 1, 1, elements, spacing);
    return *this;
}

// Both names share one Storage, so checkMemory accepts writes there if either parameter is
// writable. The other operand must be bound first, or `at` throws.
Call& Call::alias(const std::string& name, const std::string& other) {
    bind(name, operands_.at(other));
    return *this;
}

Call& Call::set(const std::string& name, double value) {
    // Replaces the whole argument, so a pointer parameter set this way becomes null whatever the
    // value.
    if (const int k = function_.find(name); k >= 0)
        arguments_[k] = {.number = value};
    return *this;
}

OktResult Call::run(const Overrides& overrides) {
    std::vector<Argument> arguments;
    for (std::size_t k = 0; k < arguments_.size(); ++k) {
        if (!arguments_[k])
            throw std::logic_error(function_.name + " is called without " + function_.parameters[k].name);
        arguments.push_back(*arguments_[k]);
    }
    // Changes the copy alone, so `argument`, `isAligned` and the printed call still show the bound
    // values.
    for (const auto& [name, value] : overrides)
        arguments.at(function_.find(name)) = {.number = value};
    // Two passes, because aliased names share a Storage: a single pass would remember it a second
    // time after sealing it.
    for (const auto& [name, storage] : operands_)
        storage->remember();
    for (const auto& [name, storage] : operands_)
        storage->seal();

    omp_set_num_threads(scenario_.threads);
    threadCountQueries = 0;
    const OktResult status = function_(arguments);
    enteredFrame_ = threadCountQueries > 0;
    for (const auto& [name, storage] : operands_)
        storage->unseal();
    EXPECT_LE(threadCountQueries, 1) << *this;
    // After an argument error even the destinations must be unchanged. Any other status, a data
    // error included, allows writes to them.
    checkMemory(!isArgumentError(status));
    return status;
}

void Call::checkMemory(bool mayWrite) {
    for (const auto& [name, storage] : operands_) {
        const auto writesThere = [&, own = storage](const auto& operand) {
            return operand.second == own && function_.parameters[function_.find(operand.first)].writable;
        };
        const bool isDestination = std::any_of(operands_.begin(), operands_.end(), writesThere);
        EXPECT_TRUE(storage->intact(mayWrite && isDestination)) << "stray write in or around " << name << ": " << *this;
    }
}

Batch Call::get(const std::string& name) const {
    Batch objects;
    for (int i = 0; i < storage(name).objects(); ++i)
        objects.push_back(storage(name).read(i));
    return objects;
}

double Call::argument(const std::string& name) const { return arguments_.at(function_.find(name)).value().number; }

bool Call::untouched(const std::string& name, int i) const {
    const Storage& operand = storage(name);
    for (int k = 0; k < operand.objectSize(); ++k)
        if (operand.changed(i, k))
            return false;
    return true;
}

bool Call::untouched(const std::string& name) const {
    for (int i = 0; i < storage(name).objects(); ++i)
        if (!untouched(name, i))
            return false;
    return true;
}

bool Call::isAligned(const std::string& name, int i) const {
    // The strides count as well as the address: with a row stride of 24 bytes, 24 % 16 = 8, so the
    // second row would be off the boundary.
    constexpr long boundary = 16;
    bool aligned = reinterpret_cast<std::uintptr_t>(storage(name).firstOf(i)) % boundary == 0;
    for (const char* stride : {"ObjectStride", "RowStride"})
        if (function_.has(name + stride))
            aligned = aligned && static_cast<long>(argument(name + stride)) % boundary == 0;
    return aligned;
}

bool Call::isContiguous() const {
    // Stays false if the function has no element strides, so such a function does not count as
    // contiguous.
    bool any = false;
    for (const Parameter& parameter : function_.parameters) {
        if (parameter.name.ends_with("ElementStride")) {
            if (argument(parameter.name) != function_.elementSize())
                return false;
            any = true;
        }
    }
    return any;
}

std::vector<Slice> Call::slices() const {
    // With fewer objects than threads, or without a parallel frame, one slice holds everything.
    // For 10 objects on 4 threads, 10 / 4 = 2 with remainder 2, so the first two slices take 3
    // objects and the slices end at 3, 6, 8 and 10.
    const int team = enteredFrame_ && count() >= scenario_.threads ? scenario_.threads : 1;
    std::vector<Slice> all;
    for (int thread = 0, begin = 0; thread < team; ++thread, begin = all.back().end)
        all.push_back({begin, begin + count() / team + (thread < count() % team ? 1 : 0)});
    return all;
}

std::ostream& operator<<(std::ostream& out, const Call& call) {
    out << call.function_.name << ", " << call.scenario_.spacing.name << ", threads " << call.scenario_.threads;
    // Arguments not yet set are left out, so a partly bound call can be printed too.
    for (std::size_t k = 0; k < call.arguments_.size(); ++k)
        if (const Parameter& parameter = call.function_.parameters[k]; call.arguments_[k] && !parameter.isPointer())
            out << ", " << parameter.name << ' ' << call.arguments_[k]->number;
    return out;
}

} // namespace rig
