// The bounds of the floating-point types from which thresholds are made.
#pragma once

#include <limits>

namespace oktm {

/// The gap between 1 and the next larger number: 2^-23 or 2^-52.
template <class T>
inline constexpr T epsilon = std::numeric_limits<T>::epsilon();

} // namespace oktm
