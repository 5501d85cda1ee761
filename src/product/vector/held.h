// Single vectors beside arrays are read once for a whole slice, into a Held: results may overwrite them.
#pragma once

#include "frame/copy.h"
#include "frame/operand.h"

namespace oktm::vector_product {

/// A function from the index of an object to the view of its vector of N elements.
template <int N, Kernel kind, class Operand>
auto vectorsOf(const Operand& operand) {
    if constexpr (isArray<Operand>)
        return [&operand](Index i) { return view<kind>(operand, i); };
    else
        return [held = Held<typename OperandTraits<Operand>::Element, 1, N>(asMatrix(view<kind>(operand, 0)))](Index) {
            return held.vector();
        };
}

} // namespace oktm::vector_product
