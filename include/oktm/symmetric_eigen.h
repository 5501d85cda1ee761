/*
 * Eigenvalues and eigenvectors of real symmetric matrices. Included by <oktm.h>; it can also be included alone.
 *
 * The method is Householder reduction to tridiagonal form, then implicitly shifted QL or QR sweeps. Both triangles of
 * src are read, and symmetry is not tested; order 2 has a closed form that ignores the element below the diagonal.
 *
 * SCALE THE DATA TO ABOUT 1. Every test uses the absolute bound eps = 2^-23 (32f) or 2^-52 (64f). The reduction
 * skips a column that is nearly reduced already, and so can drop elements as large as sqrt(eps): in 32f, 0.01 * I
 * with 3e-4 in its corners may yield 0.01 three times.
 *
 * eigenvalues  `order` for each matrix, dense, in descending order. At order 2 the one of larger magnitude comes
 *              first, which is the smaller if the trace is negative.
 * workBuffer   order * order elements, whatever count is.
 * In place     nothing may overlap.
 * Checks       null pointers, order, count, offsets, strides.
 *
 * oktStatusSingular       the product of the eigenvalues is at most eps in magnitude, as it is for 0.5 * I of order
 *                         23 in 32f. At order 2 nothing is written. From order 3 on the results are complete and
 *                         valid, but not sorted. Order 1 never fails.
 * oktStatusNoConvergence  from order 3 on: an eigenvalue needs more than 30 sweeps, as it does when NaNs spread, or
 *                         a sum of squares overflows. That matrix's results are undefined.
 */
#ifndef OKTM_SYMMETRIC_EIGEN_H
#define OKTM_SYMMETRIC_EIGEN_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The eigenvalues of matrices of `order` x `order` elements.
 */
OktResult oktmEigenValuesSym_m_32f(const float* src, int srcRowStride, int srcElementStride, float* workBuffer,
                                   float* eigenvalues, int order);
OktResult oktmEigenValuesSym_m_32f_P(const float* const* src, int srcPointerOffset, float* workBuffer,
                                     float* eigenvalues, int order);
OktResult oktmEigenValuesSym_m_64f(const double* src, int srcRowStride, int srcElementStride, double* workBuffer,
                                   double* eigenvalues, int order);
OktResult oktmEigenValuesSym_m_64f_P(const double* const* src, int srcPointerOffset, double* workBuffer,
                                     double* eigenvalues, int order);
OktResult oktmEigenValuesSym_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    float* workBuffer, float* eigenvalues, int order, int count);
OktResult oktmEigenValuesSym_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride,
                                      int srcElementStride, float* workBuffer, float* eigenvalues, int order,
                                      int count);
OktResult oktmEigenValuesSym_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride,
                                      float* workBuffer, float* eigenvalues, int order, int count);
OktResult oktmEigenValuesSym_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    double* workBuffer, double* eigenvalues, int order, int count);
OktResult oktmEigenValuesSym_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride,
                                      int srcElementStride, double* workBuffer, double* eigenvalues, int order,
                                      int count);
OktResult oktmEigenValuesSym_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride,
                                      double* workBuffer, double* eigenvalues, int order, int count);

/*
 * The eigenvalues, and orthonormal eigenvectors: column j of `eigenvectors` belongs to eigenvalue j.
 *
 * The _m_ functions sort their results even when they return oktStatusSingular, except oktmEigenValuesVectorsSym_m_32f
 * with an elementStride other than 4. The _ma_32f functions compute in double precision and round what they store.
 */
OktResult oktmEigenValuesVectorsSym_m_32f(const float* src, int srcRowStride, int srcElementStride, float* workBuffer,
                                          float* eigenvectors, int eigenvectorsRowStride, int eigenvectorsElementStride,
                                          float* eigenvalues, int order);
OktResult oktmEigenValuesVectorsSym_m_32f_P(const float* const* src, int srcPointerOffset, float* workBuffer,
                                            float* const* eigenvectors, int eigenvectorsPointerOffset,
                                            float* eigenvalues, int order);
OktResult oktmEigenValuesVectorsSym_m_64f(const double* src, int srcRowStride, int srcElementStride, double* workBuffer,
                                          double* eigenvectors, int eigenvectorsRowStride,
                                          int eigenvectorsElementStride, double* eigenvalues, int order);
OktResult oktmEigenValuesVectorsSym_m_64f_P(const double* const* src, int srcPointerOffset, double* workBuffer,
                                            double* const* eigenvectors, int eigenvectorsPointerOffset,
                                            double* eigenvalues, int order);
OktResult oktmEigenValuesVectorsSym_ma_32f(const float* src, int srcObjectStride, int srcRowStride,
                                           int srcElementStride, float* workBuffer, float* eigenvectors,
                                           int eigenvectorsObjectStride, int eigenvectorsRowStride,
                                           int eigenvectorsElementStride, float* eigenvalues, int order, int count);
OktResult oktmEigenValuesVectorsSym_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride,
                                             int srcElementStride, float* workBuffer, float* const* eigenvectors,
                                             int eigenvectorsPointerOffset, int eigenvectorsRowStride,
                                             int eigenvectorsElementStride, float* eigenvalues, int order, int count);
OktResult oktmEigenValuesVectorsSym_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride,
                                             float* workBuffer, float* const* eigenvectors,
                                             int eigenvectorsPointerOffset, int eigenvectorsObjectStride,
                                             float* eigenvalues, int order, int count);
OktResult oktmEigenValuesVectorsSym_ma_64f(const double* src, int srcObjectStride, int srcRowStride,
                                           int srcElementStride, double* workBuffer, double* eigenvectors,
                                           int eigenvectorsObjectStride, int eigenvectorsRowStride,
                                           int eigenvectorsElementStride, double* eigenvalues, int order, int count);
OktResult oktmEigenValuesVectorsSym_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride,
                                             int srcElementStride, double* workBuffer, double* const* eigenvectors,
                                             int eigenvectorsPointerOffset, int eigenvectorsRowStride,
                                             int eigenvectorsElementStride, double* eigenvalues, int order, int count);
OktResult oktmEigenValuesVectorsSym_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride,
                                             double* workBuffer, double* const* eigenvectors,
                                             int eigenvectorsPointerOffset, int eigenvectorsObjectStride,
                                             double* eigenvalues, int order, int count);

#ifdef __cplusplus
}
#endif

#endif
