// Determinants of any order by Gaussian elimination with partial pivoting, on a copy in the caller's workBuffer.
#pragma once

#include "arith/vector_update.h"
#include "frame/copy.h"
#include "frame/entry.h"
#include "solve/determinant/tolerance.h"
#include "solve/pivoting.h"

#include <utility>

namespace oktm {

/// What a thread's workBuffer takes: n × n elements, and room for n ints behind them.
template <class T>
Work eliminationBytes(int n) {
    return (Work{n} + 1) * n * Index{sizeof(T)};
}

/// How the multiplier of a row comes from the pivot.
enum class Multiplier { quotient, byReciprocal };

template <class T>
struct Eliminated {
    bool complete; ///< whether every pivot reached the tolerance; the steps end at the first that does not
    T sign;        ///< of the row exchanges
    T product;     ///< of the pivots that passed
    T last;        ///< the last diagonal element, which is not tested

    T determinant() const { return last * sign * product; }
};

/// The working copy, and behind it the row order: which of its rows stands at each position. Rows never move.
template <class T>
struct Elimination {
    DenseMatrix<T> w;
    DenseVector<int> rowOrder;
    T tolerance;

    Elimination(T* workBuffer, Index n)
        : w(denseMatrix(workBuffer, n)), rowOrder{reinterpret_cast<int*>(w.address(n, 0))},
          tolerance(singularityTolerance<T>(n)) {}

    void load(const auto& a, Index n) const { copyMatrix(a, w, n, n); }

    /// Loads the n × n matrix `a` without one row and one column.
    void loadMinor(const auto& a, Index n, Index row, Index column) const {
        for (Index r = 0; r < n - 1; ++r) {
            const auto from = a.row(r + (r >= row));
            for (Index c = 0; c < n - 1; ++c)
                w(r, c) = from(c + (c >= column));
        }
    }

    /// Whether a last diagonal element counts. NaN does not.
    bool exceedsTolerance(T x) const { return std::abs(x) > tolerance; }
};

/// Eliminates the top left m × m elements of the working copy.
template <Multiplier multiplier, class T>
OKTM_KERNEL Eliminated<T> eliminate(const Elimination<T>& elimination, Index m) {
    const auto [w, p, tolerance] = elimination;
    for (Index k = 0; k < m; ++k)
        p(k) = static_cast<int>(k);
    T sign = 1, product = 1;
    Index k = 0;
    for (; k < m - 1; ++k) {
        const Index choice = firstLargest(k, m, [column = w.column(k), p = p](Index i) -> T { return column(p(i)); });
        std::swap(p(k), p(choice));
        sign *= static_cast<T>(1 - 2 * (choice != k));
        const auto pivotRow = w.row(p(k));
        const T pivot = pivotRow(k);
        if (std::abs(pivot) < tolerance)
            break;
        const T reciprocal = 1 / pivot;
        for (Index i = k + 1; i < m; ++i) {
            const auto row = w.row(p(i));
            const T factor = multiplier == Multiplier::quotient ? row(k) / pivot : reciprocal * row(k);
            subtractMultiple(row, factor, pivotRow, k + 1, m);
        }
        product *= pivot;
    }
    return {k == m - 1, sign, product, w(p(m - 1), m - 1)};
}

} // namespace oktm
