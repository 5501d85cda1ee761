// Constants that depend on the element type and the kind of kernel, such as the shape of a sum.
#pragma once

#include "frame/operand.h"

namespace oktm {

/// A row for each element type, and in it the entries of the contiguous, strided and scattered kernels.
template <class Entry>
struct KernelTable {
    Entry forFloat[3], forDouble[3];

    template <class T>
    constexpr Entry at(Kernel kind) const {
        return (std::is_same_v<T, float> ? forFloat : forDouble)[static_cast<int>(kind)];
    }
};

} // namespace oktm
