// The cases of each order are instantiated in a file of their own, so that none takes long to compile.
#pragma once

#include "support/bench.h"

#include <Eigen/LU>
#include <lapacke.h>

namespace bench {

/// One call of a function on single objects for each object of the batch.
auto eachAlone(auto call) {
    // The closure owns its copy of call. Statuses are combined with |, so a failure shows in the
    // result without stopping the loop.
    return [call] {
        const auto local = call;
        OktResult statuses = oktStatusOk;
        for (int i = 0; i < batch; ++i)
            statuses |= local(i);
        return statuses;
    };
}

// LAPACK gets each row-major matrix as its column-major transpose, which costs it nothing, and a copy to work in.
template <class T, int N>
void lapackFactor(const Fixed<T, N>& a, Fixed<T, N>& factor, int* pivots) {
    // The factorisation overwrites its input, so a stays intact only through this copy. The caller
    // provides room for N pivots.
    factor = a;
    pick<T>(LAPACKE_sgetrf_work, LAPACKE_dgetrf_work)(LAPACK_COL_MAJOR, N, N, factor.data(), N, pivots);
}

// Compares solving as a whole, factorisation alone as a batch and one by one, and substitution
// alone. The suffix is appended to each title and is empty by default.
template <class T, int N>
void defineSolving(const std::string& name, const std::string& suffix = "") {
    const Array<T, N> a, factors;
    const Array<T, N, 1> b, x;
    const Array<int, N, 1> pivots;
    constexpr int matrix = a.objectStride, row = a.rowStride, element = a.elementStride, vector = b.objectStride;
    // The pivots go in without a stride: they are packed, N for each matrix.
    const auto decompose = [=] {
        return pick<T>(oktmLUDecomp_ma_32f, oktmLUDecomp_ma_64f)(a.data(), matrix, row, element, pivots.data(),
                                                                 factors.data(), matrix, row, element, N, batch);
    };
    // Depends on the factors and pivots that decompose writes, and on the same strides.
    const auto solve = [=] {
        return pick<T>(oktmLUBackSubst_mava_32f, oktmLUBackSubst_mava_64f)(factors.data(), matrix, row, element,
                                                                           pivots.data(), b.data(), vector, element,
                                                                           x.data(), vector, element, N, batch);
    };
    compare("LUDecomp_ma + BackSubst_mava" + suffix, name, [=] { return decompose() | solve(); },
            {loop("Eigen", [=](int i) { x[i] = a[i].partialPivLu().solve(b[i]); }), loop("LAPACK", [=](int i) {
                 // This step fills factors and pivots itself before it solves, so it does not
                 // depend on what another contender left in them.
                 lapackFactor<T, N>(a[i], factors[i], pivots[i].data());
                 x[i] = b[i];
                 // LAPACK has factorised the transpose of a[i], so 'T' turns it back and x[i]
                 // solves the original system. x[i] carries the right-hand side in and the
                 // solution out.
                 pick<T>(LAPACKE_sgetrs_work, LAPACKE_dgetrs_work)(LAPACK_COL_MAJOR, 'T', N, 1, factors[i].data(), N,
                                                                   pivots[i].data(), x[i].data(), N);
             })});
    const Contender lapack = loop("LAPACK", [=](int i) { lapackFactor<T, N>(a[i], factors[i], pivots[i].data()); });
    compare("LUDecomp_ma" + suffix, name, decompose, {lapack});

    compare("LUDecomp_m" + suffix, name, eachAlone([=](int i) {
                return pick<T>(oktmLUDecomp_m_32f, oktmLUDecomp_m_64f)(a[i].data(), row, element, pivots[i].data(),
                                                                       factors[i].data(), row, element, N);
            }),
            {lapack});

    const Array<T, N> one(1);
    const Array<int, N, 1> onePivots(1);
    // Must come before the next statement, which factorises the same matrix in place; Eigen would
    // otherwise start from oktm's factors instead of the matrix.
    const Eigen::PartialPivLU<Fixed<T, N>> eigenFactor(one[0]);
    pick<T>(oktmLUDecomp_m_32f, oktmLUDecomp_m_64f)(one.data(), row, element, onePivots.data(), one.data(), row,
                                                    element, N);
    // Both factors exist before the closures are made, so only the substitution is measured: one
    // factor for a whole batch of right-hand sides.
    compare("LUBackSubst_mva" + suffix, name,
            [=] {
                return pick<T>(oktmLUBackSubst_mva_32f,
                               oktmLUBackSubst_mva_64f)(one.data(), row, element, onePivots.data(), b.data(), vector,
                                                        element, x.data(), vector, element, N, batch);
            },
            {loop("Eigen", [=](int i) { x[i] = eigenFactor.solve(b[i]); })});
}

template <class T, int N>
void defineInversion(const std::string& name, const std::string& suffix = "") {
    const Array<T, N> a, inverse;
    // One buffer of N * (N + 1) elements serves the whole batch. LAPACK is told of N * N of them:
    // 36 of 42 for order 6.
    const Array<T, N + 1, N> work(1);
    constexpr int matrix = a.objectStride, row = a.rowStride, element = a.elementStride;
    // Shared by the comparisons below, which differ only in how oktm is called.
    const Contender eigen = loop("Eigen", [=](int i) { inverse[i] = a[i].inverse(); });
    compare("Invert_ma" + suffix, name,
            [=] {
                return pick<T>(oktmInvert_ma_32f, oktmInvert_ma_64f)(a.data(), matrix, row, element, work.data(),
                                                                     inverse.data(), matrix, row, element, N, batch);
            },
            {eigen, loop("LAPACK", [=](int i) {
                 int pivots[N];
                 lapackFactor<T, N>(a[i], inverse[i], pivots);
                 // Inverts in place from the factors in inverse[i]. The inverse of a transpose is
                 // the transpose of the inverse, so the elements written in column-major order
                 // read as the inverse of a[i] in row-major order.
                 pick<T>(LAPACKE_sgetri_work, LAPACKE_dgetri_work)(LAPACK_COL_MAJOR, N, inverse[i].data(), N, pivots,
                                                                   work.data(), N * N);
             })});
    // Larger orders are measured only as a batch.
    if constexpr (N <= 6)
        compare("Invert_m", name, eachAlone([=](int i) {
                    return pick<T>(oktmInvert_m_32f, oktmInvert_m_64f)(a[i].data(), row, element, work.data(),
                                                                       inverse[i].data(), row, element, N);
                }),
                {eigen});
    // The pointer layouts are limited to two orders. With if constexpr, their calls are not even
    // instantiated for the others.
    if constexpr (N == 3 || N == 6) {
        compare("Invert_ma_L", name,
                [=] {
                    return pick<T>(oktmInvert_ma_32f_L, oktmInvert_ma_64f_L)(a.objectPointers(), 0, row, element,
                                                                             work.data(), inverse.objectPointers(), 0,
                                                                             row, element, N, batch);
                },
                {eigen});
        compare("Invert_ma_P", name,
                [=] {
                    // The one stride is matrix, from an element to the same element of the next
                    // matrix.
                    return pick<T>(oktmInvert_ma_32f_P, oktmInvert_ma_64f_P)(
                        a.elementPointers(), 0, matrix, work.data(), inverse.elementPointers(), 0, matrix, N, batch);
                },
                {eigen});
    }
}

template <class T, int N>
void defineMeasures(const std::string& name, const std::string& suffix = "") {
    const Array<T, N> a;
    const Array<T, N + 1, N> work(1);
    // One element for each matrix, so result.data()[i] belongs to matrix i.
    const Array<T, 1> result;
    constexpr int matrix = a.objectStride, row = a.rowStride, element = a.elementStride;
    compare("Det_ma" + suffix, name,
            [=] {
                return pick<T>(oktmDet_ma_32f, oktmDet_ma_64f)(a.data(), matrix, row, element, N, work.data(),
                                                               result.data(), batch);
            },
            {loop("Eigen", [=](int i) { result.data()[i] = a[i].determinant(); })});
    // For a matrix, norm() is the root of the sum of all squares: rows (1, 2) and (2, 4) give the
    // root of 25, which is 5. Both Frobenius comparisons use this loop.
    const Contender eigenNorm = loop("Eigen", [=](int i) { result.data()[i] = a[i].norm(); });
    compare("FrobNorm_ma" + suffix, name,
            [=] {
                return pick<T>(oktmFrobNorm_ma_32f, oktmFrobNorm_ma_64f)(a.data(), matrix, row, element, N, N,
                                                                         result.data(), batch);
            },
            {eigenNorm});
    // Only the way to the matrices changes here; the results still go to a packed array.
    if constexpr (N == 3 || N == 6)
        compare("FrobNorm_ma_L", name,
                [=] {
                    return pick<T>(oktmFrobNorm_ma_32f_L, oktmFrobNorm_ma_64f_L)(a.objectPointers(), 0, row, element, N,
                                                                                 N, result.data(), batch);
                },
                {eigenNorm});
}

// Takes no suffix, so the titles are the same for whichever order calls it; name tells the cases
// apart.
template <class T, int N>
void defineTraceAndLength(const std::string& name) {
    const Array<T, N> a;
    const Array<T, N, 1> x;
    const Array<T, 1> result;
    compare("Trace_ma", name,
            [=] {
                return pick<T>(oktmTrace_ma_32f, oktmTrace_ma_64f)(a.data(), a.objectStride, a.rowStride,
                                                                   a.elementStride, N, result.data(), batch);
            },
            {loop("Eigen", [=](int i) { result.data()[i] = a[i].trace(); })});
    compare("L2Norm_va", name,
            [=] {
                // The order N comes after the result here, but before it in the trace call. For a
                // vector, norm() is the Euclidean length: (3, 4) gives 5.
                return pick<T>(oktmL2Norm_va_32f, oktmL2Norm_va_64f)(x.data(), x.objectStride, x.elementStride,
                                                                     result.data(), N, batch);
            },
            {loop("Eigen", [=](int i) { result.data()[i] = x[i].norm(); })});
}

// Uses the empty default suffix for each group. The groups create their own arrays, so none relies
// on the results of another.
template <class T, int N>
void defineCase(const std::string& name) {
    defineSolving<T, N>(name);
    defineInversion<T, N>(name);
    defineMeasures<T, N>(name);
    defineTraceAndLength<T, N>(name);
}

} // namespace bench
