// The Cholesky factorisation A = L·Lᵀ of one matrix, row by row:
//
//     L(i, j) = (A(i, j) − Σ L(i, k)·L(j, k))·r(j)        r(i) = 1/√(A(i, i) − Σ L(i, k)²)
//
// The diagonal of the factor holds r(i) = 1/L(i, i). Nothing above the diagonal is read or written, and each element
// of A is read before that of the factor is written, so the two may be one matrix.
#pragma once

#include "arith/abreast.h"
#include "arith/estimate.h"
#include "arith/lanewise.h"
#include "frame/entry.h"
#include "solve/cholesky/lanes.h"

namespace oktm::cholesky {

/// Factorises small matrices in registers. Gives up, with false, at a pivot that needs a closer look.
template <int N, class Value, class T>
bool factoriseSmall(SmallMatrix<Value, N>& l, T threshold) {
    const T doubtful = std::max(threshold, std::numeric_limits<T>::min());
    // Column by column: each element loses its terms in the same order as it would row by row, but sooner.
    OKTM_UNROLL
    for (int k = 0; k < N; ++k) {
        if (any(l[k][k] <= doubtful)) [[unlikely]]
            return false;
        l[k][k] = reciprocalRoot(l[k][k]);
        OKTM_UNROLL
        for (int i = k + 1; i < N; ++i) {
            l[i][k] = l[i][k] * l[k][k];
            OKTM_UNROLL
            for (int j = k + 1; j <= i; ++j)
                l[i][j] = l[i][j] - l[i][k] * l[j][k];
        }
    }
    return true;
}

/// Factorises a matrix of any order and returns the number of complete rows: n, or the row whose pivot is at or below
/// the threshold. That row is written up to its diagonal. A NaN passes the test.
template <Lanes shape, class Source, class Factor, class T>
OKTM_KERNEL Index factorise(Source a, Factor l, Index n, T threshold) {
    const auto remainder = [&](Index i, Index j) {
        const Index head = std::is_same_v<Factor, TableMatrixView<T>> ? alignmentHeadOf(l.row(j)) : 0;
        return subtractProducts<shape>(a(i, j), l.row(i), l.row(j), j, head);
    };
    for (Index i = 0; i < n; ++i) {
        for (Index j = 0; j < i; ++j)
            l(i, j) = remainder(i, j) * l(j, j);
        const T pivot = remainder(i, i);
        if (pivot <= threshold)
            return i;
        // The estimate takes a subnormal for zero.
        l(i, i) = pivot < std::numeric_limits<T>::min() ? 1 / std::sqrt(pivot) : reciprocalRoot(pivot);
    }
    return n;
}

/// As `factorise`, for element pointers at orders 3 to 6. These store complete rows only, and except at order 4 they
/// store the first row only together with the second.
template <class T>
OKTM_KERNEL Index factoriseByWholeRows(TableMatrixView<const T> a, TableMatrixView<T> l, Index n, T threshold) {
    T elements[6 * 6];
    const DenseMatrix<T> pending = denseMatrix(elements, n);
    const Index complete = factorise<Lanes{}>(a, pending, n, threshold);
    const Index stored = complete == 1 && n != 4 ? 0 : complete;
    for (Index i = 0; i < stored; ++i)
        for (Index j = 0; j <= i; ++j)
            l(i, j) = pending(i, j);
    return complete;
}

} // namespace oktm::cholesky
