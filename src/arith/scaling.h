// Scaling by a power of two: it moves numbers away from overflow and underflow and changes none of their digits.
#pragma once

#include "arith/size.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace oktm {

/// Squares and short products of magnitudes between 1/safeLimit and safeLimit neither overflow nor lose digits.
template <class T>
inline constexpr T safeLimit = std::is_same_v<T, float> ? T(0x1p40) : T(0x1p400);

/// Whether a magnitude is finite, not zero, and outside the window from `low` to `high`.
template <class T>
bool needsScaling(T magnitude, T low = 1 / safeLimit<T>, T high = safeLimit<T>) {
    return (magnitude < low && magnitude > 0) || (magnitude > high && magnitude <= std::numeric_limits<T>::max());
}

/// Multiplication by 2^exponent and its inverse. The factor itself is never formed: it need not be representable.
struct PowerOfTwo {
    int exponent = 0;

    /// The scaling that brings a finite magnitude other than zero into [1, 2).
    template <class T>
    static PowerOfTwo normalising(T magnitude) {
        return {-std::ilogb(magnitude)};
    }

    float apply(float x) const { return std::scalbn(x, exponent); }
    double apply(double x) const { return std::scalbn(x, exponent); }
    float undo(float x) const { return std::scalbn(x, -exponent); }
    double undo(double x) const { return std::scalbn(x, -exponent); }
};

/// The largest of |x(0)| … |x(length − 1)|, or 0 if there are none. A NaN is passed over.
template <class View, class T = typename View::Element>
T largestMagnitude(View x, Index length) {
    T largest = 0;
    for (Index k = 0; k < length; ++k)
        largest = std::max(largest, std::abs(T{x(k)}));
    return largest;
}

/// x(k) ← 2^exponent·x(k) for k = 0 … length − 1.
template <class View>
void rescale(View x, Index length, PowerOfTwo scaling) {
    for (Index k = 0; k < length; ++k)
        x(k) = scaling.apply(typename View::Element{x(k)});
}

} // namespace oktm
