/*
 * 3D geometry in single precision. Included by <oktm.h>; it can also be included alone.
 *
 * Operands. v2, v3 and v4 are so many adjacent floats; m4 is 16, row after row. None needs any alignment.
 *
 * Conventions. Vectors are rows that multiply a matrix from the left, so row 3 holds the translation and column 3 gives
 * w. Angles are in radians. LH functions look down +z, RH functions down -z. Projections map x and y to -1 ... 1, the
 * near plane to depth 0 and the far plane to depth 1; zNear and zFar are distances, positive in both hands.
 *
 * Nothing is checked, not even for null, except by oktmAffineTransform3DH_mva_32f. Degenerate input, such as a zero
 * axis or zNear = zFar, gives infinities or NaN with oktStatusOk. Only the functions that say so return anything else.
 *
 * In place. In the functions on single objects, the destination may be any of the sources.
 */
#ifndef OKTM_GEOMETRY_H
#define OKTM_GEOMETRY_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = src1 + src2. */
OktResult oktmAdd_v2_32f(const float* src1, const float* src2, float* dst);
OktResult oktmAdd_v3_32f(const float* src1, const float* src2, float* dst);
OktResult oktmAdd_v4_32f(const float* src1, const float* src2, float* dst);

/* dst = src1 - src2. */
OktResult oktmSub_v2_32f(const float* src1, const float* src2, float* dst);
OktResult oktmSub_v3_32f(const float* src1, const float* src2, float* dst);
OktResult oktmSub_v4_32f(const float* src1, const float* src2, float* dst);

/* dst = scale * src. */
OktResult oktmMulC_v2_32f(const float* src, float scale, float* dst);
OktResult oktmMulC_v3_32f(const float* src, float scale, float* dst);
OktResult oktmMulC_v4_32f(const float* src, float scale, float* dst);

/* The larger or smaller of each pair of components. On a tie, or if either is NaN, it is that of src2. */
OktResult oktmMax_v2_32f(const float* src1, const float* src2, float* dst);
OktResult oktmMax_v3_32f(const float* src1, const float* src2, float* dst);
OktResult oktmMax_v4_32f(const float* src1, const float* src2, float* dst);
OktResult oktmMin_v2_32f(const float* src1, const float* src2, float* dst);
OktResult oktmMin_v3_32f(const float* src1, const float* src2, float* dst);
OktResult oktmMin_v4_32f(const float* src1, const float* src2, float* dst);

/* *dst = src1 . src2. */
OktResult oktmDotProduct_v2_32f(const float* src1, const float* src2, float* dst);
OktResult oktmDotProduct_v3_32f(const float* src1, const float* src2, float* dst);
OktResult oktmDotProduct_v4_32f(const float* src1, const float* src2, float* dst);

/*
 * Cross products. v2: one value, x1*y2 - y1*x2. v3: src1 x src2. v4: the vector orthogonal to all three sources, whose
 * components are the cofactors of a first row above src1, src2 and src3.
 */
OktResult oktmCrossProduct_v2_32f(const float* src1, const float* src2, float* dst);
OktResult oktmCrossProduct_v3_32f(const float* src1, const float* src2, float* dst);
OktResult oktmCrossProduct_v4_32f(const float* src1, const float* src2, const float* src3, float* dst);

/* *dst = the squared length, or the length. The squares are not scaled, so they may overflow or underflow. */
OktResult oktmLenSqr_v2_32f(const float* src, float* dst);
OktResult oktmLenSqr_v3_32f(const float* src, float* dst);
OktResult oktmLenSqr_v4_32f(const float* src, float* dst);
OktResult oktmLen_v2_32f(const float* src, float* dst);
OktResult oktmLen_v3_32f(const float* src, float* dst);
OktResult oktmLen_v4_32f(const float* src, float* dst);

/* dst = src / its length. A zero vector gives NaN. */
OktResult oktmNormalize_v2_32f(const float* src, float* dst);
OktResult oktmNormalize_v3_32f(const float* src, float* dst);
OktResult oktmNormalize_v4_32f(const float* src, float* dst);

/* dst = src1 + weight*(src2 - src1). */
OktResult oktmInterpolationLinear_v2_32f(const float* src1, const float* src2, float weight, float* dst);
OktResult oktmInterpolationLinear_v3_32f(const float* src1, const float* src2, float weight, float* dst);
OktResult oktmInterpolationLinear_v4_32f(const float* src1, const float* src2, float weight, float* dst);

/* dst = src1 + weight1*(src2 - src1) + weight2*(src3 - src1). */
OktResult oktmBaryCentric_v2_32f(const float* src1, const float* src2, const float* src3, float weight1, float weight2,
                                 float* dst);
OktResult oktmBaryCentric_v3_32f(const float* src1, const float* src2, const float* src3, float weight1, float weight2,
                                 float* dst);
OktResult oktmBaryCentric_v4_32f(const float* src1, const float* src2, const float* src3, float weight1, float weight2,
                                 float* dst);

/* The cubic that leaves src1 along tangent1 at weight 0 and reaches src2 along tangent2 at weight 1. */
OktResult oktmHermite_v2_32f(const float* src1, const float* tangent1, const float* src2, const float* tangent2,
                             float weight, float* dst);
OktResult oktmHermite_v3_32f(const float* src1, const float* tangent1, const float* src2, const float* tangent2,
                             float weight, float* dst);
OktResult oktmHermite_v4_32f(const float* src1, const float* tangent1, const float* src2, const float* tangent2,
                             float weight, float* dst);

/* The Catmull-Rom spline from src2 at weight 0 to src3 at weight 1; src1 and src4 set its tangents. */
OktResult oktmInterpolationCatmullRom_v2_32f(const float* src1, const float* src2, const float* src3, const float* src4,
                                             float weight, float* dst);
OktResult oktmInterpolationCatmullRom_v3_32f(const float* src1, const float* src2, const float* src3, const float* src4,
                                             float weight, float* dst);
OktResult oktmInterpolationCatmullRom_v4_32f(const float* src1, const float* src2, const float* src3, const float* src4,
                                             float weight, float* dst);

/* The identity, a scaling along the axes, a translation. Like all the builders below, they write all 16 elements. */
OktResult oktmIdentity_m4_32f(float* dst);
OktResult oktmScaling_m4_32f(float scaleX, float scaleY, float scaleZ, float* dst);
OktResult oktmTranslation_m4_32f(float offsetX, float offsetY, float offsetZ, float* dst);

/*
 * Rotations. A positive angle turns y towards z (about X), z towards x (about Y) and x towards y (about Z).
 * YawPitchRoll turns by roll about Z, then by pitch about X, then by yaw about Y. `axis` has three components and any
 * length but 0.
 */
OktResult oktmRotationX_m4_32f(float angle, float* dst);
OktResult oktmRotationY_m4_32f(float angle, float* dst);
OktResult oktmRotationZ_m4_32f(float angle, float* dst);
OktResult oktmRotationYawPitchRoll_m4_32f(float yaw, float pitch, float roll, float* dst);
OktResult oktmRotationAxis_v3m4_32f(const float* axis, float angle, float* dst);

/* The view from `eye` towards `at`, with `up` pointing upwards; each has three components. */
OktResult oktmLookAtLH_m4_32f(const float* eye, const float* at, const float* up, float* dst);
OktResult oktmLookAtRH_m4_32f(const float* eye, const float* at, const float* up, float* dst);

/* Orthographic projections of a box that is centred on the z axis, or that has the given sides. */
OktResult oktmOrthoLH_m4_32f(float viewWidth, float viewHeight, float zNear, float zFar, float* dst);
OktResult oktmOrthoRH_m4_32f(float viewWidth, float viewHeight, float zNear, float zFar, float* dst);
OktResult oktmOrthoOffCenterLH_m4_32f(float left, float right, float bottom, float top, float zNear, float zFar,
                                      float* dst);
OktResult oktmOrthoOffCenterRH_m4_32f(float left, float right, float bottom, float top, float zNear, float zFar,
                                      float* dst);

/*
 * Perspective projections. The view's width and height, or its sides, are measured on the near plane; fovY is the whole
 * vertical angle of view and aspect is width / height.
 */
OktResult oktmPerspectiveLH_m4_32f(float viewWidth, float viewHeight, float zNear, float zFar, float* dst);
OktResult oktmPerspectiveRH_m4_32f(float viewWidth, float viewHeight, float zNear, float zFar, float* dst);
OktResult oktmPerspectiveFovLH_m4_32f(float fovY, float aspect, float zNear, float zFar, float* dst);
OktResult oktmPerspectiveFovRH_m4_32f(float fovY, float aspect, float zNear, float zFar, float* dst);
OktResult oktmPerspectiveOffCenterLH_m4_32f(float left, float right, float bottom, float top, float zNear, float zFar,
                                            float* dst);
OktResult oktmPerspectiveOffCenterRH_m4_32f(float left, float right, float bottom, float top, float zNear, float zFar,
                                            float* dst);

/* *result = 1 if every element equals that of the identity (-0 does, NaN does not), else 0. */
OktResult oktmIsIdentity_m4_32f(const float* src, int* result);

/* dst = transpose of src, and dst = transpose of (src1 * src2). */
OktResult oktmTranspose_m4_32f(const float* src, float* dst);
OktResult oktmMulTranspose_m4_32f(const float* src1, const float* src2, float* dst);

/* *dst = the determinant. */
OktResult oktmDet_m4_32f(const float* src, float* dst);

/*
 * dst = inverse of src, and *det = its determinant unless det is null. The division is a refined hardware estimate, so
 * the last bits differ between processor models.
 * Returns oktStatusSingular, with *det = 0 and dst untouched, if |determinant| < 2^-119 or if the determinant of a
 * finite matrix overflows. A matrix that holds NaN or infinity is not reported.
 */
OktResult oktmInvert_m4_32f(const float* src, float* det, float* dst);

/*
 * dst = (x, y, z, w) * matrix: four components whatever the source has, with z = 0 and w = 1 where it has none.
 * In all array forms below, strides count bytes and may be zero, negative or odd, and a count below 1 does nothing.
 */
OktResult oktmAffineTransform_m4v2_32f(const float* matrix, const float* src, float* dst);
OktResult oktmAffineTransform_m4v2a_32f(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                        int dstObjectStride, int count);
OktResult oktmAffineTransform_m4v3_32f(const float* matrix, const float* src, float* dst);
OktResult oktmAffineTransform_m4v3a_32f(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                        int dstObjectStride, int count);
OktResult oktmAffineTransform_m4v4_32f(const float* matrix, const float* src, float* dst);
OktResult oktmAffineTransform_m4v4a_32f(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                        int dstObjectStride, int count);

/* The same, divided by its w: dst has as many components as src. A zero w gives infinities or NaN. */
OktResult oktmAffineTransformCoord_m4v2_32f(const float* matrix, const float* src, float* dst);
OktResult oktmAffineTransformCoord_m4v2a_32f(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                             int dstObjectStride, int count);
OktResult oktmAffineTransformCoord_m4v3_32f(const float* matrix, const float* src, float* dst);
OktResult oktmAffineTransformCoord_m4v3a_32f(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                             int dstObjectStride, int count);

/* A direction times the matrix without its last row and column: dst has as many components as src. */
OktResult oktmAffineTransformNormal_m4v2_32f(const float* matrix, const float* src, float* dst);
OktResult oktmAffineTransformNormal_m4v2a_32f(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                              int dstObjectStride, int count);
OktResult oktmAffineTransformNormal_m4v3_32f(const float* matrix, const float* src, float* dst);
OktResult oktmAffineTransformNormal_m4v3a_32f(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                              int dstObjectStride, int count);

/*
 * From a point to the viewport: (x, y, z, 1) * innerMatrix * middleMatrix * outerMatrix, divided by its w. Note the
 * order of the arguments: projection, view, world. The viewport has its origin at the top left, y grows downwards, and
 * the depths 0 to 1 become minZ to maxZ. The single and the array form may differ in the last bits.
 */
OktResult oktmProject_m4v3_32f(const float* outerMatrix, const float* middleMatrix, const float* innerMatrix,
                               const float* src, float viewportWidth, float viewportHeight, float minZ, float maxZ,
                               float* dst);
OktResult oktmProject_m4v3a_32f(const float* outerMatrix, const float* middleMatrix, const float* innerMatrix,
                                const float* src, int srcObjectStride, float viewportWidth, float viewportHeight,
                                float minZ, float maxZ, float* dst, int dstObjectStride, int count);

/*
 * The way back from the viewport, through the inverse of the product of the matrices, which is found in double.
 * Returns oktStatusSingular if that product has a determinant below 2^-1014, in practice exactly 0. The single form
 * then leaves the point in normalised coordinates in dst; the array form writes nothing, and fails even for a count of
 * 0.
 */
OktResult oktmUnproject_m4v3_32f(const float* outerMatrix, const float* middleMatrix, const float* innerMatrix,
                                 const float* src, float viewportWidth, float viewportHeight, float minZ, float maxZ,
                                 float* dst);
OktResult oktmUnproject_m4v3a_32f(const float* outerMatrix, const float* middleMatrix, const float* innerMatrix,
                                  const float* src, int srcObjectStride, float viewportWidth, float viewportHeight,
                                  float minZ, float maxZ, float* dst, int dstObjectStride, int count);

/*
 * dst = the first three components of src1 * (x, y, z, 1), divided by the fourth, for each 3-component vector of src2.
 * Unlike all the functions above, this one takes vectors for COLUMNS, so the translation is in column 3 of the 4x4
 * matrix src1. It is in the standard layout, checks its arguments, and uses threads.
 * A vector whose w is NaN or at most FLT_MIN in magnitude gets FLT_MAX in all three components; the others are
 * transformed all the same, and the call returns oktStatusZeroDivisor.
 */
OktResult oktmAffineTransform3DH_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                                         int src2ObjectStride, int src2ElementStride, float* dst, int dstObjectStride,
                                         int dstElementStride, int count);

#ifdef __cplusplus
}
#endif

#endif
