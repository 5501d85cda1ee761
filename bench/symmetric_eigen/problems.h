// The cases of each order are instantiated in a file of their own, so that none takes long to compile.
#pragma once

#include "support/bench.h"

#include <Eigen/Eigenvalues>
#include <lapacke.h>

namespace bench {

// The input, output and work memory of one order, with a method for each way to solve the batch. A
// copy duplicates only the array pointers, so closures hold a copy and all of them work on the
// same elements.
template <class T, int N>
struct Problems {
    Array<T, N> a, vectors, scratch;
    Array<T, N, 1> values;

    // Adding the transpose makes each matrix symmetric. The sum is evaluated into a temporary
    // first, because the transpose would otherwise read elements that the assignment has already
    // replaced.
    Problems() {
        for (int i = 0; i < batch; ++i)
            a[i] = (a[i] + a[i].transpose()).eval();
    }

    // In bytes: for double and N = 5 these are 8, 40 and 200.
    static constexpr int element = sizeof(T), row = N * element, matrix = N * row;

    OktResult eigenpairs() const {
        const auto solve = pick<T>(oktmEigenValuesVectorsSym_ma_32f, oktmEigenValuesVectorsSym_ma_64f);
        return solve(a.data(), matrix, row, element, scratch.data(), vectors.data(), matrix, row, element,
                     values.data(), N, batch);
    }
    OktResult eigenpairsByObjectPointers() const {
        const auto solve = pick<T>(oktmEigenValuesVectorsSym_ma_32f_L, oktmEigenValuesVectorsSym_ma_64f_L);
        return solve(a.objectPointers(), 0, row, element, scratch.data(), vectors.objectPointers(), 0, row, element,
                     values.data(), N, batch);
    }
    OktResult eigenpairsByElementPointers() const {
        const auto solve = pick<T>(oktmEigenValuesVectorsSym_ma_32f_P, oktmEigenValuesVectorsSym_ma_64f_P);
        return solve(a.elementPointers(), 0, matrix, scratch.data(), vectors.elementPointers(), 0, matrix,
                     values.data(), N, batch);
    }
    OktResult eigenpairsOneByOne() const {
        const auto solve = pick<T>(oktmEigenValuesVectorsSym_m_32f, oktmEigenValuesVectorsSym_m_64f);
        OktResult status = oktStatusOk;
        // Each call gets the same scratch start, as the solves follow one another. The statuses
        // are merged, so one failure is enough to make the result differ from oktStatusOk.
        for (int i = 0; i < batch; ++i)
            status |=
                solve(a[i].data(), row, element, scratch.data(), vectors[i].data(), row, element, values[i].data(), N);
        return status;
    }
    OktResult eigenvalues() const {
        const auto solve = pick<T>(oktmEigenValuesSym_ma_32f, oktmEigenValuesSym_ma_64f);
        return solve(a.data(), matrix, row, element, scratch.data(), values.data(), N, batch);
    }

    /// Eigen's iterative solver, in the column-major order that suits it best.
    Contender eigen(int options) const {
        using Square = Eigen::Matrix<T, N, N>;
        // Capturing a copy of the object, not its address, lets the contender outlive the local
        // object it was made from. Reading row-major input as column-major changes nothing, since
        // the matrices are symmetric.
        return loop("Eigen", [*this, options](int i) {
            const Eigen::SelfAdjointEigenSolver<Square> solver(Eigen::Map<const Square>(a[i].data()), options);
            values[i] = solver.eigenvalues();
            if (options == Eigen::ComputeEigenvectors)
                Eigen::Map<Square>(vectors[i].data()) = solver.eigenvectors();
        });
    }
    Contender lapack() const {
        return loop("LAPACK", [*this](int i) {
            // LAPACK replaces its input with the eigenvectors, so it works on a copy and leaves
            // `a` intact for the next run.
            vectors[i] = a[i];
            // This variant takes its workspace from the caller, which keeps allocation out of the
            // loop; 3 * N elements cover the required 3 * N - 1.
            pick<T>(LAPACKE_ssyev_work, LAPACKE_dsyev_work)(LAPACK_COL_MAJOR, 'V', 'L', N, vectors[i].data(), N,
                                                            values[i].data(), scratch.data(), 3 * N);
        });
    }
};

template <class T, int N>
void defineCase(const std::string& name) {
    const Problems<T, N> p;
    // One contender serves the four comparisons that want vectors; the last one needs a peer that
    // computes only values.
    const Contender eigen = p.eigen(Eigen::ComputeEigenvectors);
    compare("EigenValuesVectorsSym_ma", name, [=] { return p.eigenpairs(); }, {eigen, p.lapack()});
    compare("EigenValuesVectorsSym_ma_L", name, [=] { return p.eigenpairsByObjectPointers(); }, {eigen});
    compare("EigenValuesVectorsSym_ma_P", name, [=] { return p.eigenpairsByElementPointers(); }, {eigen});
    compare("EigenValuesVectorsSym_m", name, [=] { return p.eigenpairsOneByOne(); }, {eigen});
    compare("EigenValuesSym_ma", name, [=] { return p.eigenvalues(); }, {p.eigen(Eigen::EigenvaluesOnly)});
}

} // namespace bench
