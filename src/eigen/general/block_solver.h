// The step of both substitutions: (A − shift·I)·x = scale·b for a diagonal block A of one or two rows.
//
// Scalar is T for the vector of a real eigenvalue and std::complex<T> for that of a pair. The solver picks a scale of
// at most 1 that keeps x from overflowing, and raises pivots that are too small, so a repeated eigenvalue still gets a
// vector. Products of two complex numbers are written out, because the order of their terms decides the rounding.
#pragma once

#include "arith/scaling.h"
#include "eigen/general/workspace.h"

#include <algorithm>
#include <array>
#include <complex>
#include <optional>

namespace oktm::general_eigen {

template <class Scalar>
using RealOf = decltype(std::real(Scalar{}));

template <class Scalar>
inline constexpr bool isComplex = !std::is_same_v<Scalar, RealOf<Scalar>>;

/// |re| + |im|: within a factor √2 of the modulus, and free of squares.
template <class Scalar>
RealOf<Scalar> sizeOf(Scalar x) {
    if constexpr (isComplex<Scalar>)
        return std::abs(x.real()) + std::abs(x.imag());
    else
        return std::abs(x);
}

template <class T>
inline constexpr T solverSmallNum = 2 * tiny<T>;

template <class T>
inline constexpr T solverBigNum = 1 / solverSmallNum<T>;

/// What all the solves for one eigenvector have in common.
template <class Scalar, class T = RealOf<Scalar>>
struct ShiftedSystem {
    Scalar shift;
    T smin; ///< the smallest pivot
    T bigNum;

    /// The pivot itself or, if it is too small, smin.
    Scalar raised(Scalar pivot) const { return smin > sizeOf(pivot) ? Scalar{smin} : pivot; }

    /// A diagonal element less the shift.
    Scalar shifted(T diagonal) const {
        if constexpr (isComplex<Scalar>)
            return {diagonal - shift.real(), -shift.imag()};
        else
            return diagonal - shift;
    }
};

template <class Scalar, int N, class T = RealOf<Scalar>>
struct BlockSolution {
    std::array<Scalar, N> x;
    T scale;
    T xnorm; ///< the largest size in x
};

/// The scale that keeps the quotient of two sizes below `limit`.
template <class T>
T safeScale(T dividend, T divisor, T limit) {
    return divisor < 1 && dividend > 1 && dividend > limit * divisor ? 1 / dividend : 1;
}

/// scale·b/g
template <class T>
T scaledQuotient(T scale, T b, T g) {
    return (b * scale) / g;
}

/// scale·b/g by way of |g|². Where that square, or a product of b and g, could leave the range, g is brought near 1.
template <class T>
std::complex<T> scaledQuotient(T scale, std::complex<T> b, std::complex<T> g) {
    const auto dividedBy = [&](T re, T im) {
        const T factor = scale / (re * re + im * im);
        return std::complex<T>{(re * b.real() + im * b.imag()) * factor, (re * b.imag() - im * b.real()) * factor};
    };
    const T largest = std::max(std::abs(g.real()), std::abs(g.imag()));
    if (!needsScaling(largest) && !(sizeOf(b) > safeLimit<T> && std::isfinite(largest))) [[likely]]
        return dividedBy(g.real(), g.imag());
    const auto scaling = PowerOfTwo::normalising(largest);
    const std::complex<T> quotient = dividedBy(scaling.apply(g.real()), scaling.apply(g.imag()));
    return {scaling.apply(quotient.real()), scaling.apply(quotient.imag())};
}

/// A 2 × 2 system whose rows and columns have been exchanged so that its largest coefficient comes first.
template <class Scalar>
struct PivotedSystem {
    Scalar pivot, below, beside, opposite;
    Scalar b1, b2;
};

/// The positions of a block in column order, so that the low bit is the row and the high bit the column. For each
/// position of the pivot: itself, the other of its column, the other of its row, and the one opposite.
inline constexpr int iPivot[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};

template <class T>
BlockSolution<T, 2> eliminate(const PivotedSystem<T>& g, const ShiftedSystem<T>& system) {
    const T reciprocal = 1 / g.pivot, multiplier = reciprocal * g.below;
    const T secondPivot = system.raised(g.opposite - multiplier * g.beside);
    const T b2 = g.b2 - multiplier * g.b1;

    const T bound = std::max(std::abs((reciprocal * secondPivot) * g.b1), std::abs(b2));
    const T scale = safeScale(bound, std::abs(secondPivot), solverBigNum<T>);
    const T x2 = scaledQuotient(scale, b2, secondPivot);
    const T x1 = (g.b1 * scale - g.beside * x2) * reciprocal;
    return {{x1, x2}, scale, std::max(std::abs(x1), std::abs(x2))};
}

/// 1/z by Smith's method, which squares only the ratio of the smaller part to the larger.
template <class T>
std::complex<T> reciprocalOf(std::complex<T> z) {
    if (std::abs(z.real()) > std::abs(z.imag())) {
        const T ratio = z.imag() / z.real(), re = 1 / (z.real() * (1 + ratio * ratio));
        return {re, -(re * ratio)};
    }
    const T ratio = z.real() / z.imag(), im = -1 / (z.imag() * (1 + ratio * ratio));
    return {-(im * ratio), im};
}

/// The LU factors of a complex 2 × 2 system, with the first row of U divided by its pivot.
template <class T>
struct ComplexFactors {
    std::complex<T> reciprocal, multiplier, beside, secondPivot;
};

/// Only the diagonal of a shifted block is complex: either the pivot and its opposite, or the other two.
template <class T>
ComplexFactors<T> factorize(const PivotedSystem<std::complex<T>>& g) {
    if (g.pivot.imag() != 0) {
        const std::complex<T> reciprocal = reciprocalOf(g.pivot), multiplier = reciprocal * g.below.real();
        return {reciprocal, multiplier, reciprocal * g.beside.real(), g.opposite - multiplier * g.beside.real()};
    }
    const T reciprocal = 1 / g.pivot.real();
    const std::complex<T> l = g.below * reciprocal, u = g.beside;
    const std::complex<T> secondPivot{(g.opposite.real() + u.imag() * l.imag()) - u.real() * l.real(),
                                      -(u.real() * l.imag()) - u.imag() * l.real()};
    return {reciprocal, l, u * reciprocal, secondPivot};
}

template <class T>
BlockSolution<std::complex<T>, 2> eliminate(const PivotedSystem<std::complex<T>>& g,
                                            const ShiftedSystem<std::complex<T>>& system) {
    const auto [r, l, u, unraisedPivot] = factorize(g);
    const std::complex<T> secondPivot = system.raised(unraisedPivot);
    const std::complex<T> b2{(l.imag() * g.b1.imag() - l.real() * g.b1.real()) + g.b2.real(),
                             (g.b2.imag() - l.real() * g.b1.imag()) - l.imag() * g.b1.real()};

    const T bound = std::max(sizeOf(r) * sizeOf(secondPivot) * sizeOf(g.b1), sizeOf(b2));
    const T scale = safeScale(bound, sizeOf(secondPivot), solverBigNum<T>);
    const std::complex<T> b1 = g.b1 * scale, x2 = scaledQuotient(T{1}, b2 * scale, secondPivot);
    // x1 = r·b1 − u·x2
    const std::complex<T> x1{
        ((r.real() * b1.real() - r.imag() * b1.imag()) + u.imag() * x2.imag()) - u.real() * x2.real(),
        ((r.real() * b1.imag() + r.imag() * b1.real()) - u.real() * x2.imag()) - u.imag() * x2.real()};
    return {{x1, x2}, scale, std::max(sizeOf(x1), sizeOf(x2))};
}

/// A block of one row, at the top left of the view a. There is always a solution.
template <class Scalar>
std::optional<BlockSolution<Scalar, 1>> ownSolveDiagonalBlock(const auto& a, const ShiftedSystem<Scalar>& system,
                                                              const std::array<Scalar, 1>& b) {
    using T = RealOf<Scalar>;
    const Scalar pivot = system.raised(system.shifted(a(0, 0)));
    const T scale = safeScale(sizeOf(b[0]), sizeOf(pivot), isComplex<Scalar> ? system.bigNum : solverBigNum<T>);
    const Scalar x = scaledQuotient(scale, b[0], pivot);
    return BlockSolution<Scalar, 1>{{x}, scale, sizeOf(x)};
}

/// A block of two rows, by elimination with complete pivoting. There is no solution if every coefficient is below smin.
template <class Scalar>
std::optional<BlockSolution<Scalar, 2>> ownSolveDiagonalBlock(const auto& a, const ShiftedSystem<Scalar>& system,
                                                              const std::array<Scalar, 2>& b) {
    using T = RealOf<Scalar>;
    const std::array<Scalar, 4> g{system.shifted(a(0, 0)), T(a(1, 0)), T(a(0, 1)), system.shifted(a(1, 1))};
    const Index p = std::ranges::max_element(g, {}, sizeOf<Scalar>) - g.begin(); // the first largest wins
    const T largest = sizeOf(g[p]);
    if (system.smin > largest)
        return std::nullopt;

    const auto [pivot, below, beside, opposite] = iPivot[p];
    const Index row = p % 2, column = p / 2;
    auto solution =
        eliminate(PivotedSystem<Scalar>{g[pivot], g[below], g[beside], g[opposite], b[row], b[1 - row]}, system);
    if (column == 1)
        std::swap(solution.x[0], solution.x[1]);

    // The product of the block and the solution must not overflow either.
    if (solution.xnorm > 1 && largest > 1 && solution.xnorm > solverBigNum<T> / largest) {
        const T factor = largest * solverSmallNum<T>;
        solution = {{solution.x[0] * factor, solution.x[1] * factor}, solution.scale * factor, solution.xnorm * factor};
    }
    return solution;
}

} // namespace oktm::general_eigen
