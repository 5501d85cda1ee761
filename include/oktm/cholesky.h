/* Symmetric positive-definite systems. Included by <oktm.h>; it can also be included alone. */
#ifndef OKTM_CHOLESKY_H
#define OKTM_CHOLESKY_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Factorises src = L * L^T, for matrices of `order` x `order` elements.
 *
 * dst receives L below the diagonal and the RECIPROCALS 1/L(i, i) on it. In 32f these come from the processor's
 * estimate and one Newton step: they are good to about 22 bits, and their last bits depend on the processor model.
 * For _P from order 9 on, the last bits can also depend on the address of the dst table modulo 32.
 * The upper triangles of src and dst are neither read nor written, and their _P table entries may be null.
 * In place: dst may be src.
 *
 * oktStatusNotPositiveDefinite: a pivot L(i, i)^2 is at or below an absolute threshold. A NaN passes. The threshold is
 *   2^-23  for _P at order 3, in 64f too;
 *   2^-52  for oktmCholeskyDecomp_ma_64f with an elementStride other than 8, at orders other than 3, 4 and 5;
 *   0      everywhere else.
 * dst then holds the rows before i, and row i up to its diagonal. _P at orders 3 to 6 writes nothing of row i, and
 * if i is 1, nothing at all except at order 4.
 */
OktResult oktmCholeskyDecomp_m_32f(const float* src, int srcRowStride, int srcElementStride, float* dst,
                                   int dstRowStride, int dstElementStride, int order);
OktResult oktmCholeskyDecomp_m_32f_P(const float* const* src, int srcPointerOffset, float* const* dst,
                                     int dstPointerOffset, int order);
OktResult oktmCholeskyDecomp_m_64f(const double* src, int srcRowStride, int srcElementStride, double* dst,
                                   int dstRowStride, int dstElementStride, int order);
OktResult oktmCholeskyDecomp_m_64f_P(const double* const* src, int srcPointerOffset, double* const* dst,
                                     int dstPointerOffset, int order);
OktResult oktmCholeskyDecomp_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int order,
                                    int count);
OktResult oktmCholeskyDecomp_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride,
                                      int srcElementStride, float* const* dst, int dstPointerOffset, int dstRowStride,
                                      int dstElementStride, int order, int count);
OktResult oktmCholeskyDecomp_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride,
                                      float* const* dst, int dstPointerOffset, int dstObjectStride, int order,
                                      int count);
OktResult oktmCholeskyDecomp_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int order,
                                    int count);
OktResult oktmCholeskyDecomp_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride,
                                      int srcElementStride, double* const* dst, int dstPointerOffset, int dstRowStride,
                                      int dstElementStride, int order, int count);
OktResult oktmCholeskyDecomp_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride,
                                      double* const* dst, int dstPointerOffset, int dstObjectStride, int order,
                                      int count);

/*
 * Solves A * dst = src2, where src1 is the factor of A from oktmCholeskyDecomp and the vectors have `order` elements.
 *
 * The upper triangle of src1 is not read. No value is tested: infinities and NaNs pass into dst with oktStatusOk.
 * From order 9 on, the last bits can depend on the address of dst, or of its _P table, modulo 32.
 * In place: dst may be src2.
 * The _mva_ _L functions check in the order null pointers, strides, offsets, order, count.
 */
OktResult oktmCholeskyBackSubst_mv_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                                       int src2ElementStride, float* dst, int dstElementStride, int order);
OktResult oktmCholeskyBackSubst_mv_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                                         int src2PointerOffset, float* const* dst, int dstPointerOffset, int order);
OktResult oktmCholeskyBackSubst_mv_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                                       int src2ElementStride, double* dst, int dstElementStride, int order);
OktResult oktmCholeskyBackSubst_mv_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                                         int src2PointerOffset, double* const* dst, int dstPointerOffset, int order);
OktResult oktmCholeskyBackSubst_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                                        int src2ObjectStride, int src2ElementStride, float* dst, int dstObjectStride,
                                        int dstElementStride, int order, int count);
OktResult oktmCholeskyBackSubst_mva_32f_L(const float* src1, int src1RowStride, int src1ElementStride,
                                          const float* const* src2, int src2PointerOffset, int src2ElementStride,
                                          float* const* dst, int dstPointerOffset, int dstElementStride, int order,
                                          int count);
OktResult oktmCholeskyBackSubst_mva_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                                          int src2PointerOffset, int src2ObjectStride, float* const* dst,
                                          int dstPointerOffset, int dstObjectStride, int order, int count);
OktResult oktmCholeskyBackSubst_mva_64f(const double* src1, int src1RowStride, int src1ElementStride,
                                        const double* src2, int src2ObjectStride, int src2ElementStride, double* dst,
                                        int dstObjectStride, int dstElementStride, int order, int count);
OktResult oktmCholeskyBackSubst_mva_64f_L(const double* src1, int src1RowStride, int src1ElementStride,
                                          const double* const* src2, int src2PointerOffset, int src2ElementStride,
                                          double* const* dst, int dstPointerOffset, int dstElementStride, int order,
                                          int count);
OktResult oktmCholeskyBackSubst_mva_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                                          int src2PointerOffset, int src2ObjectStride, double* const* dst,
                                          int dstPointerOffset, int dstObjectStride, int order, int count);
OktResult oktmCholeskyBackSubst_mava_32f(const float* src1, int src1ObjectStride, int src1RowStride,
                                         int src1ElementStride, const float* src2, int src2ObjectStride,
                                         int src2ElementStride, float* dst, int dstObjectStride, int dstElementStride,
                                         int order, int count);
OktResult oktmCholeskyBackSubst_mava_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride,
                                           int src1ElementStride, const float* const* src2, int src2PointerOffset,
                                           int src2ElementStride, float* const* dst, int dstPointerOffset,
                                           int dstElementStride, int order, int count);
OktResult oktmCholeskyBackSubst_mava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                                           const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                                           float* const* dst, int dstPointerOffset, int dstObjectStride, int order,
                                           int count);
OktResult oktmCholeskyBackSubst_mava_64f(const double* src1, int src1ObjectStride, int src1RowStride,
                                         int src1ElementStride, const double* src2, int src2ObjectStride,
                                         int src2ElementStride, double* dst, int dstObjectStride, int dstElementStride,
                                         int order, int count);
OktResult oktmCholeskyBackSubst_mava_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride,
                                           int src1ElementStride, const double* const* src2, int src2PointerOffset,
                                           int src2ElementStride, double* const* dst, int dstPointerOffset,
                                           int dstElementStride, int order, int count);
OktResult oktmCholeskyBackSubst_mava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                                           const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                                           double* const* dst, int dstPointerOffset, int dstObjectStride, int order,
                                           int count);

#ifdef __cplusplus
}
#endif

#endif
