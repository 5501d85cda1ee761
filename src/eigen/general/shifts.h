// How a QR sweep begins: its two shifts, the row at which it starts, and the vector of its first reflector.
#pragma once

#include "eigen/general/columns.h"

#include <optional>

namespace oktm::general_eigen {

/// The rows and columns first … last, on which the iteration is working.
struct Window {
    Index first, last;

    Index size() const { return last - first + 1; }
};

/// The three roundings of the steps in this file. Any shifts give an accurate result, but they decide its last bits,
/// the signs of its vectors and the order of its eigenvalues, so each exported function keeps its own.
enum class Shifts {
    byDivision,
    byReciprocal,
    /// As byReciprocal, but mostly in single precision although the matrix is double. These can fail to converge, or
    /// to start a sweep at all, on a matrix that the others solve.
    inSingle,
};

template <Shifts shifts, class T>
using ShiftType = std::conditional_t<shifts == Shifts::inSingle, float, T>;

/// Two shifts, as the eigenvalues of a 2 × 2 matrix with this diagonal and this product of its other two elements.
template <class S>
struct ShiftPair {
    S upper, lower, product;
};

/// The eigenvalues of the window's last 2 × 2 block if they are complex. Otherwise one of them twice: the larger if
/// the lower diagonal element is the larger.
template <Shifts shifts, class T, class S = ShiftType<shifts, T>>
ShiftPair<S> trailingShifts(ColumnMajor<T> h, Index last) {
    const S upper = S(h(last - 1, last - 1)), lower = S(h(last, last));
    const S product = S(h(last, last - 1) * h(last - 1, last));
    const S halfGap = S(0.5) * (upper - lower), discriminant = halfGap * halfGap + product;
    if (!(discriminant > (shifts == Shifts::byDivision ? 0 : tiny<float>)))
        return {upper, lower, product};

    const T root = std::sqrt(discriminant), mean = S(0.5) * (lower + upper);
    const T larger = mean + (mean < 0 ? -root : root);
    const T determinant = upper * lower - product;
    const T smaller = shifts == Shifts::byDivision ? determinant / larger : determinant * (1 / larger);
    const S shift = S(std::abs(upper) > std::abs(lower) ? smaller : larger);
    return {shift, shift, 0};
}

/// A window gets exceptional shifts after this many sweeps, and again after twice as many.
inline constexpr Index patience = 10;

/// Shifts with no relation to the spectrum, to break a cycle such as that of a permutation matrix.
template <Shifts shifts, class T, class S = ShiftType<shifts, T>>
ShiftPair<S> exceptionalShifts(ColumnMajor<T> h, Index last) {
    constexpr T diagonalFactor = 0.75, productFactor = -0.4375;
    const T size = std::abs(S(h(last, last - 1))) + std::abs(S(h(last - 1, last - 2)));
    const S diagonal = S(diagonalFactor * size + h(last, last));
    return {diagonal, diagonal, S((size * productFactor) * size)};
}

template <class T>
struct StartVector {
    T p, q, r;

    /// Whether its reflector is the identity, so that the whole sweep changes nothing.
    bool isIdle() const { return q * q + r * r == 0; }
};

/// The first column of (H − shift₁)·(H − shift₂) for a sweep from row m, scaled so that its magnitudes add up to 1.
template <Shifts shifts, class T, class S>
StartVector<T> startVector(ColumnMajor<T> h, Index m, const ShiftPair<S>& pair) {
    const S h11 = S(h(m, m)), h12 = S(h(m, m + 1)), h21 = S(h(m + 1, m)), h22 = S(h(m + 1, m + 1));
    const S lower = pair.lower - h11, upper = pair.upper - h11;
    const T p = (lower * upper - pair.product) / h21 + h12;
    const T q = ((h22 - h11) - lower) - upper;
    const T r = h(m + 2, m + 1);

    const T size = S((double(std::abs(p)) + std::abs(q)) + std::abs(r));
    if constexpr (shifts == Shifts::byDivision)
        return {p / size, q / size, r / size};
    const T factor = shifts == Shifts::inSingle && !(size > tiny<float>) ? size : 1 / size;
    return {p * factor, q * factor, r * factor};
}

/// Whether a sweep may start at row m, inside its window: what the first reflector would spill from H(m, m − 1) into
/// the two rows below is negligible beside the diagonal.
template <Shifts shifts, class T, class S = ShiftType<shifts, T>>
bool spillIsNegligible(ColumnMajor<T> h, Index m, const StartVector<T>& v) {
    using Sum = std::conditional_t<shifts == Shifts::byDivision, double, S>;
    const auto size = [](T x) -> Sum { return std::abs(S(x)); };
    const Sum spill = (size(v.q) + size(v.r)) * size(h(m, m - 1));
    const S diagonal = S((size(h(m, m)) + size(h(m + 1, m + 1))) + size(h(m - 1, m - 1)));
    const S head = std::abs(S(v.p));
    if constexpr (shifts == Shifts::byDivision)
        return spill <= (epsilon<T> * head) * diagonal;
    else if constexpr (shifts == Shifts::byReciprocal)
        return spill <= (epsilon<T> * diagonal) * head;
    else
        return spill <= (diagonal * head) * epsilon<T>;
}

/// In single precision both sides of that test can overflow, or underflow, and so pass it. The spill is then measured
/// again in double precision, with room for the roundings in which the two measures differ.
template <class T>
bool spillIsMisjudged(ColumnMajor<T> h, Index m, const StartVector<T>& v) {
    return !spillIsNegligible<Shifts::byReciprocal>(h, m, StartVector<T>{2 * v.p, v.q, v.r});
}

template <class T>
struct SweepStart {
    Index row;
    StartVector<T> vector;
};

/// The lowest row at which the window's next sweep can start, after `sweeps` others since its last row was set.
/// There is none only if the window is beyond the range of Shifts::inSingle.
template <Shifts shifts, class T>
std::optional<SweepStart<T>> searchWindow(ColumnMajor<T> h, Window window, Index sweeps) {
    const bool isStuck = sweeps == patience || sweeps == 2 * patience;
    const auto pair = isStuck ? exceptionalShifts<shifts>(h, window.last) : trailingShifts<shifts>(h, window.last);
    for (Index m = window.last - 2;; --m) {
        if (shifts == Shifts::inSingle && std::abs(float(h(m + 1, m))) <= tiny<float>)
            return std::nullopt;
        const StartVector<T> v = startVector<shifts>(h, m, pair);
        if (m == window.first)
            return SweepStart<T>{m, v};
        if (spillIsNegligible<shifts>(h, m, v)) {
            if (shifts == Shifts::inSingle && spillIsMisjudged(h, m, v))
                return std::nullopt;
            return SweepStart<T>{m, v};
        }
    }
}

/// The same for a window that may be so much smaller than the rest of a graded matrix that the products in its shifts
/// underflow. The start does not depend on the window's scale, so it is found on the window scaled up, which is exact.
template <Shifts shifts, class T>
[[gnu::noinline]] std::optional<SweepStart<T>> searchScaledWindow(ColumnMajor<T> h, Window window, Index sweeps) {
    const ColumnMajor<T> block = h.from(window.first, window.first);
    const Index size = window.size();
    const T largest = largestOf(size, [&](Index c) { return largestMagnitude(block.column(c), size); });
    if (largest >= 1 / safeLimit<T>)
        return searchWindow<shifts>(h, window, sweeps);

    const auto scaling = PowerOfTwo::normalising(largest);
    for (Index c = 0; c < size; ++c)
        rescale(block.column(c), size, scaling);
    const auto start = searchWindow<shifts>(h, window, sweeps);
    for (Index c = 0; c < size; ++c)
        rescale(block.column(c), size, PowerOfTwo{-scaling.exponent});
    return start;
}

/// One small element is enough to suspect a small window, and costs an ordinary sweep next to nothing.
template <Shifts shifts, class T>
std::optional<SweepStart<T>> findSweepStart(ColumnMajor<T> h, Window window, Index sweeps) {
    if constexpr (shifts != Shifts::inSingle)
        if (std::abs(h(window.last, window.last - 1)) < 1 / safeLimit<T>) [[unlikely]]
            return searchScaledWindow<shifts>(h, window, sweeps);
    return searchWindow<shifts>(h, window, sweeps);
}

} // namespace oktm::general_eigen
