// The closed form for the matrix (a b; b q).
#pragma once

#include "arith/limits.h"
#include "eigen/symmetric/rules.h"

#include <oktm.h>

#include <cmath>

namespace oktm::symmetric {

template <class Real>
struct UnitVector {
    Real x, y;

    /// Negation is subtraction from zero, so that a zero stays +0.
    UnitVector quarterTurned() const { return {0 - y, x}; }
};

/// The unit vector along (−γ, η), up to its sign, formed from the quotient that is at most 1.
template <Rules rules, class Real>
UnitVector<Real> directionOf(Real eta, Real gamma, Real tolerance) {
    using Wide = std::conditional_t<rules.wideRoot == WideRoot::always, double, Real>;
    const auto normaliser = [](Real z) { return static_cast<Real>(1 / std::sqrt(Wide{z * z} + 1)); };
    if (std::abs(eta) > std::abs(gamma)) {
        const Real z = (0 - gamma) / eta;
        return {z * normaliser(z), normaliser(z)};
    }
    if (std::abs(gamma) <= tolerance)
        return {1, 0};
    const Real z = (0 - eta) / gamma;
    return {normaliser(z), z * normaliser(z)};
}

/// The eigenvalue of larger magnitude comes first, and the other follows from the determinant without cancellation.
/// A singular matrix leaves the results untouched.
template <Rules rules, class T, class Vectors>
OktResult solveOrderTwo(T a, T b, T q, DenseVector<T> values, [[maybe_unused]] Vectors vectors) {
    using Real = Working<rules, T>;
    constexpr Real tolerance = epsilon<T>;
    const T determinant = q * a - b * b;
    if (std::abs(determinant) <= epsilon<T>)
        return oktStatusSingular;

    const Real trace = Real{q} + a, phi = Real{a} - q, gamma = Real{b} + b;
    const Real gap = std::sqrt(phi * phi + gamma * gamma);
    const bool negativeTrace = trace < -tolerance;
    if (negativeTrace || trace > tolerance) {
        values(0) = static_cast<T>((negativeTrace ? trace - gap : trace + gap) / 2);
        values(1) = determinant / values(0);
    } else {
        values(0) = static_cast<T>(gap / 2);
        values(1) = static_cast<T>(-gap / 2);
    }

    if constexpr (rules.hasVectors) {
        const bool negativePhi = phi < -tolerance;
        const auto direction = directionOf<rules>(negativePhi ? phi - gap : phi + gap, gamma, tolerance);
        const auto first = negativeTrace == negativePhi ? direction.quarterTurned() : direction;
        const auto second = first.quarterTurned();
        vectors(0, 0) = static_cast<T>(first.x);
        vectors(1, 0) = static_cast<T>(first.y);
        vectors(0, 1) = static_cast<T>(second.x);
        vectors(1, 1) = static_cast<T>(second.y);
    }
    return oktStatusOk;
}

} // namespace oktm::symmetric
