/* Square and least-squares systems by Householder reflections. Included by <oktm.h>; it can also be included alone. */
#ifndef OKTM_QR_H
#define OKTM_QR_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Factorises src = Q * R without pivoting, for matrices of `height` rows and `width` columns.
 *
 * dst receives R on and above the diagonal. Q is the product H(0) * H(1) * ... of one reflection for each column but
 * the last of a square matrix: H(j) = I - 2 v v^T / (v^T v), where v is 0 above row j, 1 in row j, and below it what
 * dst holds in column j. R(j, j) is negative if the element that it replaces was positive, and positive otherwise.
 * From height 17 on, the last bits can depend on the address of the scratch modulo 32.
 * workBuffer: `height` elements. In place: dst may be src.
 *
 * oktStatusSizeMismatch, checked last: width > height.
 * oktStatusZeroDivisor: the squares of a column, from the diagonal down, sum to less than 2^-23 (32f) or 2^-52 (64f).
 * The threshold is absolute, so scale the data to about 1. dst then holds src as the reflections before that column
 * have left it. A NaN passes, and the last column of a square matrix is not tested: R may be singular.
 */
OktResult oktmQRDecomp_m_32f(const float* src, int srcRowStride, int srcElementStride, float* workBuffer, float* dst,
                             int dstRowStride, int dstElementStride, int width, int height);
OktResult oktmQRDecomp_m_32f_P(const float* const* src, int srcPointerOffset, float* workBuffer, float* const* dst,
                               int dstPointerOffset, int width, int height);
OktResult oktmQRDecomp_m_64f(const double* src, int srcRowStride, int srcElementStride, double* workBuffer, double* dst,
                             int dstRowStride, int dstElementStride, int width, int height);
OktResult oktmQRDecomp_m_64f_P(const double* const* src, int srcPointerOffset, double* workBuffer, double* const* dst,
                               int dstPointerOffset, int width, int height);
OktResult oktmQRDecomp_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                              float* workBuffer, float* dst, int dstObjectStride, int dstRowStride,
                              int dstElementStride, int width, int height, int count);
OktResult oktmQRDecomp_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                float* workBuffer, float* const* dst, int dstPointerOffset, int dstRowStride,
                                int dstElementStride, int width, int height, int count);
OktResult oktmQRDecomp_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float* workBuffer,
                                float* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                                int count);
OktResult oktmQRDecomp_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                              double* workBuffer, double* dst, int dstObjectStride, int dstRowStride,
                              int dstElementStride, int width, int height, int count);
OktResult oktmQRDecomp_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                double* workBuffer, double* const* dst, int dstPointerOffset, int dstRowStride,
                                int dstElementStride, int width, int height, int count);
OktResult oktmQRDecomp_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double* workBuffer,
                                double* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                                int count);

/*
 * Finds the dst of `width` elements that minimises |A * dst - src2|, where src1 is the factor of A from oktmQRDecomp
 * and src2 has `height` elements. For a square A that is the solution of A * dst = src2.
 *
 * No value is tested: a zero on the diagonal of R gives infinities or NaNs with oktStatusOk.
 * In long sums the last bits can depend on the addresses of dst, its _P table and the scratch, modulo 32.
 * workBuffer: `height` elements; square orders 3 to 6 do not touch it, but it must not be null.
 * In place: dst may be src2, whose elements from `width` on are kept.
 *
 * oktStatusSizeMismatch, checked last: width > height.
 */
OktResult oktmQRBackSubst_mv_32f(const float* src1, int src1RowStride, int src1ElementStride, float* workBuffer,
                                 const float* src2, int src2ElementStride, float* dst, int dstElementStride, int width,
                                 int height);
OktResult oktmQRBackSubst_mv_32f_P(const float* const* src1, int src1PointerOffset, float* workBuffer,
                                   const float* const* src2, int src2PointerOffset, float* const* dst,
                                   int dstPointerOffset, int width, int height);
OktResult oktmQRBackSubst_mv_64f(const double* src1, int src1RowStride, int src1ElementStride, double* workBuffer,
                                 const double* src2, int src2ElementStride, double* dst, int dstElementStride,
                                 int width, int height);
OktResult oktmQRBackSubst_mv_64f_P(const double* const* src1, int src1PointerOffset, double* workBuffer,
                                   const double* const* src2, int src2PointerOffset, double* const* dst,
                                   int dstPointerOffset, int width, int height);
OktResult oktmQRBackSubst_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, float* workBuffer,
                                  const float* src2, int src2ObjectStride, int src2ElementStride, float* dst,
                                  int dstObjectStride, int dstElementStride, int width, int height, int count);
OktResult oktmQRBackSubst_mva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, float* workBuffer,
                                    const float* const* src2, int src2PointerOffset, int src2ElementStride,
                                    float* const* dst, int dstPointerOffset, int dstElementStride, int width,
                                    int height, int count);
OktResult oktmQRBackSubst_mva_32f_P(const float* const* src1, int src1PointerOffset, float* workBuffer,
                                    const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                                    float* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                                    int count);
OktResult oktmQRBackSubst_mva_64f(const double* src1, int src1RowStride, int src1ElementStride, double* workBuffer,
                                  const double* src2, int src2ObjectStride, int src2ElementStride, double* dst,
                                  int dstObjectStride, int dstElementStride, int width, int height, int count);
OktResult oktmQRBackSubst_mva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, double* workBuffer,
                                    const double* const* src2, int src2PointerOffset, int src2ElementStride,
                                    double* const* dst, int dstPointerOffset, int dstElementStride, int width,
                                    int height, int count);
OktResult oktmQRBackSubst_mva_64f_P(const double* const* src1, int src1PointerOffset, double* workBuffer,
                                    const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                                    double* const* dst, int dstPointerOffset, int dstObjectStride, int width,
                                    int height, int count);
OktResult oktmQRBackSubst_mava_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                   float* workBuffer, const float* src2, int src2ObjectStride, int src2ElementStride,
                                   float* dst, int dstObjectStride, int dstElementStride, int width, int height,
                                   int count);
OktResult oktmQRBackSubst_mava_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride,
                                     int src1ElementStride, float* workBuffer, const float* const* src2,
                                     int src2PointerOffset, int src2ElementStride, float* const* dst,
                                     int dstPointerOffset, int dstElementStride, int width, int height, int count);
OktResult oktmQRBackSubst_mava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                                     float* workBuffer, const float* const* src2, int src2PointerOffset,
                                     int src2ObjectStride, float* const* dst, int dstPointerOffset, int dstObjectStride,
                                     int width, int height, int count);
OktResult oktmQRBackSubst_mava_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                   double* workBuffer, const double* src2, int src2ObjectStride, int src2ElementStride,
                                   double* dst, int dstObjectStride, int dstElementStride, int width, int height,
                                   int count);
OktResult oktmQRBackSubst_mava_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride,
                                     int src1ElementStride, double* workBuffer, const double* const* src2,
                                     int src2PointerOffset, int src2ElementStride, double* const* dst,
                                     int dstPointerOffset, int dstElementStride, int width, int height, int count);
OktResult oktmQRBackSubst_mava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                                     double* workBuffer, const double* const* src2, int src2PointerOffset,
                                     int src2ObjectStride, double* const* dst, int dstPointerOffset,
                                     int dstObjectStride, int width, int height, int count);

#ifdef __cplusplus
}
#endif

#endif
