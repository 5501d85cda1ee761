// Diagonalising the tridiagonal matrix (d, e) by QL sweeps with Wilkinson's shift, applied implicitly.
//
// A sweep chases a bulge up the unreduced block l … m by plane rotations, and drives e(l) towards zero. That works
// best with the larger end of the diagonal at the bottom. A matrix that has it at the top is mirrored first, which
// makes its QL sweeps QR sweeps, operation for operation.
#pragma once

#include "eigen/symmetric/problem.h"

namespace oktm::symmetric {

inline constexpr int sweepsPerEigenvalue = 30;

template <class P>
typename P::Condition splitsAt(const P& p, Index k) {
    return magnitude(P::read(p.e(k))) <= 2 * P::tolerance;
}

/// One sweep of the block that begins at l, in the matrices whose e(l) is not yet negligible.
template <class P>
class Sweep {
    using Real = typename P::Real;
    using Scalar = typename P::Scalar;
    using Condition = typename P::Condition;

public:
    Sweep(const P& problem, Index l, const Condition& active, bool wideRoot) : p_(problem), l_(l), running_(active) {
        Real corner = P::read(p_.d(p_.n - 1));
        for (Index k = p_.n - 2; k > l; --k) {
            const Condition split = splitsAt(p_, k);
            blockEnd_ = select(split, P::constant(k), blockEnd_);
            corner = select(split, P::read(p_.d(k)), corner);
        }
        g_ = shifted(corner, wideRoot);
    }

    /// Returns false if a rotation overflows: it would come out as no rotation at all.
    bool run() {
        for (Index i = p_.n - 2; i >= l_; --i)
            if (const Condition inBlock = running_ && blockEnd_ > Scalar(i); any(inBlock) && !chaseBulge(i, inBlock))
                return false;
        finishAt(l_, running_);
        P::update(p_.e(l_), running_, g_);
        return true;
    }

private:
    /// The last diagonal element of the block, less the eigenvalue of its leading 2 × 2 that is nearer to d(l).
    Real shifted(const Real& corner, bool wideRoot) const {
        const Real top = P::read(p_.d(l_)), e = select(running_, P::read(p_.e(l_)), P::constant(1));
        const Real g = (P::read(p_.d(l_ + 1)) - top) / (e + e);
        const Real r = rootOfOnePlus(g * g, wideRoot);
        return (corner - top) + e / select(g > P::tolerance, g + r, g - r);
    }

    static Real rootOfOnePlus(const Real& square, [[maybe_unused]] bool wide) {
        if constexpr (P::rules.wideRoot != WideRoot::never)
            if (wide)
                return static_cast<Real>(std::sqrt(1.0 + square));
        return squareRoot(Scalar{1} + square);
    }

    /// Takes from d(k) what the last rotation has moved to its neighbour.
    void finishAt(Index k, const Condition& where) const {
        P::update(p_.d(k), where, P::read(p_.d(k)) - P::rounded(moved_));
    }

    /// The rotation in the plane (i, i + 1), which turns (f, g) into (0, r).
    bool chaseBulge(Index i, Condition where) {
        const Real f = sine_ * P::read(p_.e(i)), b = cosine_ * P::read(p_.e(i));
        const Real r = squareRoot(f * f + g_ * g_);
        if (i < p_.n - 2)
            P::update(p_.e(i + 1), where && blockEnd_ > Scalar(i + 1), r);

        if (any(where && (r <= P::tolerance || P::isInfinite(r)))) [[unlikely]] {
            if (any(where && P::isInfinite(r)))
                return false;
            // The bulge has vanished, and the sweep ends here. e(i) still takes its part of the rotation before.
            const Condition ends = where && r <= P::tolerance;
            finishAt(i + 1, ends);
            P::update(p_.e(i), ends, b);
            running_ = running_ && !ends;
            where = where && !ends;
            if (!any(where))
                return true;
        }
        rotate(i, where, f, select(where, r, P::constant(1)), b);
        return true;
    }

    void rotate(Index i, const Condition& where, const Real& f, const Real& r, const Real& b) {
        Real s, c;
        if constexpr (P::rules.rotatesByReciprocal) {
            const Real omega = Scalar{1} / r;
            s = f * omega;
            c = g_ * omega;
            rotateVectors(i, where, f, g_, [&](const Real& x) { return omega * x; });
        } else {
            s = f / r;
            c = g_ / r;
            rotateVectors(i, where, s, c, [](const Real& x) { return x; });
        }
        const Real lower = P::read(p_.d(i + 1)) - moved_;
        const Real t = (P::read(p_.d(i)) - lower) * s + (c + c) * b;
        moved_ = select(where, s * t, moved_);
        P::update(p_.d(i + 1), where, lower + moved_);
        g_ = select(where, c * t - b, g_);
        sine_ = select(where, s, sine_);
        cosine_ = select(where, c, cosine_);
    }

    /// Rotates columns i and i + 1 of Q. `scaled` makes up for what s and c lack of being a sine and a cosine.
    void rotateVectors(Index i, const Condition& where, const Real& s, const Real& c, auto scaled) const {
        if constexpr (P::rules.hasVectors) {
            for (Index row = 0; row < p_.n; ++row) {
                const Real left = scaled(P::read(p_.q(row, i))), right = scaled(P::read(p_.q(row, i + 1)));
                P::update(p_.q(row, i), where, c * left - s * right);
                P::update(p_.q(row, i + 1), where, s * left + c * right);
            }
        }
    }

    const P& p_;
    Index l_;
    Condition running_;
    Real blockEnd_ = P::constant(p_.n - 1); ///< m, the first index after l at which the matrix splits
    Real sine_ = P::constant(1), cosine_ = P::constant(1), moved_ = P::constant(0), g_;
};

/// Reverses the order of the indices.
template <class P>
void mirror(const P& p, const auto& where) {
    if (!any(where))
        return;
    for (Index i = 0, j = p.n - 1; i < j; ++i, --j) {
        P::exchange(p.d(i), p.d(j), where);
        P::exchange(p.e(i), p.e(j - 1), where);
        p.exchangeVectors(i, j, where);
    }
}

/// Leaves the eigenvalues in d, and rotates the columns of q along. Returns false if that cannot be done.
template <class P>
bool diagonalise(const P& p) {
    using Stored = typename P::Stored;
    const auto mirrored = !(magnitude(Stored(p.d(p.n - 1))) > magnitude(Stored(p.d(0))));
    const bool wideRoot = P::rules.wideRoot == WideRoot::always || !any(mirrored);
    mirror(p, mirrored);
    for (Index l = 0; l < p.n - 1; ++l) {
        for (int sweeps = 0;; ++sweeps) {
            const auto active = !splitsAt(p, l);
            if (!any(active))
                break;
            if (sweeps == sweepsPerEigenvalue || !Sweep<P>(p, l, active, wideRoot).run())
                return false;
        }
    }
    mirror(p, mirrored);
    return true;
}

} // namespace oktm::symmetric
