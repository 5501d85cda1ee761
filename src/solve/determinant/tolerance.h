// The magnitude at which inversion and the determinant take a number for zero.
#pragma once

#include "arith/size.h"

#include <limits>

namespace oktm {

/// 2·n³ times the smallest normal number. It guards divisions against overflow; it says nothing of conditioning.
template <class T>
constexpr T singularityTolerance(Index n) {
    return static_cast<T>(2.0L * n * n * n) * std::numeric_limits<T>::min();
}

} // namespace oktm
