// What the phases of the general eigen solvers share: their thresholds, and the areas of the work buffer.
#pragma once

#include "arith/limits.h"
#include "frame/view.h"

#include <cmath>
#include <limits>

namespace oktm::general_eigen {

/// Magnitudes up to this count as zero: 2^-125 or 2^-1021.
template <class T>
inline constexpr T tiny = 2 * std::numeric_limits<T>::min();

/// Whether a solver wants the eigenvalues alone, or the Schur form and its vectors, from which eigenvectors are made.
enum class Goal { eigenvalues, schurForm };

template <class T>
using ColumnMajor = MatrixView<T, Adjacent<T>, Index>;

/// A work buffer as one, two or three n × n matrices, followed by up to three vectors. It serves one object at a time.
template <class T>
struct Workspace {
    Workspace(T* workBuffer, Index order, Index matrices)
        : n(order), smallNum(T(order) * (tiny<T> / epsilon<T>)), bigNum((1 - epsilon<T>) / smallNum),
          matrices_(workBuffer), vectors_(denseVector(workBuffer).address(matrices * order * order)) {}

    Index n;
    T smallNum; ///< no subdiagonal element and no pivot below this is worth keeping
    T bigNum;   ///< the substitutions keep their sums below this

    /// M, the transpose of the source; then its Hessenberg form H; then its Schur form T.
    ColumnMajor<T> matrix() const { return area(0); }
    /// The orthogonal Z of M = Z·T·Zᵀ; then, column by column, the eigenvectors that are made from it.
    ColumnMajor<T> schurVectors() const { return area(1); }
    /// A second Z, for the left eigenvectors of a call that wants both kinds.
    ColumnMajor<T> schurVectorsCopy() const { return area(2); }

    // The vectors of the Hessenberg reduction.
    DenseVector<T> reflectorFactors() const { return vector(0); }
    DenseVector<T> reflectorProduct() const { return vector(1); }

    // The vectors of the substitutions.
    DenseVector<T> columnNorms() const { return vector(0); }
    DenseVector<T> realParts() const { return vector(1); }
    DenseVector<T> imaginaryParts() const { return vector(2); }

private:
    ColumnMajor<T> area(Index k) const { return transposed(denseMatrix(matrices_, n).from(k * n, 0)); }
    DenseVector<T> vector(Index k) const { return denseVector(vectors_).from(k * n); }

    T *matrices_, *vectors_;
};

} // namespace oktm::general_eigen
