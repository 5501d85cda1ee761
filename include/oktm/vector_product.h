/*
 * Products with vectors: matrix by vector, gaxpy, dot and cross. Included by <oktm.h>; it can also be included alone.
 *
 * These functions need no scratch memory and return only argument errors, in the usual order unless noted.
 *
 * Rounding. Every product and sum is rounded to the element type, in an order that is fixed for each function and
 * size, so the same call on the same data gives the same bits. The order differs between functions, and between
 * contiguous calls (every element stride is the element size) and the rest. Where noted it also depends on addresses
 * and on an object's place in its slice, and thereby on the number of threads. A sum of nothing but -0 is -0 for a
 * square matrix or a vector of size 3 to 6, and +0 otherwise.
 */
#ifndef OKTM_VECTOR_PRODUCT_H
#define OKTM_VECTOR_PRODUCT_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * dst = src1 * src2 (m), or transpose(src1) * src2 (t). src1 is stored as height1 rows of width1 elements.
 *   m  length2 must be width1;  dst has height1 elements.
 *   t  length2 must be height1; dst has width1 elements.
 * In place: dst may be src2 if the matrix is square of order 3 to 6. A contiguous call with at most 8 results allows
 * any overlap.
 * Rounding: contiguous sums of 16 or more terms can depend on the address of src2 modulo 32.
 */
OktResult oktmMul_mv_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const float* src2, int src2ElementStride, int length2, float* dst, int dstElementStride);
OktResult oktmMul_mv_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                           const float* const* src2, int src2PointerOffset, int length2, float* const* dst,
                           int dstPointerOffset);
OktResult oktmMul_mv_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const double* src2, int src2ElementStride, int length2, double* dst, int dstElementStride);
OktResult oktmMul_mv_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                           const double* const* src2, int src2PointerOffset, int length2, double* const* dst,
                           int dstPointerOffset);
OktResult oktmMul_tv_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const float* src2, int src2ElementStride, int length2, float* dst, int dstElementStride);
OktResult oktmMul_tv_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                           const float* const* src2, int src2PointerOffset, int length2, float* const* dst,
                           int dstPointerOffset);
OktResult oktmMul_tv_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const double* src2, int src2ElementStride, int length2, double* dst, int dstElementStride);
OktResult oktmMul_tv_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                           const double* const* src2, int src2PointerOffset, int length2, double* const* dst,
                           int dstPointerOffset);

/*
 * dst[i] = src1 * src2[i] (mva), or transpose(src1) * src2[i] (tva). Shapes as for mv and tv.
 * In place, for a square matrix of order 3 to 6: dst may be src2, and in a contiguous oktmMul_mva_32f or
 * oktmMul_tva_32f that runs on one thread it may overlap the matrix.
 * Rounding of contiguous calls: at other sizes it depends on the address of src2[i] modulo 32 and, except in
 * oktmMul_mva_32f, on whether i is the first or the second of a pair in its slice, or left over. At order 4,
 * oktmMul_mva_32f has another order for src2 and dst whose vectors all lie on 16-byte boundaries. The contiguous
 * mva_32f_L, tva_32f_L and tva_64f_L start every sum from +0.
 */
OktResult oktmMul_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const float* src2, int src2ObjectStride, int src2ElementStride, int length2, float* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_mva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_mva_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_mva_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const double* src2, int src2ObjectStride, int src2ElementStride, int length2, double* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_mva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_mva_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_tva_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const float* src2, int src2ObjectStride, int src2ElementStride, int length2, float* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_tva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_tva_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_tva_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const double* src2, int src2ObjectStride, int src2ElementStride, int length2, double* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_tva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_tva_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);

/*
 * dst[i] = src1[i] * src2 (mav), or transpose(src1[i]) * src2 (tav). Shapes as for mv and tv.
 * In place: not supported.
 * Rounding of contiguous calls, unless the matrices are square of order 3 to 6: it depends on the address of src2
 * modulo 32, and on whether i is the first or the second of a pair in its slice, or left over.
 */
OktResult oktmMul_mav_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride, int width1,
                          int height1, const float* src2, int src2ElementStride, int length2, float* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_mav_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const float* src2, int src2ElementStride, int length2,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_mav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const float* const* src2, int src2PointerOffset, int length2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_mav_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          int width1, int height1, const double* src2, int src2ElementStride, int length2, double* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_mav_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const double* src2, int src2ElementStride, int length2,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_mav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const double* const* src2, int src2PointerOffset, int length2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_tav_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride, int width1,
                          int height1, const float* src2, int src2ElementStride, int length2, float* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_tav_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const float* src2, int src2ElementStride, int length2,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_tav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const float* const* src2, int src2PointerOffset, int length2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_tav_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          int width1, int height1, const double* src2, int src2ElementStride, int length2, double* dst,
                          int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_tav_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const double* src2, int src2ElementStride, int length2,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmMul_tav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const double* const* src2, int src2PointerOffset, int length2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);

/*
 * dst[i] = src1[i] * src2[i] (mava), or transpose(src1[i]) * src2[i] (tava). Shapes as for mv and tv.
 * In place: dst may be src2 if the matrices are square of order 3 to 6.
 * Rounding: as for mav and tav, but only a left-over object depends on its address. The contiguous tava_64f_L starts
 * every sum from +0.
 */
OktResult oktmMul_mava_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const float* src2, int src2ObjectStride, int src2ElementStride,
                           int length2, float* dst, int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_mava_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const float* const* src2, int src2PointerOffset,
                             int src2ElementStride, int length2, float* const* dst, int dstPointerOffset,
                             int dstElementStride, int count);
OktResult oktmMul_mava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int length2, float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_mava_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const double* src2, int src2ObjectStride, int src2ElementStride,
                           int length2, double* dst, int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_mava_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const double* const* src2, int src2PointerOffset,
                             int src2ElementStride, int length2, double* const* dst, int dstPointerOffset,
                             int dstElementStride, int count);
OktResult oktmMul_mava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int length2, double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_tava_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const float* src2, int src2ObjectStride, int src2ElementStride,
                           int length2, float* dst, int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_tava_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const float* const* src2, int src2PointerOffset,
                             int src2ElementStride, int length2, float* const* dst, int dstPointerOffset,
                             int dstElementStride, int count);
OktResult oktmMul_tava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int length2, float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_tava_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const double* src2, int src2ObjectStride, int src2ElementStride,
                           int length2, double* dst, int dstObjectStride, int dstElementStride, int count);
OktResult oktmMul_tava_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const double* const* src2, int src2PointerOffset,
                             int src2ElementStride, int length2, double* const* dst, int dstPointerOffset,
                             int dstElementStride, int count);
OktResult oktmMul_tava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int length2, double* const* dst, int dstPointerOffset, int dstObjectStride, int count);

/*
 * dst = src1 * src2 + src3. src1 has height1 rows of width1 elements; length2 must be width1 and length3 height1, which
 * is also the length of dst.
 *   mv    one vector.
 *   mva   dst[i] = src1 * src2[i] + src3[i].
 *   mvav  dst[i] = src1 * src2[i] + src3.
 * In place: in mv and mva, dst may be src3 at every size. If the matrix is square of order 3 to 6, dst may be src2, and
 * in an mvav call that runs on one thread one of its vectors may be src3.
 * Rounding: not always that of oktmMul followed by oktmAdd. At orders 4 to 6 the contiguous oktmGaxpy_mvav_32f has
 * another order for a slice of at least 12 objects whose src2 and dst all lie on 16-byte boundaries.
 */
OktResult oktmGaxpy_mv_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                           const float* src2, int src2ElementStride, int length2, const float* src3,
                           int src3ElementStride, int length3, float* dst, int dstElementStride);
OktResult oktmGaxpy_mv_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                             const float* const* src2, int src2PointerOffset, int length2, const float* const* src3,
                             int src3PointerOffset, int length3, float* const* dst, int dstPointerOffset);
OktResult oktmGaxpy_mv_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                           const double* src2, int src2ElementStride, int length2, const double* src3,
                           int src3ElementStride, int length3, double* dst, int dstElementStride);
OktResult oktmGaxpy_mv_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                             const double* const* src2, int src2PointerOffset, int length2, const double* const* src3,
                             int src3PointerOffset, int length3, double* const* dst, int dstPointerOffset);
OktResult oktmGaxpy_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const float* src2, int src2ObjectStride, int src2ElementStride, int length2,
                            const float* src3, int src3ObjectStride, int src3ElementStride, int length3, float* dst,
                            int dstObjectStride, int dstElementStride, int count);
OktResult oktmGaxpy_mva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                              const float* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                              const float* const* src3, int src3PointerOffset, int src3ElementStride, int length3,
                              float* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmGaxpy_mva_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                              const float* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                              const float* const* src3, int src3PointerOffset, int src3ObjectStride, int length3,
                              float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmGaxpy_mva_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const double* src2, int src2ObjectStride, int src2ElementStride, int length2,
                            const double* src3, int src3ObjectStride, int src3ElementStride, int length3, double* dst,
                            int dstObjectStride, int dstElementStride, int count);
OktResult oktmGaxpy_mva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                              const double* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                              const double* const* src3, int src3PointerOffset, int src3ElementStride, int length3,
                              double* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmGaxpy_mva_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                              const double* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                              const double* const* src3, int src3PointerOffset, int src3ObjectStride, int length3,
                              double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmGaxpy_mvav_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                             const float* src2, int src2ObjectStride, int src2ElementStride, int length2,
                             const float* src3, int src3ElementStride, int length3, float* dst, int dstObjectStride,
                             int dstElementStride, int count);
OktResult oktmGaxpy_mvav_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                               const float* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                               const float* src3, int src3ElementStride, int length3, float* const* dst,
                               int dstPointerOffset, int dstElementStride, int count);
OktResult oktmGaxpy_mvav_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                               const float* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                               const float* const* src3, int src3PointerOffset, int length3, float* const* dst,
                               int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmGaxpy_mvav_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                             const double* src2, int src2ObjectStride, int src2ElementStride, int length2,
                             const double* src3, int src3ElementStride, int length3, double* dst, int dstObjectStride,
                             int dstElementStride, int count);
OktResult oktmGaxpy_mvav_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                               const double* const* src2, int src2PointerOffset, int src2ElementStride, int length2,
                               const double* src3, int src3ElementStride, int length3, double* const* dst,
                               int dstPointerOffset, int dstElementStride, int count);
OktResult oktmGaxpy_mvav_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                               const double* const* src2, int src2PointerOffset, int src2ObjectStride, int length2,
                               const double* const* src3, int src3PointerOffset, int length3, double* const* dst,
                               int dstPointerOffset, int dstObjectStride, int count);

/*
 * dst[i] = the sum over k < length of src1[i][k] * src2[i][k]. dst is a dense array of `count` scalars, or one scalar.
 * In place: not supported.
 * Rounding: long sums can depend on the address modulo 32 of a contiguous src2, or in the _P layout of its table. At
 * lengths 3 and 6 the contiguous oktmDotProduct_vava_32f has another order for a slice of at least 5 objects whose
 * vectors and first result all lie on 16-byte boundaries.
 */
OktResult oktmDotProduct_vv_32f(const float* src1, int src1ElementStride, const float* src2, int src2ElementStride,
                                float* dst, int length);
OktResult oktmDotProduct_vv_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                                  int src2PointerOffset, float* dst, int length);
OktResult oktmDotProduct_vv_64f(const double* src1, int src1ElementStride, const double* src2, int src2ElementStride,
                                double* dst, int length);
OktResult oktmDotProduct_vv_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                                  int src2PointerOffset, double* dst, int length);
OktResult oktmDotProduct_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                                 int src2ElementStride, float* dst, int length, int count);
OktResult oktmDotProduct_vav_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                                   const float* src2, int src2ElementStride, float* dst, int length, int count);
OktResult oktmDotProduct_vav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                                   const float* const* src2, int src2PointerOffset, float* dst, int length, int count);
OktResult oktmDotProduct_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                                 int src2ElementStride, double* dst, int length, int count);
OktResult oktmDotProduct_vav_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                                   const double* src2, int src2ElementStride, double* dst, int length, int count);
OktResult oktmDotProduct_vav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                                   const double* const* src2, int src2PointerOffset, double* dst, int length,
                                   int count);
OktResult oktmDotProduct_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                                  int src2ObjectStride, int src2ElementStride, float* dst, int length, int count);
OktResult oktmDotProduct_vava_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                                    const float* const* src2, int src2PointerOffset, int src2ElementStride, float* dst,
                                    int length, int count);
OktResult oktmDotProduct_vava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                                    const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* dst,
                                    int length, int count);
OktResult oktmDotProduct_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                                  int src2ObjectStride, int src2ElementStride, double* dst, int length, int count);
OktResult oktmDotProduct_vava_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                                    const double* const* src2, int src2PointerOffset, int src2ElementStride,
                                    double* dst, int length, int count);
OktResult oktmDotProduct_vava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                                    const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* dst,
                                    int length, int count);

/*
 * dst = src1 x src2, for vectors of three elements. Every layout gives the same bits.
 * In place: dst may be either source. A single source beside an array is read once for each slice.
 * Check order: the vav functions test count last, and vav_P between the strides and the offsets.
 */
OktResult oktmCrossProduct_vv_32f(const float* src1, int src1ElementStride, const float* src2, int src2ElementStride,
                                  float* dst, int dstElementStride);
OktResult oktmCrossProduct_vv_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                                    int src2PointerOffset, float* const* dst, int dstPointerOffset);
OktResult oktmCrossProduct_vv_64f(const double* src1, int src1ElementStride, const double* src2, int src2ElementStride,
                                  double* dst, int dstElementStride);
OktResult oktmCrossProduct_vv_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                                    int src2PointerOffset, double* const* dst, int dstPointerOffset);
OktResult oktmCrossProduct_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                                   int src2ElementStride, float* dst, int dstObjectStride, int dstElementStride,
                                   int count);
OktResult oktmCrossProduct_vav_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                                     const float* src2, int src2ElementStride, float* const* dst, int dstPointerOffset,
                                     int dstElementStride, int count);
OktResult oktmCrossProduct_vav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                                     const float* const* src2, int src2PointerOffset, float* const* dst,
                                     int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmCrossProduct_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                                   int src2ElementStride, double* dst, int dstObjectStride, int dstElementStride,
                                   int count);
OktResult oktmCrossProduct_vav_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                                     const double* src2, int src2ElementStride, double* const* dst,
                                     int dstPointerOffset, int dstElementStride, int count);
OktResult oktmCrossProduct_vav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                                     const double* const* src2, int src2PointerOffset, double* const* dst,
                                     int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmCrossProduct_vva_32f(const float* src1, int src1ElementStride, const float* src2, int src2ObjectStride,
                                   int src2ElementStride, float* dst, int dstObjectStride, int dstElementStride,
                                   int count);
OktResult oktmCrossProduct_vva_32f_L(const float* src1, int src1ElementStride, const float* const* src2,
                                     int src2PointerOffset, int src2ElementStride, float* const* dst,
                                     int dstPointerOffset, int dstElementStride, int count);
OktResult oktmCrossProduct_vva_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                                     int src2PointerOffset, int src2ObjectStride, float* const* dst,
                                     int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmCrossProduct_vva_64f(const double* src1, int src1ElementStride, const double* src2, int src2ObjectStride,
                                   int src2ElementStride, double* dst, int dstObjectStride, int dstElementStride,
                                   int count);
OktResult oktmCrossProduct_vva_64f_L(const double* src1, int src1ElementStride, const double* const* src2,
                                     int src2PointerOffset, int src2ElementStride, double* const* dst,
                                     int dstPointerOffset, int dstElementStride, int count);
OktResult oktmCrossProduct_vva_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                                     int src2PointerOffset, int src2ObjectStride, double* const* dst,
                                     int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmCrossProduct_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                                    int src2ObjectStride, int src2ElementStride, float* dst, int dstObjectStride,
                                    int dstElementStride, int count);
OktResult oktmCrossProduct_vava_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                                      const float* const* src2, int src2PointerOffset, int src2ElementStride,
                                      float* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmCrossProduct_vava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                                      const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                                      float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmCrossProduct_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                                    int src2ObjectStride, int src2ElementStride, double* dst, int dstObjectStride,
                                    int dstElementStride, int count);
OktResult oktmCrossProduct_vava_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                                      const double* const* src2, int src2PointerOffset, int src2ElementStride,
                                      double* const* dst, int dstPointerOffset, int dstElementStride, int count);
OktResult oktmCrossProduct_vava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                                      const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                                      double* const* dst, int dstPointerOffset, int dstObjectStride, int count);

#ifdef __cplusplus
}
#endif

#endif
