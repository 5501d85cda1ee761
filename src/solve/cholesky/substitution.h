// Solving L·Lᵀ·x = b with a Cholesky factor, whose diagonal holds r(i) = 1/L(i, i):
//
//     forward   y(i) = (b(i) − Σ L(i, k)·y(k))·r(i),  k < i
//     backward  x(i) = (y(i) − Σ L(k, i)·x(k))·r(i),  k > i
#pragma once

#include "arith/abreast.h"
#include "arith/term_order.h"
#include "frame/entry.h"
#include "solve/cholesky/lanes.h"

namespace oktm::cholesky {

/// Turns b into x in registers. One scalar factor may serve vectors abreast.
template <int N, TermOrder backwardOrder, class Element, class Value>
void solveSmall(const SmallMatrix<Element, N>& l, SmallVector<Value, N>& x) {
    OKTM_UNROLL
    for (int i = 0; i < N; ++i) {
        OKTM_UNROLL
        for (int k = 0; k < i; ++k)
            x[i] = x[i] - l[i][k] * x[k];
        x[i] = x[i] * l[i][i];
    }
    OKTM_UNROLL
    for (int i = N - 1; i >= 0; --i) {
        forEachLaterTerm<N, backwardOrder>(i, [&](int k) { x[i] = x[i] - l[k][i] * x[k]; });
        x[i] = x[i] * l[i][i];
    }
}

/// Any order. y lives in x, and b(i) is read before x(i) is written, so b may be x. The backward pass takes its terms
/// in ascending order if x is contiguous, and otherwise in descending order.
template <Lanes forward, Lanes backward, class Factor, class RightSide, class Solution>
OKTM_KERNEL void solve(Factor l, RightSide b, Solution x, Index n) {
    for (Index i = 0; i < n; ++i)
        x(i) = subtractProducts<forward>(b(i), l.row(i), x, i, alignmentHeadOf(x)) * l(i, i);
    for (Index i = n - 1; i >= 0; --i) {
        const auto finish = [&](const auto& column, const auto& known, Index head) {
            x(i) = subtractProducts<backward>(x(i), column, known, n - 1 - i, head) * l(i, i);
        };
        if constexpr (Solution::isContiguous)
            finish(l.column(i).from(i + 1), x.from(i + 1), alignmentHeadOf(x.from(i + 1)));
        else
            finish(reversed(l.column(i), n), reversed(x, n), 0);
    }
}

} // namespace oktm::cholesky
