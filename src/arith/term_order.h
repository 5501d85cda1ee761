// The order in which the small triangular solves take the terms of a row.
#pragma once

#include "arith/size.h"

namespace oktm {

enum class TermOrder {
    ascending,
    lastFirst, ///< the last term, then the others ascending: it is the first to be known
    descending,
};

/// What most solvers do at order N.
template <int N>
inline constexpr TermOrder usualTermOrder = N == 3 ? TermOrder::ascending : TermOrder::lastFirst;

/// Calls step(k) for k = i + 1 … N − 1 in the given order, as straight-line code.
template <int N, TermOrder order = usualTermOrder<N>, class Step>
void forEachLaterTerm(int i, Step&& step) {
    constexpr int end = order == TermOrder::lastFirst ? N - 1 : N;
    if (end < N && i < end)
        step(end);
    OKTM_UNROLL
    for (int turn = 1; turn < end; ++turn)
        if (const int k = order == TermOrder::descending ? N - turn : turn; k > i)
            step(k);
}

} // namespace oktm
