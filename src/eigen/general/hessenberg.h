// The first phase: M = Q·H·Qᵀ, with H zero below its subdiagonal and Q a product of reflectors. Nothing is balanced.
#pragma once

#include "arith/vector_update.h"
#include "eigen/general/reflector.h"

namespace oktm::general_eigen {

/// How the sums down a column are grouped, which shows from order 17 on. The eigenvalue solvers add in order, so their
/// results do not depend on where the work buffer lies.
template <class T, Goal goal>
inline constexpr Lanes reductionLanes =
    goal == Goal::eigenvalues ? Lanes{} : Lanes{.width = registerLanes<T>, .sets = 16 / registerLanes<T>};

/// a ← (I − tau·u·uᵀ)·a
template <Lanes lanes, class T>
void reflectFromLeft(ColumnMajor<T> a, Index height, Index width, DenseVector<T> u, T tau) {
    for (Index c = 0; c < width; ++c)
        subtractMultiple<shortestWithRuns>(a.column(c), tau * dot<lanes>(a.column(c), u, height), u, 0, height);
}

/// a ← a·(I − tau·u·uᵀ), by way of product = a·u.
template <class T>
void reflectFromRight(ColumnMajor<T> a, Index height, Index width, DenseVector<T> u, T tau, DenseVector<T> product) {
    forEachRow<DenseVector<T>>(0, height, [&](auto at) {
        decltype(at(product)) sum{};
        for (Index c = 0; c < width; ++c)
            sum = sum + at(a.column(c)) * T(u(c));
        assign(at, product, sum);
    });
    for (Index c = 0; c < width; ++c)
        subtractMultiple<shortestWithRuns>(a.column(c), tau * u(c), product, 0, height);
}

/// Reflects the part of column k below the subdiagonal away, and keeps the reflector's v in its place.
template <Goal goal, class T>
void reduceColumn(const Workspace<T>& space, Index k) {
    constexpr Lanes lanes = reductionLanes<T, goal>;
    const ColumnMajor<T> h = space.matrix();
    const DenseVector<T> u = h.column(k).from(k + 1);
    const Index length = space.n - (k + 1);

    LongTail<T, lanes> tail{u.from(1), length - 1};
    const auto [beta, tau] = generateReflector<T>(u(0), tail);
    space.reflectorFactors()(k) = tau;
    if (std::abs(tau) > tiny<T>) {
        u(0) = 1;
        reflectFromRight(h.from(0, k + 1), space.n, length, u, tau, space.reflectorProduct());
        reflectFromLeft<lanes>(h.from(k + 1, k + 1), length, length, u, tau);
    }
    u(0) = beta;
}

/// How a column of Q takes its reflector's factor: as −tau or as 0 − tau. Where tau is +0 (no reflection), −tau is −0
/// and 0 − tau is +0 in every rounding mode but downward; the sign of that zero reaches the zeros of the eigenvectors.
/// The solvers of both eigenvector sets negate; the solvers of one set subtract.
enum class ColumnFactor { negated, subtracted };

/// Multiplies the reflectors into Q, the last one first: each then meets only the corner that it changes.
template <ColumnFactor factor, class T>
void formOrthogonalFactor(const Workspace<T>& space) {
    const Index n = space.n;
    const ColumnMajor<T> h = space.matrix(), q = space.schurVectors();
    for (Index c = 0; c < n; ++c)
        for (Index r = 0; r < n; ++r)
            q(r, c) = r == c ? 1 : 0;

    for (Index c = n - 2; c >= 1; --c) {
        const T tau = space.reflectorFactors()(c - 1);
        const DenseVector<T> u = q.column(c).from(c);
        const Index length = n - c;
        for (Index r = c + 1; r < n; ++r)
            q(r, c) = h(r, c - 1);
        if (std::abs(tau) > tiny<T>)
            reflectFromLeft<Lanes{}>(q.from(c, c + 1), length, length - 1, u, tau);
        multiply(u.from(1), length - 1, factor == ColumnFactor::negated ? -tau : 0 - tau);
        u(0) = 1 - tau;
    }
}

/// Turns the matrix into H and, for a Schur form, leaves Q as the start of the Schur vectors.
template <Goal goal, ColumnFactor factor, class T>
void reduceToHessenberg(const Workspace<T>& space) {
    const Index n = space.n;
    for (Index k = 0; k < n - 2; ++k)
        reduceColumn<goal>(space, k);
    if constexpr (goal == Goal::schurForm)
        formOrthogonalFactor<factor>(space);
    for (Index r = 2; r < n; ++r)
        for (Index c = 0; c < r - 1; ++c)
            space.matrix()(r, c) = 0;
}

} // namespace oktm::general_eigen
