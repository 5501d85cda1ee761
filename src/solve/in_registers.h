// Factorisations that have a kernel in registers for orders 3 to 6, and one in memory for every order.
#pragma once

#include "frame/group.h"

namespace oktm {

/// For orders 3 to 6, tries each group of `abreast` objects with inRegisters(group), which says whether it succeeded,
/// and gives an object that it could not do to inMemory(i). Any other order goes to inMemory at once.
template <int abreast, int N>
OktResult attemptInRegisters(Size<N>, Slice slice, const auto& inRegisters, const auto& inMemory) {
    if constexpr (N == anySize)
        return forEachObject(slice, inMemory);
    else
        return attemptEachGroup<abreast>(slice, inRegisters, inMemory);
}

} // namespace oktm
