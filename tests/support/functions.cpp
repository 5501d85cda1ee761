/*
 * Turns the table of prototypes into Function objects that tests can search by name or pattern and
 * call with arguments chosen at run time. The macro stores for each function its name, parameter
 * text, address and a trampoline that knows its real signature. allFunctions parses the text once,
 * and the searches go through its list. A call passes an array of Argument to the trampoline,
 * which converts each entry to the type of its parameter.
 */
#include "support/functions.h"

#include <regex.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace rig {
namespace {

template <class Type>
Type convert(const Argument& argument) {
    if constexpr (std::is_pointer_v<Type>)
        return static_cast<Type>(argument.pointer);
    else
        return static_cast<Type>(argument.number);
}

template <class Signature>
struct Trampoline;

template <class... Types>
struct Trampoline<OktResult(Types...)> {
    // Expects one argument per parameter, in order; the length is not checked here. The address
    // must be cast back to its exact type before the call, and the index sequence pairs each type
    // with its position.
    static OktResult call(void (*address)(), const Argument* arguments) {
        return [&]<std::size_t... k>(std::index_sequence<k...>) {
            return reinterpret_cast<OktResult (*)(Types...)>(address)(convert<Types>(arguments[k])...);
        }
        (std::index_sequence_for<Types...>{});
    }
};

Parameter parse(const std::string& declaration) {
    const auto holds = [&](const char* text) { return declaration.find(text) != std::string::npos; };
    const bool ints = declaration.starts_with("int") || declaration.starts_with("const int");
    using enum Parameter::Type;
    // "const int* pivotIndex" gives the name pivotIndex, type data, holdsInts true and writable
    // false. "* const*" must be tested before "*", which it also contains.
    return {.name = declaration.substr(declaration.find_last_of(" *") + 1),
            .type = holds("* const*") ? table
                    : holds("*")      ? data
                    : ints            ? integer
                                      : real,
            .writable = holds("*") && !declaration.starts_with("const"),
            .holdsInts = holds("*") && ints};
}

struct Prototype {
    const char *name, *parameters;
    void (*address)();
    OktResult (*trampoline)(void (*)(), const Argument*);
};

// decltype(name) picks the trampoline from the declaration itself, so the conversions follow the
// header's types. The cast gives all addresses one type, as a common table needs.
#define OKTM_PROTOTYPE(name, parameters)                                                                               \
    {#name, parameters, reinterpret_cast<void (*)()>(&name), Trampoline<decltype(name)>::call},
const Prototype prototypes[] = {
#include "prototypes.inc"
};

} // namespace

int Function::find(const std::string& parameter) const {
    for (std::size_t k = 0; k < parameters.size(); ++k)
        if (parameters[k].name == parameter)
            return static_cast<int>(k);
    return -1;
}

bool Function::matches(const std::string& pattern) const {
    // Each pattern is compiled once per thread. A cache per thread needs no lock, and its
    // destructor frees the expressions when the thread ends.
    static thread_local struct Cache : std::map<std::string, regex_t> {
        ~Cache() {
            for (auto& [text, compiled] : *this)
                regfree(&compiled);
        }
    } cache;
    const auto [entry, isNew] = cache.try_emplace(pattern);
    // The parentheses keep both anchors around every alternative: without them, "Add.*|Dot.*"
    // would tie ^ to the first and $ to the last alone.
    if (isNew && regcomp(&entry->second, ("^oktm(" + pattern + ")$").c_str(), REG_EXTENDED | REG_NOSUB) != 0)
        throw std::invalid_argument("bad pattern " + pattern);
    return regexec(&entry->second, name.c_str(), 0, nullptr, 0) == 0;
}

std::string Function::operands() const {
    // In "oktmMul_mava_32f_L" the first underscore is at 7, so the letters begin at 8 and end
    // before the next one at 12.
    const std::size_t begin = name.find('_') + 1;
    return name.substr(begin, name.find('_', begin) - begin);
}

const std::vector<Function>& allFunctions() {
    // Built on first use and kept until the program ends, so the references that `function`
    // returns stay valid.
    static const std::vector<Function> all = [] {
        std::vector<Function> list;
        for (const Prototype& prototype : prototypes) {
            list.push_back({prototype.name, {}, prototype.address, prototype.trampoline});
            std::istringstream declarations(prototype.parameters);
            for (std::string declaration; std::getline(declarations >> std::ws, declaration, ',');)
                list.back().parameters.push_back(parse(declaration));
        }
        return list;
    }();
    return all;
}

std::vector<Function> functions(const std::string& pattern) {
    std::vector<Function> found;
    for (const Function& candidate : allFunctions())
        if (candidate.matches(pattern))
            found.push_back(candidate);
    // Without this, a mistyped pattern would give a test an empty list to loop over, and it would
    // pass.
    if (found.empty())
        throw std::invalid_argument("no function matches " + pattern);
    return found;
}

const Function& function(const std::string& name) {
    // Compares from position 4, past "oktm", and needs the exact name rather than a pattern.
    for (const Function& candidate : allFunctions())
        if (candidate.name.compare(4, std::string::npos, name) == 0)
            return candidate;
    throw std::invalid_argument("no function oktm" + name);
}

} // namespace rig
