// Householder reflectors I − tau·u·uᵀ, u = (1, v), and the hypotenuse that measures them.
#pragma once

#include "eigen/general/columns.h"

namespace oktm::general_eigen {

/// √(x² + y²) of two magnitudes, the larger of which can be squared. The root is taken in double precision.
template <class T>
T unscaledHypotenuse(T x, T y) {
    // The arguments stand in opposite orders so that a NaN in either survives.
    const T larger = std::max(y, x), smaller = std::min(x, y);
    if (smaller < tiny<T>) [[unlikely]]
        return larger;
    return larger * T(std::sqrt(1.0 + (smaller * smaller) / (larger * larger)));
}

template <class T>
T hypotenuse(T x, T y) {
    x = std::abs(x);
    y = std::abs(y);
    if (!needsScaling(std::max(x, y))) [[likely]]
        return unscaledHypotenuse(x, y);
    const auto scaling = PowerOfTwo::normalising(std::max(x, y));
    return scaling.undo(unscaledHypotenuse(scaling.apply(x), scaling.apply(y)));
}

/// The reflector that takes (alpha, x) to (beta, 0). A tau of 0 stands for the identity.
template <class T>
struct Reflector {
    T beta, tau;
};

/// An x that is part of a column.
template <class T, Lanes lanes>
struct LongTail {
    DenseVector<T> x;
    Index length;

    T largest() const { return largestMagnitude(x, length); }
    T squares() const { return dot<lanes>(x, x, length); }
    void transform(const auto& function) {
        for (Index k = 0; k < length; ++k)
            x(k) = function(x(k));
    }
};

/// An x of one or two elements. They are not an array, which g++ would pack into one register and unpack again on the
/// iteration's critical path.
template <class T, int length>
struct ShortTail {
    T first, second; ///< `second` is ignored if the length is 1

    T largest() const { return length == 1 ? std::abs(first) : std::max(std::abs(first), std::abs(second)); }
    T squares() const { return length == 1 ? first * first : first * first + second * second; }
    void transform(const auto& function) {
        first = function(first);
        if constexpr (length == 2)
            second = function(second);
    }
};

template <class T>
Reflector<T> unscaledReflector(T alpha, auto& x) {
    const T tailNorm = std::sqrt(x.squares());
    if (tailNorm < tiny<T>) [[unlikely]]
        return {alpha, 0};

    // beta takes the sign that keeps alpha − beta from cancelling.
    const T norm = unscaledHypotenuse(std::abs(alpha), tailNorm);
    const T beta = alpha < 0 ? norm : -norm;
    const T factor = 1 / (alpha - beta);
    x.transform([&](T element) { return element * factor; });
    return {beta, (beta - alpha) / beta};
}

/// Replaces the tail x by the v of the reflector. Neither v nor tau depends on the scale of (alpha, x).
template <class T>
Reflector<T> generateReflector(T alpha, auto& x) {
    const T largest = std::max(std::abs(alpha), x.largest());
    if (!needsScaling(largest)) [[likely]]
        return unscaledReflector(alpha, x);
    const auto scaling = PowerOfTwo::normalising(largest);
    x.transform([&](T element) { return scaling.apply(element); });
    const auto [beta, tau] = unscaledReflector(scaling.apply(alpha), x);
    return {scaling.undo(beta), tau};
}

} // namespace oktm::general_eigen
