// Solving L·U·x = P·b: forward through the unit lower triangle, then backward through the upper one.
#pragma once

#include "arith/abreast.h"
#include "arith/lane_sum.h"
#include "arith/term_order.h"
#include "frame/entry.h"

namespace oktm {

/// A factor of order 3 to 6, its rows in pivot order.
template <class T, int N>
struct SmallFactor {
    SmallMatrix<T, N> f;
    SmallVector<Index, N> p;

    SmallFactor(const auto& stored, DenseVector<const int> pivotIndex) {
        OKTM_UNROLL
        for (int i = 0; i < N; ++i) {
            p[i] = pivotIndex(i);
            repeat(Size<N>{}, [&](Index j) { f[i][j] = stored(p[i], j); });
        }
    }

    SmallVector<T, N> permuted(const auto& rhs) const {
        SmallVector<T, N> b;
        repeat(Size<N>{}, [&](Index i) { b[i] = rhs(p[i]); });
        return b;
    }

    SmallVector<T, N> diagonalReciprocals() const {
        SmallVector<T, N> w;
        repeat(Size<N>{}, [&](Index i) { w[i] = 1 / f[i][i]; });
        return w;
    }
};

/// The solution for a permuted right-hand side. Going forward, each row takes the term of column 0 last.
/// divide(value, i) divides by diagonal element i.
template <TermOrder backward, class T, int N, class Divide>
SmallVector<T, N> substitute(const SmallFactor<T, N>& lu, SmallVector<T, N> x, const Divide& divide) {
    OKTM_UNROLL
    for (int i = 1; i < N; ++i) {
        OKTM_UNROLL
        for (int j = 1; j < N; ++j)
            if (j < i)
                x[i] -= lu.f[i][j] * x[j];
        x[i] -= lu.f[i][0] * x[0];
    }
    OKTM_UNROLL
    for (int i = N - 1; i >= 0; --i) {
        forEachLaterTerm<N, backward>(i, [&](int j) { x[i] -= lu.f[i][j] * x[j]; });
        x[i] = divide(x[i], i);
    }
    return x;
}

/// x(i) = b(p(i)), also where x is b. In place, the element that was at k < i has since been exchanged to p(k), so a
/// chain of such steps finds it. No chain of a permutation is longer than n, and one of anything else is cut off there.
template <class Source, class Destination>
void permute(const Source& b, DenseVector<const int> p, const Destination& x, Index n) {
    bool inPlace = true;
    for (Index i = 0; i < n && inPlace; ++i)
        inPlace = b.address(i) == x.address(i);
    for (Index i = 0; i < n; ++i) {
        Index k = p(i);
        if (inPlace) {
            for (Index steps = 0; k < i && steps < n; ++steps)
                k = p(k);
            std::swap(x(i), x(k));
        } else {
            x(i) = b(k);
        }
    }
}

/// Any other order, in x. Each row forms its whole sum and subtracts it once. If `aligned`, the lanes of a sum
/// begin at a 32-byte boundary of x or of its table.
template <Lanes lanes, bool aligned, class Factor, class Source, class Destination>
OKTM_KERNEL void substitute(const Factor lu, DenseVector<const int> p, const Source b, const Destination x, Index n) {
    const auto rowSum = [&](Index i, Index begin, Index end) {
        const auto coefficients = lu.row(p(i)).from(begin);
        const auto known = x.from(begin);
        return laneSum<lanes>([&](auto at) { return at(coefficients) * at(known); }, end - begin,
                              aligned ? alignmentHeadOf(known) : 0);
    };
    permute(b, p, x, n);
    for (Index i = 1; i < n; ++i)
        x(i) -= rowSum(i, 0, i);
    x(n - 1) /= lu(p(n - 1), n - 1);
    for (Index i = n - 2; i >= 0; --i)
        x(i) = (x(i) - rowSum(i, i + 1, n)) / lu(p(i), i);
}

} // namespace oktm
