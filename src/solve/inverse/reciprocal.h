// Whether a determinant can be divided by, and the reciprocals of the single-precision kernels that avoid dividing.
#pragma once

#include "arith/estimate.h"
#include "arith/lanewise.h"
#include "solve/determinant/tolerance.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace oktm {

/// The view comes by value, so that the callers' own can stay in registers.
template <class View>
[[gnu::cold, gnu::noinline]] bool isFiniteMatrix(const View a, Index n) {
    for (Index r = 0; r < n; ++r)
        for (Index c = 0; c < n; ++c)
            if (!std::isfinite(typename View::Element(a(r, c))))
                return false;
    return true;
}

/// Whether the determinant of the n×n matrix `a` has left the range although no element has. A matrix that holds NaN or
/// infinity is not singular for that: they spread into its inverse.
template <class T>
bool hasOverflowed(T determinant, const auto& a, Index n) {
    return !std::isfinite(determinant) && isFiniteMatrix(a, n);
}

/// The test of every closed form: the determinant is below the tolerance, or has overflowed.
template <class T>
bool isSingular(T determinant, T tolerance, const auto& a, Index n) {
    return __builtin_expect(std::abs(determinant) < tolerance || hasOverflowed(determinant, a, n), false);
}

/// Between the reciprocal of this and this, the square of a reciprocal estimate stays in range.
inline constexpr float squaredEstimateLimit = 0x1p63F;

/// Whether x is such a number: then it is also finite, and above every tolerance.
inline bool suitsSquaredEstimate(float x) {
    const auto bits = [](float y) { return std::bit_cast<std::uint32_t>(y) << 1; }; // in the order of the magnitudes
    return bits(x) - bits(1 / squaredEstimateLimit) <= bits(squaredEstimateLimit) - bits(1 / squaredEstimateLimit);
}

inline bool suitsSquaredEstimate(const Row<float, 8>& x) {
    const Row<float, 8> size = magnitude(x);
    return !any(size < 1 / squaredEstimateLimit || !(size <= squaredEstimateLimit));
}

/// 1/x to about 22 bits, as orders 4 to 6 form it. Where the refinement would overflow or underflow, it divides.
inline float quickReciprocal(float x) {
    if (!suitsSquaredEstimate(x) && std::isfinite(x)) [[unlikely]]
        return 1 / x;
    return refinedReciprocalBySquare(x);
}

/// The same for numbers that all suit the estimate.
inline Row<float, 8> quickReciprocal(const Row<float, 8>& x) { return {refinedReciprocalBySquare(x.head), {}}; }

} // namespace oktm
