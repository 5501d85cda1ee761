// The exported functions as run-time data, taken from the public headers when the tests are built.
#pragma once

#include <oktm.h>

#include <string>
#include <vector>

namespace rig {

struct Parameter {
    enum class Type { integer, real, data, table };

    std::string name;
    Type type;
    bool writable;  ///< a pointer or table through which the function may write
    bool holdsInts; ///< a pointer to int

    bool isPointer() const { return type == Type::data || type == Type::table; }
};

/// One argument; the parameter's type says which field counts.
struct Argument {
    void* pointer = nullptr;
    double number = 0;
};

struct Function {
    std::string name;
    std::vector<Parameter> parameters;
    void (*address)();
    OktResult (*trampoline)(void (*address)(), const Argument*);

    OktResult operator()(const std::vector<Argument>& arguments) const { return trampoline(address, arguments.data()); }

    /// The position of a parameter, or −1.
    int find(const std::string& parameter) const;
    bool has(const std::string& parameter) const { return find(parameter) >= 0; }
    /// Whether the whole name, less its "oktm", matches a POSIX extended regular expression.
    bool matches(const std::string& pattern) const;

    bool isFloat() const { return name.find("_32f") != std::string::npos; }
    int elementSize() const { return isFloat() ? 4 : 8; }
    double epsilon() const { return isFloat() ? 0x1p-23 : 0x1p-52; }
    /// The operand letters: "mava" for oktmMul_mava_32f_L.
    std::string operands() const;
    /// 'L' or 'P' by the suffix, otherwise 'S'.
    char layout() const { return name.ends_with("_L") ? 'L' : name.ends_with("_P") ? 'P' : 'S'; }
};

const std::vector<Function>& allFunctions();

/// The functions that match a pattern, such as "Add_va(v|va)_.*". It is an error if none does.
std::vector<Function> functions(const std::string& pattern);

/// The function of a name, less its "oktm".
const Function& function(const std::string& name);

} // namespace rig
