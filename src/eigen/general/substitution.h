// What the right and the left substitution share. Each finds an eigenvector x of the Schur form T, block by block, and
// then replaces the eigenvalue's own columns of Z by Z·x, an eigenvector of M.
#pragma once

#include "eigen/general/block_solver.h"
#include "eigen/general/standard_form.h"

#include <oktm.h>

namespace oktm::general_eigen {

/// The rows, or columns, begin … end − 1.
struct Range {
    Index begin, end;
};

/// The eigenvector of T that is being built: unknowns where they have been solved for, the right-hand side elsewhere.
template <class Scalar, class T = RealOf<Scalar>>
struct PartialVector {
    DenseVector<T> re, im;
    Range rows; ///< it is zero outside these

    PartialVector(const Workspace<T>& space, Range rows)
        : re(space.realParts()), im(space.imaginaryParts()), rows(rows) {}

    Scalar operator()(Index k) const {
        if constexpr (isComplex<Scalar>)
            return {re(k), im(k)};
        else
            return re(k);
    }

    void set(Index k, Scalar value) const {
        re(k) = std::real(value);
        if constexpr (isComplex<Scalar>)
            im(k) = value.imag();
    }

    /// Takes the solution of the block that starts at row `first`, and brings all other rows to its scale.
    template <int N>
    void accept(Index first, const BlockSolution<Scalar, N>& solution) const {
        if (std::abs(solution.scale - 1) > tiny<T>) [[unlikely]]
            for (Index k = rows.begin; k < rows.end; ++k)
                set(k, (*this)(k)*solution.scale);
        repeat(Size<N>{}, [&](Index j) { set(first + j, solution.x[j]); });
    }
};

template <class Scalar, class T>
ShiftedSystem<Scalar> systemFor(const Workspace<T>& space, Scalar shift) {
    return {shift, std::max(space.smallNum, epsilon<T> * sizeOf(shift)), space.bigNum};
}

/// The imaginary part of the pair in the rows k and k + 1, rounded as the substitutions use it.
template <class T>
T imaginaryShift(ColumnMajor<T> t, Index k) {
    return std::sqrt(std::abs(t(k, k + 1))) * std::sqrt(std::abs(t(k + 1, k)));
}

/// The sum of the magnitudes above the diagonal in column c.
template <class T>
T columnNorm(ColumnMajor<T> t, Index c) {
    return sumOfMagnitudes(t.column(c), c);
}

/// How a solution is divided by its norm. Only the complex 2 × 2 blocks of the right substitution in single precision
/// use the estimate.
enum class Division { exact, byEstimate };

/// Scales a solution down to norm 1 if its products with columns of T, of norm up to `bound`, could exceed bigNum.
template <Division division = Division::exact, class Scalar, int N, class T>
void limitGrowth(BlockSolution<Scalar, N>& solution, T bound, T bigNum) {
    const T xnorm = solution.xnorm;
    if (xnorm > 1 && bound > bigNum / xnorm) [[unlikely]] {
        for (Scalar& x : solution.x) {
            if constexpr (division == Division::byEstimate)
                x *= refinedReciprocal(xnorm);
            else
                x /= xnorm;
        }
        solution.scale /= xnorm;
    }
}

/// Replaces column k of z by x(k) times itself plus the combination x of the columns `others`.
template <class T>
void backTransform(ColumnMajor<T> z, Index n, Index k, Range others, DenseVector<T> x) {
    const DenseVector<T> column = z.column(k);
    const T weight = x(k);
    if (others.begin == others.end)
        return multiply(column, n, weight);
    forEachRow<DenseVector<T>>(0, n, [&](auto at) {
        decltype(at(column)) sum{};
        for (Index c = others.begin; c < others.end; ++c)
            sum = sum + at(z.column(c)) * T(x(c));
        assign(at, column, weight * at(column) + sum);
    });
}

/// The largest |re| + |im| of the complex vector in the columns k and k + 1.
template <class T>
T largestOfPair(ColumnMajor<T> z, Index n, Index k) {
    return largestOf(n, [&](Index r) { return std::abs(z(r, k)) + std::abs(z(r, k + 1)); });
}

template <class T>
void multiplyPair(ColumnMajor<T> z, Index n, Index k, T factor) {
    multiply(z.column(k), n, factor);
    multiply(z.column(k + 1), n, factor);
}

} // namespace oktm::general_eigen
