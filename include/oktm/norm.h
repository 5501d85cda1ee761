/* Norms and traces. Included by <oktm.h>; it can also be included alone. */
#ifndef OKTM_NORM_H
#define OKTM_NORM_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * result[i] = the square root of the sum of the squares of all elements of matrix i, of `height` rows and `width`
 * columns.
 *
 * Nothing is scaled: a square that overflows gives infinity, and a matrix of tiny elements can have the norm 0. The
 * last bit can depend on the layout, the strides, the address of the data and the place of a matrix in its thread's
 * slice.
 */
OktResult oktmFrobNorm_m_32f(const float* src, int srcRowStride, int srcElementStride, int width, int height,
                             float* result);
OktResult oktmFrobNorm_m_32f_P(const float* const* src, int srcPointerOffset, int width, int height, float* result);
OktResult oktmFrobNorm_m_64f(const double* src, int srcRowStride, int srcElementStride, int width, int height,
                             double* result);
OktResult oktmFrobNorm_m_64f_P(const double* const* src, int srcPointerOffset, int width, int height, double* result);
OktResult oktmFrobNorm_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, int width,
                              int height, float* result, int count);
OktResult oktmFrobNorm_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                int width, int height, float* result, int count);
OktResult oktmFrobNorm_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, int width,
                                int height, float* result, int count);
OktResult oktmFrobNorm_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride, int width,
                              int height, double* result, int count);
OktResult oktmFrobNorm_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                int width, int height, double* result, int count);
OktResult oktmFrobNorm_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, int width,
                                int height, double* result, int count);

/*
 * result[i] = the square root of the sum of the squares of the `length` elements of vector i.
 *
 * Scaling and last bits are as for oktmFrobNorm. At length 3, oktmL2Norm_va_32f_P takes whole blocks of eight vectors
 * through the processor's root estimate, refined to about 22 bits, unless the results lie among the sources. There a
 * sum of squares below 2^-126 gives +0.
 */
OktResult oktmL2Norm_v_32f(const float* src, int srcElementStride, float* result, int length);
OktResult oktmL2Norm_v_32f_P(const float* const* src, int srcPointerOffset, float* result, int length);
OktResult oktmL2Norm_v_64f(const double* src, int srcElementStride, double* result, int length);
OktResult oktmL2Norm_v_64f_P(const double* const* src, int srcPointerOffset, double* result, int length);
OktResult oktmL2Norm_va_32f(const float* src, int srcObjectStride, int srcElementStride, float* result, int length,
                            int count);
OktResult oktmL2Norm_va_32f_L(const float* const* src, int srcPointerOffset, int srcElementStride, float* result,
                              int length, int count);
OktResult oktmL2Norm_va_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float* result,
                              int length, int count);
OktResult oktmL2Norm_va_64f(const double* src, int srcObjectStride, int srcElementStride, double* result, int length,
                            int count);
OktResult oktmL2Norm_va_64f_L(const double* const* src, int srcPointerOffset, int srcElementStride, double* result,
                              int length, int count);
OktResult oktmL2Norm_va_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double* result,
                              int length, int count);

/*
 * result[i] = the sum of the diagonal of matrix i, of `order` x `order`. No other element is read.
 * At orders 3 to 6, general element strides add in another order than contiguous rows and element pointers do.
 */
OktResult oktmTrace_m_32f(const float* src, int srcRowStride, int srcElementStride, int order, float* result);
OktResult oktmTrace_m_32f_P(const float* const* src, int srcPointerOffset, int order, float* result);
OktResult oktmTrace_m_64f(const double* src, int srcRowStride, int srcElementStride, int order, double* result);
OktResult oktmTrace_m_64f_P(const double* const* src, int srcPointerOffset, int order, double* result);
OktResult oktmTrace_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, int order,
                           float* result, int count);
OktResult oktmTrace_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             int order, float* result, int count);
OktResult oktmTrace_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, int order,
                             float* result, int count);
OktResult oktmTrace_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride, int order,
                           double* result, int count);
OktResult oktmTrace_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             int order, double* result, int count);
OktResult oktmTrace_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, int order,
                             double* result, int count);

#ifdef __cplusplus
}
#endif

#endif
