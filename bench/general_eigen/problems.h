// The cases of each order are instantiated in a file of their own, so that none takes long to compile.
#pragma once

#include "support/bench.h"

#include <Eigen/Eigenvalues>
#include <lapacke.h>

namespace bench {

/// A batch of random matrices and room for all results.
template <class T, int N>
struct Problems {
    Array<T, N> a, right, left;
    Array<T, N, 1> re, im;
    std::shared_ptr<T> work = randomElements<T>(workSize);

    /// Enough for oktm, and for LAPACK's blocked code.
    static constexpr int workSize = N * (3 * N + 130);
    static constexpr int object = Array<T, N>::objectStride, row = Array<T, N>::rowStride, element = sizeof(T);
};

/// Eigen's vectors are taken in its real form, as oktm gives them, and are not normalised.
template <bool withVectors, class T, int N>
Contender eigenLoop(const Problems<T, N>& p) {
    return loop("Eigen", [p](int i) {
        const Eigen::EigenSolver<Eigen::Matrix<T, N, N>> solver(p.a[i].transpose(), withVectors);
        p.re[i] = solver.eigenvalues().real();
        p.im[i] = solver.eigenvalues().imag();
        if constexpr (withVectors)
            p.right[i] = solver.pseudoEigenvectors();
    });
}

template <class T, int N>
Contender lapackLoop(const Problems<T, N>& p, char leftJob, char rightJob) {
    return loop("LAPACK", [=](int i) {
        Fixed<T, N> copy = p.a[i];
        pick<T>(LAPACKE_sgeev_work, LAPACKE_dgeev_work)(LAPACK_COL_MAJOR, leftJob, rightJob, N, copy.data(), N,
                                                        p.re[i].data(), p.im[i].data(), p.left[i].data(), N,
                                                        p.right[i].data(), N, p.work.get(), p.workSize);
    });
}

template <class T, int N>
auto values(const Problems<T, N>& p) {
    return [p] {
        return pick<T>(oktmEigenValues_ma_32f, oktmEigenValues_ma_64f)(
            p.a.data(), p.object, p.row, p.element, p.re.data(), p.im.data(), N, batch, p.work.get());
    };
}

template <class T, int N>
auto rightVectors(const Problems<T, N>& p) {
    return [p] {
        return pick<T>(oktmEigenValuesVectorsRight_ma_32f, oktmEigenValuesVectorsRight_ma_64f)(
            p.a.data(), p.object, p.row, p.element, p.right.data(), p.object, p.row, p.element, p.re.data(),
            p.im.data(), N, batch, p.work.get());
    };
}

template <class T, int N>
auto bothVectors(const Problems<T, N>& p) {
    return [p] {
        return pick<T>(oktmEigenValuesVectors_ma_32f, oktmEigenValuesVectors_ma_64f)(
            p.a.data(), p.object, p.row, p.element, p.right.data(), p.object, p.row, p.element, p.left.data(), p.object,
            p.row, p.element, p.re.data(), p.im.data(), N, batch, p.work.get());
    };
}

template <class T, int N>
void defineCase(const std::string& name) {
    const Problems<T, N> p;
    compare("EigenValues_ma", name, values(p), {eigenLoop<false>(p), lapackLoop(p, 'N', 'N')});
    compare("EigenValuesVectorsRight_ma", name, rightVectors(p), {eigenLoop<true>(p), lapackLoop(p, 'N', 'V')});
    compare("EigenValuesVectors_ma", name, bothVectors(p), {lapackLoop(p, 'V', 'V')});
}

} // namespace bench
