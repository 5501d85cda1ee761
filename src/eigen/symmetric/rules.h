// The small ways in which the symmetric solvers differ. Each shows in the results, so each is kept as it is.
#pragma once

#include "frame/operand.h"

namespace oktm::symmetric {

/// Where a solver that computes in single precision takes √(1 + g²) in double.
enum class WideRoot { never, inQLSweeps, always };

struct Rules {
    bool hasVectors = false;
    bool skipsSmallColumns = false;   ///< no reflection for a column x with ‖x‖² ≤ ε
    bool skipsReducedColumns = false; ///< no reflection for a column x with |‖x‖ − x(0)| ≤ ε
    bool rotatesByReciprocal = false; ///< one division for each rotation instead of two
    bool sortsWhenSingular = false;
    WideRoot wideRoot = WideRoot::never;
    bool computesInDouble = false;   ///< on floats, rounding each result as it is stored
    bool roundsRightProduct = false; ///< even so, the right pass of a reflection subtracts a rounded product
};

template <class T, bool inArray>
constexpr Rules eigenvalueRules(Kernel kind) {
    if (inArray)
        return {.skipsSmallColumns = true, .skipsReducedColumns = true};
    const bool contiguousFloat = std::is_same_v<T, float> && kind == Kernel::contiguous;
    return {.wideRoot = contiguousFloat ? WideRoot::inQLSweeps : WideRoot::never};
}

template <class T, class Layout, bool inArray>
constexpr Rules eigenvectorRules(Kernel kind) {
    constexpr bool isFloat = std::is_same_v<T, float>;
    const bool contiguousObjects = std::is_same_v<Layout, ObjectPointers> && kind == Kernel::contiguous;
    if (inArray)
        return {.hasVectors = true,
                .skipsSmallColumns = true,
                .skipsReducedColumns = true,
                .rotatesByReciprocal = true,
                .computesInDouble = isFloat,
                .roundsRightProduct = isFloat && !contiguousObjects};
    return {.hasVectors = true,
            .skipsReducedColumns = true,
            .sortsWhenSingular = !(isFloat && kind == Kernel::strided),
            .wideRoot = isFloat ? WideRoot::always : WideRoot::never};
}

/// The type in which a solver computes.
template <Rules rules, class T>
using Working = std::conditional_t<rules.computesInDouble, double, T>;

} // namespace oktm::symmetric
