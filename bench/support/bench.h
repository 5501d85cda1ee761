// The benchmark rig. Each file of bench/, or each folder of files, is one program that defines `bench::define` and
// calls `compare` from it.
// The program times every contender and prints, for each operation and peer, how many times as fast oktm is.
#pragma once

#include <oktm.h>

#include <Eigen/Core>

#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace bench {

/// Objects in a batch, unless a comparison says otherwise.
inline constexpr int batch = 512;

struct Contender {
    std::string name;
    std::function<void()> run;
};

struct Options {
    int threads = 1;     ///< for every contender that does not set its own
    double bytes = 0;    ///< moved by one run; if given, the table shows bytes per second
    int objects = batch; ///< done by one run
};

/// Registers one case, such as "32f 4", of an operation. `ours` must return oktStatusOk.
void compare(const std::string& operation, const std::string& name, std::function<OktResult()> ours,
             std::vector<Contender> peers, Options options = {});

void define();

/// The row-major Eigen type that lies in memory as a dense object does.
template <class T, int rows, int columns = rows>
using Fixed = Eigen::Matrix<T, rows, columns, columns == 1 && rows != 1 ? Eigen::ColMajor : Eigen::RowMajor>;

/// Dense objects of random elements in (−1, 1), aligned to a cache line. An array is only a pair of pointers into
/// memory that lasts as long as the program, so contenders capture it by value at no cost and all work on the same
/// elements.
template <class T, int rows, int columns = rows>
class Array {
public:
    using Object = Fixed<T, rows, columns>;
    static constexpr int size = rows * columns;
    static constexpr int elementStride = sizeof(T), rowStride = columns * sizeof(T), objectStride = size * sizeof(T);

    explicit Array(int count = batch);

    T* data() const { return elements_; }
    Object& operator[](int i) const { return reinterpret_cast<Object*>(data())[i]; }
    /// The tables for the _L and _P forms, both with a pointerOffset of 0.
    T* const* objectPointers() const { return tables_ + size; }
    T* const* elementPointers() const { return tables_; }

private:
    T* elements_;
    T* const* tables_;
};

/// Shared memory of random elements, for shapes that are known only at run time.
template <class T>
std::shared_ptr<T> randomElements(std::size_t count) {
    static std::mt19937 generator;
    // Each block starts at another place in its page, or loads would wait on unrelated stores 4096 bytes away.
    const std::size_t skip = generator() % 64 * 64;
    const std::shared_ptr<void> block(std::aligned_alloc(4096, (count * sizeof(T) + skip + 4095) / 4096 * 4096),
                                      std::free);
    T* const elements = static_cast<T*>(block.get()) + skip / sizeof(T);
    for (std::size_t k = 0; k < count; ++k)
        elements[k] = static_cast<T>(std::uniform_real_distribution<>(-1, 1)(generator));
    return {block, elements};
}

template <class T, int rows, int columns>
Array<T, rows, columns>::Array(int count) {
    static std::list<std::pair<std::shared_ptr<T>, std::vector<T*>>> memory;
    auto& [elements, tables] = memory.emplace_back(randomElements<T>(std::size_t{size} * count), std::vector<T*>{});
    for (int k = 0; k < size; ++k)
        tables.push_back(elements.get() + k);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        tables.push_back(elements.get() + i * size);
    elements_ = elements.get();
    tables_ = tables.data();
}

/// A contender that calls step(i) for each object of a batch. The loop works on a copy of the step, so the compiler
/// keeps what it captured in registers, as it would in a user's own loop.
template <class Step>
Contender loop(std::string name, Step step, int count = batch) {
    return {std::move(name), [step, count] {
                const Step local = step;
                for (int i = 0, end = count; i < end; ++i)
                    local(i);
            }};
}

/// Our side of a comparison of single objects: call(i) for each object of a batch.
template <class Call>
std::function<OktResult()> callForEach(Call call) {
    return [call] {
        OktResult statuses = oktStatusOk;
        for (int i = 0; i < batch; ++i)
            statuses |= call(i);
        return statuses;
    };
}

/// The one of two twins that is for the type T:  pick<T>(oktmAdd_vava_32f, oktmAdd_vava_64f).
template <class T>
auto pick(auto forFloat, auto forDouble) {
    if constexpr (std::is_same_v<T, float>)
        return forFloat;
    else
        return forDouble;
}

/// "32f 4"
template <class T>
std::string caseName(int order) {
    return pick<T>("32f ", "64f ") + std::to_string(order);
}

/// Calls body<T, N>(name) for both types and the orders 3 to 6.
template <class Body>
void forEachCase(Body body) {
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (body.template operator()<float, N>(caseName<float>(N)), ...);
        (body.template operator()<double, N>(caseName<double>(N)), ...);
    }
    (std::integer_sequence<int, 3, 4, 5, 6>{});
}

/// The comparisons of one type and order, for a program that is a folder: one header there defines this template, each
/// file instantiates it for one order, so that no file takes long to compile, and define() calls it through forEachCase
/// in a file that sees only this declaration.
template <class T, int N>
void defineCase(const std::string& name);

} // namespace bench
