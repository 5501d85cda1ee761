// Single vectors beside arrays are read once for a whole slice: results may overwrite them, and since the compiler
// knows that none overwrites the copy, it keeps that in registers.
#pragma once

#include "frame/operand.h"

namespace oktm::vector_product {

/// A copy of a vector that serves as its view.
template <class T, int N>
struct HeldVector {
    using Element = T;
    static constexpr bool isContiguous = true;

    T elements[N];

    const T* address(Index k) const { return &elements[k]; }
    T operator()(Index k) const { return elements[k]; }
};

/// A function from the index of an object to the view of its vector of N elements.
template <int N, Kernel kind, class Operand>
auto vectorsOf(const Operand& operand) {
    if constexpr (isArray<Operand>) {
        return [&operand](Index i) { return view<kind>(operand, i); };
    } else {
        HeldVector<typename OperandTraits<Operand>::Element, N> held;
        repeat(Size<N>{}, [&](Index k) { held.elements[k] = view<kind>(operand, 0)(k); });
        return [held](Index) -> const auto& { return held; };
    }
}

} // namespace oktm::vector_product
