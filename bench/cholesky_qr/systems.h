// Each case factorises a batch of matrices and solves one system with each factor. The cases of each order are
// instantiated in a file of their own, so that none takes long to compile.
#pragma once

#include "support/bench.h"

#include <Eigen/Cholesky>
#include <Eigen/QR>
#include <lapacke.h>

namespace bench {

// The methods are const and yet write factor, scratch and x, since a const Array still hands out
// writable elements. Those returning OktResult run oktm over the whole batch; those returning a
// Contender wrap the Eigen or LAPACK step for one index.
template <class T, int rows, int columns = rows>
struct Systems {
    Array<T, rows, columns> a, factor;
    // For an 8x3 system b has 8 elements and x has 3, so QR yields the least-squares solution.
    Array<T, rows, 1> b, scratch;
    Array<T, columns, 1> x;

    /// Square matrices are positive definite.
    Systems() {
        // A times its transpose is only positive semidefinite; adding the identity lifts each
        // eigenvalue to at least 1, up to rounding, so the factorisation exists even for a
        // singular random matrix. The eval() is needed because lazyProduct makes no temporary of
        // its own, and a[i] would be overwritten while it is still being read.
        if constexpr (rows == columns)
            for (int i = 0; i < batch; ++i)
                a[i] = (a[i].lazyProduct(a[i].transpose()) + Fixed<T, rows>::Identity()).eval();
    }

    // Strides in bytes. For float 8x3, element is 4, row 12, matrix 96 and side 32. A vector b
    // takes side bytes, a vector x takes row bytes, since x has one element for each column.
    static constexpr int element = sizeof(T), row = columns * element, matrix = rows * row, side = rows * element;

    OktResult cholesky() const {
        const auto decompose = pick<T>(oktmCholeskyDecomp_ma_32f, oktmCholeskyDecomp_ma_64f);
        const auto solve = pick<T>(oktmCholeskyBackSubst_mava_32f, oktmCholeskyBackSubst_mava_64f);
        // Kept in a statement of its own: the operands of | have no fixed order of evaluation, and
        // the solve reads the factors written here. The solve runs whatever this status is.
        const OktResult status =
            decompose(a.data(), matrix, row, element, factor.data(), matrix, row, element, rows, batch);
        return status |
               solve(factor.data(), matrix, row, element, b.data(), side, element, x.data(), row, element, rows, batch);
    }
    // Reaches each matrix and vector through its own pointer, so 0 is passed where cholesky()
    // passes the distance between objects.
    OktResult choleskyByObjectPointers() const {
        const auto decompose = pick<T>(oktmCholeskyDecomp_ma_32f_L, oktmCholeskyDecomp_ma_64f_L);
        const auto solve = pick<T>(oktmCholeskyBackSubst_mava_32f_L, oktmCholeskyBackSubst_mava_64f_L);
        const OktResult status =
            decompose(a.objectPointers(), 0, row, element, factor.objectPointers(), 0, row, element, rows, batch);
        return status | solve(factor.objectPointers(), 0, row, element, b.objectPointers(), 0, element,
                              x.objectPointers(), 0, element, rows, batch);
    }
    // Takes one pointer for each element position, 16 for a matrix of order 4. The only stride
    // left is the one from an object to the next: matrix, side for b and row for x.
    OktResult choleskyByElementPointers() const {
        const auto decompose = pick<T>(oktmCholeskyDecomp_ma_32f_P, oktmCholeskyDecomp_ma_64f_P);
        const auto solve = pick<T>(oktmCholeskyBackSubst_mava_32f_P, oktmCholeskyBackSubst_mava_64f_P);
        const OktResult status =
            decompose(a.elementPointers(), 0, matrix, factor.elementPointers(), 0, matrix, rows, batch);
        return status | solve(factor.elementPointers(), 0, matrix, b.elementPointers(), 0, side, x.elementPointers(), 0,
                              row, rows, batch);
    }
    OktResult choleskyOneByOne() const {
        const auto decompose = pick<T>(oktmCholeskyDecomp_m_32f, oktmCholeskyDecomp_m_64f);
        const auto solve = pick<T>(oktmCholeskyBackSubst_mv_32f, oktmCholeskyBackSubst_mv_64f);
        OktResult status = oktStatusOk;
        for (int i = 0; i < batch; ++i) {
            // Each matrix is factorised and solved before the next one; a failure is kept in the
            // status but does not end the loop.
            status |= decompose(a[i].data(), row, element, factor[i].data(), row, element, rows);
            status |= solve(factor[i].data(), row, element, b[i].data(), element, x[i].data(), element, rows);
        }
        return status;
    }

    // The sizes go in as columns, then rows: 3, 8 for the 8x3 shape. The solve must get the same
    // scratch and sizes as the decomposition.
    OktResult qr() const {
        const auto decompose = pick<T>(oktmQRDecomp_ma_32f, oktmQRDecomp_ma_64f);
        const auto solve = pick<T>(oktmQRBackSubst_mava_32f, oktmQRBackSubst_mava_64f);
        const OktResult status = decompose(a.data(), matrix, row, element, scratch.data(), factor.data(), matrix, row,
                                           element, columns, rows, batch);
        return status | solve(factor.data(), matrix, row, element, scratch.data(), b.data(), side, element, x.data(),
                              row, element, columns, rows, batch);
    }
    OktResult qrByObjectPointers() const {
        const auto decompose = pick<T>(oktmQRDecomp_ma_32f_L, oktmQRDecomp_ma_64f_L);
        const auto solve = pick<T>(oktmQRBackSubst_mava_32f_L, oktmQRBackSubst_mava_64f_L);
        const OktResult status = decompose(a.objectPointers(), 0, row, element, scratch.data(), factor.objectPointers(),
                                           0, row, element, columns, rows, batch);
        return status | solve(factor.objectPointers(), 0, row, element, scratch.data(), b.objectPointers(), 0, element,
                              x.objectPointers(), 0, element, columns, rows, batch);
    }
    OktResult qrByElementPointers() const {
        const auto decompose = pick<T>(oktmQRDecomp_ma_32f_P, oktmQRDecomp_ma_64f_P);
        const auto solve = pick<T>(oktmQRBackSubst_mava_32f_P, oktmQRBackSubst_mava_64f_P);
        const OktResult status = decompose(a.elementPointers(), 0, matrix, scratch.data(), factor.elementPointers(), 0,
                                           matrix, columns, rows, batch);
        return status | solve(factor.elementPointers(), 0, matrix, scratch.data(), b.elementPointers(), 0, side,
                              x.elementPointers(), 0, row, columns, rows, batch);
    }
    OktResult qrOneByOne() const {
        const auto decompose = pick<T>(oktmQRDecomp_m_32f, oktmQRDecomp_m_64f);
        const auto solve = pick<T>(oktmQRBackSubst_mv_32f, oktmQRBackSubst_mv_64f);
        OktResult status = oktStatusOk;
        for (int i = 0; i < batch; ++i) {
            // Each iteration passes the same start of scratch, so the decomposition and solve of
            // one matrix must stay together.
            status |=
                decompose(a[i].data(), row, element, scratch.data(), factor[i].data(), row, element, columns, rows);
            status |= solve(factor[i].data(), row, element, scratch.data(), b[i].data(), element, x[i].data(), element,
                            columns, rows);
        }
        return status;
    }

    // Capturing *this by value keeps the arrays with the Contender, which then holds no pointer to
    // this object.
    Contender eigenCholesky() const {
        return loop("Eigen", [*this](int i) { x[i] = a[i].llt().solve(b[i]); });
    }
    Contender eigenQr() const {
        return loop("Eigen", [*this](int i) { x[i] = a[i].householderQr().solve(b[i]); });
    }

    // LAPACK works in place, and gets the elements as if they were in its own column-major order: no transposition.

    Contender lapackCholesky() const {
        return loop("LAPACK", [*this](int i) {
            // Both copies are needed: the call overwrites the matrix with its factor and the
            // right-hand side with the solution. As the matrix is symmetric, reading it in
            // column-major order changes nothing.
            factor[i] = a[i];
            x[i] = b[i];
            pick<T>(LAPACKE_sposv_work, LAPACKE_dposv_work)(LAPACK_COL_MAJOR, 'L', rows, 1, factor[i].data(), rows,
                                                            x[i].data(), rows);
        });
    }
    Contender lapackQr() const {
        return loop("LAPACK", [*this](int i) {
            // One reflector factor for each column, which assumes rows >= columns.
            T tau[columns], work[columns];
            factor[i] = a[i];
            scratch[i] = b[i];
            T *const f = factor[i].data(), *const y = scratch[i].data();
            // Leaves R in the upper triangle of f and the reflectors below it. The next call
            // applies the transpose of Q to y, and the last solves with R, so the order is fixed.
            // The solution ends up in the first columns elements of y, not in x. For 8x3 the
            // second stored element, row 0 column 1 for oktm, is row 1 column 0 here, so the
            // solutions differ and only the amount of work compares.
            pick<T>(LAPACKE_sgeqr2_work, LAPACKE_dgeqr2_work)(LAPACK_COL_MAJOR, rows, columns, f, rows, tau, work);
            pick<T>(LAPACKE_sormqr_work, LAPACKE_dormqr_work)(LAPACK_COL_MAJOR, 'L', 'T', rows, 1, columns, f, rows,
                                                              tau, y, rows, work, columns);
            pick<T>(LAPACKE_strtrs_work, LAPACKE_dtrtrs_work)(LAPACK_COL_MAJOR, 'U', 'N', 'N', columns, 1, f, rows, y,
                                                              rows);
        });
    }
};

// Runs both factorisations in four forms: dense batch, object pointers, element pointers and one
// call for each matrix. LAPACK joins only for the dense batch; Eigen takes part in each
// comparison.
template <class T, int N>
void defineCase(const std::string& name) {
    const Systems<T, N> s;
    compare("CholeskyDecomp_ma + BackSubst_mava", name, [=] { return s.cholesky(); },
            {s.eigenCholesky(), s.lapackCholesky()});
    compare("CholeskyDecomp_ma_L + BackSubst_mava_L", name, [=] { return s.choleskyByObjectPointers(); },
            {s.eigenCholesky()});
    compare("CholeskyDecomp_ma_P + BackSubst_mava_P", name, [=] { return s.choleskyByElementPointers(); },
            {s.eigenCholesky()});
    compare("CholeskyDecomp_m + BackSubst_mv", name, [=] { return s.choleskyOneByOne(); }, {s.eigenCholesky()});
    compare("QRDecomp_ma + BackSubst_mava", name, [=] { return s.qr(); }, {s.eigenQr(), s.lapackQr()});
    compare("QRDecomp_ma_L + BackSubst_mava_L", name, [=] { return s.qrByObjectPointers(); }, {s.eigenQr()});
    compare("QRDecomp_ma_P + BackSubst_mava_P", name, [=] { return s.qrByElementPointers(); }, {s.eigenQr()});
    compare("QRDecomp_m + BackSubst_mv", name, [=] { return s.qrOneByOne(); }, {s.eigenQr()});
}

} // namespace bench
