// Householder reduction to tridiagonal form: step i replaces W by P·W·P, where P = I − K·u·uᵀ acts on the indices
// after i and clears column i below its subdiagonal. Symmetry is not used, so both triangles count.
#pragma once

#include "eigen/symmetric/problem.h"

namespace oktm::symmetric {

template <class P>
struct Reflection {
    Index first;            ///< u is values(first … n − 1)
    typename P::Real scale; ///< K
    typename P::Condition applies;

    /// x ← x − (K·xᵀu)·u, for the vector of elements x(k).
    template <bool roundsProduct = false>
    void applyTo(const P& p, auto x) const {
        const auto u = [&](Index k) { return P::read(p.values(k)); };
        const auto share = scale * p.sumFrom(first, [&](Index k) { return P::read(x(k)) * u(k); });
        for (Index k = first; k < p.n; ++k)
            P::update(x(k), applies, P::read(x(k)) - (roundsProduct ? P::rounded(share * u(k)) : share * u(k)));
    }

    /// W ← P·W·P, less the row above `first`, which is never read again.
    void applyToMatrix(const P& p) const {
        for (Index c = first - 1; c < p.n; ++c)
            applyTo(
                p, [&](Index r) -> auto& { return p.w(r, c); });
        for (Index r = first; r < p.n; ++r)
            applyTo<P::rules.roundsRightProduct>(
                p, [&](Index c) -> auto& { return p.w(r, c); });
    }

    /// Q ← Q·P. Before the first step Q is the identity, and P is simply written out.
    void accumulate(const P& p) const {
        using Scalar = typename P::Scalar;
        for (Index r = 1; r < p.n; ++r) {
            if (first > 1) {
                applyTo(
                    p, [&](Index c) -> auto& { return p.q(r, c); });
                continue;
            }
            const auto u = P::read(p.values(r));
            P::update(p.q(r, r), applies, Scalar{1} - (scale * u) * u);
            for (Index c = r + 1; c < p.n; ++c) {
                P::update(p.q(r, c), applies, ((Scalar{0} - scale) * u) * P::read(p.values(c)));
                p.q(c, r) = p.q(r, c);
            }
        }
    }
};

/// Step i. Returns false if uᵀu overflows: K would be 0, and the column would be dropped unnoticed.
template <class P>
bool reduceColumn(const P& p, Index i) {
    using Real = typename P::Real;
    const auto x = [&](Index k) { return P::read(p.w(k, i)); };
    const Real squares = p.sumFrom(i + 1, [&](Index k) { return x(k) * x(k); });
    const Real norm = squareRoot(squares), lead = x(i + 1);

    // u = x ± ‖x‖·e₀, with the sign that does not cancel. A tiny leading element counts as 0.
    const auto positive = lead > P::tolerance, tiny = magnitude(lead) <= P::tolerance;
    const Real uLead = select(positive, lead + norm, select(tiny, norm, lead - norm));
    const Real halfLength = select(tiny, squares, squares + norm * magnitude(lead));
    const Real length = halfLength + halfLength;

    auto skipped = length <= P::tolerance;
    if constexpr (P::rules.skipsSmallColumns)
        skipped = skipped || squares <= P::tolerance;
    if constexpr (P::rules.skipsReducedColumns)
        skipped = skipped || magnitude(norm - lead) <= P::tolerance;
    const auto applies = !skipped;
    if (!any(applies))
        return true;
    if (any(applies && P::isInfinite(length)))
        return false;

    p.values(i + 1) = converted<typename P::Stored>(uLead);
    for (Index k = i + 2; k < p.n; ++k)
        p.values(k) = p.w(k, i);
    const Reflection<P> reflection{i + 1, P::constant(2) / select(applies, length, P::constant(1)), applies};
    reflection.applyToMatrix(p);
    if constexpr (P::rules.hasVectors)
        reflection.accumulate(p);
    return true;
}

/// Leaves the tridiagonal matrix in d and e, and the product of the reflections in q. Returns false on overflow.
template <class P>
bool reduceToTridiagonal(const P& p) {
    if constexpr (P::rules.hasVectors)
        for (Index r = 0; r < p.n; ++r)
            for (Index c = 0; c < p.n; ++c)
                p.q(r, c) = filledWith<typename P::Stored>(r == c ? 1 : 0);
    for (Index i = 0; i < p.n - 2; ++i)
        if (!reduceColumn(p, i))
            return false;
    return true;
}

} // namespace oktm::symmetric
