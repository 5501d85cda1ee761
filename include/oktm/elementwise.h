/* Element-wise arithmetic. Include <oktm.h>, not this file. */
#ifndef OKTM_ELEMENTWISE_H
#define OKTM_ELEMENTWISE_H

#include "core.h"

/*
 * dst = src1 + src2, for vectors of `length` elements.
 * In place: dst may be either source.
 */
OktResult oktmAdd_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                           int src2ObjectStride, int src2ElementStride, float* dst, int dstObjectStride,
                           int dstElementStride, int length, int count);
OktResult oktmAdd_vava_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2ElementStride, float* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmAdd_vava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
OktResult oktmAdd_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                           int src2ObjectStride, int src2ElementStride, double* dst, int dstObjectStride,
                           int dstElementStride, int length, int count);
OktResult oktmAdd_vava_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmAdd_vava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);

#endif
