// Determinants of orders 3 to 6: the minors of the first two rows, then of the first three, each expanded along its
// last row. No division, no tolerance and no branch.
#pragma once

#include "arith/sum.h"
#include "frame/entry.h"
#include "solve/determinant/minors.h"

namespace oktm {

/// The sum of the signed terms of a minor of K rows, inside a matrix of order N.
template <int N, bool strided, int K>
auto addMinorTerms(const Choice<K>& columns, const auto& term) {
    const bool holdsFirst = columns.position[0] == 0, holdsLast = columns.position[K - 1] == N - 1;
    if constexpr (K == 2)
        return sum<"10">(term);
    else if constexpr (N == 4)
        return strided && holdsFirst ? sum<"210">(term) : sum<"012">(term);
    else if constexpr (K == 3)
        return holdsLast ? sum<"201">(term) : sum<"012">(term);
    else if constexpr (K == 4)
        return holdsLast ? sum<"3(_0)12">(term) : sum<"_0123">(term);
    else
        return holdsLast ? sum<"40123">(term) : sum<"01234">(term);
}

/// The minors of the first K rows.
template <int K, int N, bool strided, class Value>
Minors<Value, N, K> leadingMinors(const SmallMatrix<Value, N>& a) {
    if constexpr (K == 1)
        return {a[0]};
    else
        return expand<Side::after>(leadingMinors<K - 1, N, strided>(a), a[K - 1], [](auto& columns, const auto& term) {
            return addMinorTerms<N, strided>(columns, term);
        });
}

template <int N, bool strided, class Value>
Value expandDeterminant(const SmallMatrix<Value, N>& a) {
    const auto minors = leadingMinors<N - 1, N, strided>(a);
    const auto term = [&](int c) {
        if (N % 2 == 0 && c == 0)
            return (Value{} - a[N - 1][0]) * minors.without(0);
        const Value product = a[N - 1][c] * minors.without(c);
        return (N - 1 + c) % 2 == 0 ? product : -product;
    };
    constexpr SumTree groupings[] = {"210", "0123", "03124", "041235"};
    return sum<groupings[N - 3]>(term);
}

/// Orders 5 and 6 fit no register file, so a call costs them little, and all layouts share one copy of their code.
template <int N, class Value>
OKTM_KERNEL Value expandLargeDeterminant(const SmallMatrix<Value, N>& a) {
    return expandDeterminant<N, false>(a);
}

/// The general-stride kernels round differently at order 4, and only there.
template <int N, Kernel kind, class Value>
Value smallDeterminant(const SmallMatrix<Value, N>& a) {
    if constexpr (N >= 5)
        return expandLargeDeterminant<N>(a);
    else
        return expandDeterminant<N, kind == Kernel::strided>(a);
}

} // namespace oktm
