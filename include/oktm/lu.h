/* LU decomposition, and what follows from elimination: solving, inverses, determinants. Included by <oktm.h>; it can
 * also be included alone. */
#ifndef OKTM_LU_H
#define OKTM_LU_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * P*src = L*U with partial pivoting, for matrices of `order` x `order`. Rows are not moved: row pivotIndex[i] of dst
 * holds row i of the factor, L left of the diagonal (its ones are implied) and U from the diagonal on. pivotIndex is
 * dense, `order` entries for each matrix, and must not overlap dst. Of equal candidates the first becomes the pivot.
 *
 * oktStatusSingular: a pivot is too small, by one of two rules. Neither takes NaN for small.
 *   orders 3 to 6  Below twice the smallest normal number. pivotIndex includes the exchange of the failing step. dst
 *                  has the rows whose pivots passed, or in the _P functions none; the others are untouched.
 *   other orders   At most the machine epsilon, whatever the scale of the matrix: 1e-8*I is singular in 32f at order
 *                  2, and regular at order 3. dst and pivotIndex hold the state before the failing step.
 * In place: dst may be src with the same geometry. At orders 3 to 6 a matrix may overlap its own factor in any
 * way, but not the factor of another matrix.
 */
OktResult oktmLUDecomp_m_32f(const float* src, int srcRowStride, int srcElementStride, int* pivotIndex, float* dst,
                             int dstRowStride, int dstElementStride, int order);
OktResult oktmLUDecomp_m_32f_P(const float* const* src, int srcPointerOffset, int* pivotIndex, float* const* dst,
                               int dstPointerOffset, int order);
OktResult oktmLUDecomp_m_64f(const double* src, int srcRowStride, int srcElementStride, int* pivotIndex, double* dst,
                             int dstRowStride, int dstElementStride, int order);
OktResult oktmLUDecomp_m_64f_P(const double* const* src, int srcPointerOffset, int* pivotIndex, double* const* dst,
                               int dstPointerOffset, int order);
OktResult oktmLUDecomp_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                              int* pivotIndex, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                              int order, int count);
OktResult oktmLUDecomp_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                int* pivotIndex, float* const* dst, int dstPointerOffset, int dstRowStride,
                                int dstElementStride, int order, int count);
OktResult oktmLUDecomp_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, int* pivotIndex,
                                float* const* dst, int dstPointerOffset, int dstObjectStride, int order, int count);
OktResult oktmLUDecomp_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                              int* pivotIndex, double* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                              int order, int count);
OktResult oktmLUDecomp_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                int* pivotIndex, double* const* dst, int dstPointerOffset, int dstRowStride,
                                int dstElementStride, int order, int count);
OktResult oktmLUDecomp_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, int* pivotIndex,
                                double* const* dst, int dstPointerOffset, int dstObjectStride, int order, int count);

/*
 * Solves A*dst = src2, where src1 and pivotIndex are the results of oktmLUDecomp for A: one system (mv), many
 * right-hand sides for one matrix (mva), or many systems (mava).
 *
 * Nothing but the arguments is tested: a zero on the diagonal of U gives infinities or NaN with oktStatusOk, and the
 * entries of pivotIndex must be a permutation of 0 ... order - 1.
 * The last bits differ between the three forms and between layouts. In long systems they can depend on the alignment of
 * dst (mv) or of its table (_P), and in oktmLUBackSubst_mva_32f on whether a thread gets fewer than three vectors.
 * In place: dst may be src2 with the same geometry.
 */
OktResult oktmLUBackSubst_mv_32f(const float* src1, int src1RowStride, int src1ElementStride, const int* pivotIndex,
                                 const float* src2, int src2ElementStride, float* dst, int dstElementStride, int order);
OktResult oktmLUBackSubst_mv_32f_P(const float* const* src1, int src1PointerOffset, const int* pivotIndex,
                                   const float* const* src2, int src2PointerOffset, float* const* dst,
                                   int dstPointerOffset, int order);
OktResult oktmLUBackSubst_mv_64f(const double* src1, int src1RowStride, int src1ElementStride, const int* pivotIndex,
                                 const double* src2, int src2ElementStride, double* dst, int dstElementStride,
                                 int order);
OktResult oktmLUBackSubst_mv_64f_P(const double* const* src1, int src1PointerOffset, const int* pivotIndex,
                                   const double* const* src2, int src2PointerOffset, double* const* dst,
                                   int dstPointerOffset, int order);
OktResult oktmLUBackSubst_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, const int* pivotIndex,
                                  const float* src2, int src2ObjectStride, int src2ElementStride, float* dst,
                                  int dstObjectStride, int dstElementStride, int order, int count);
OktResult oktmLUBackSubst_mva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, const int* pivotIndex,
                                    const float* const* src2, int src2PointerOffset, int src2ElementStride,
                                    float* const* dst, int dstPointerOffset, int dstElementStride, int order,
                                    int count);
OktResult oktmLUBackSubst_mva_32f_P(const float* const* src1, int src1PointerOffset, const int* pivotIndex,
                                    const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                                    float* const* dst, int dstPointerOffset, int dstObjectStride, int order, int count);
OktResult oktmLUBackSubst_mva_64f(const double* src1, int src1RowStride, int src1ElementStride, const int* pivotIndex,
                                  const double* src2, int src2ObjectStride, int src2ElementStride, double* dst,
                                  int dstObjectStride, int dstElementStride, int order, int count);
OktResult oktmLUBackSubst_mva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, const int* pivotIndex,
                                    const double* const* src2, int src2PointerOffset, int src2ElementStride,
                                    double* const* dst, int dstPointerOffset, int dstElementStride, int order,
                                    int count);
OktResult oktmLUBackSubst_mva_64f_P(const double* const* src1, int src1PointerOffset, const int* pivotIndex,
                                    const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                                    double* const* dst, int dstPointerOffset, int dstObjectStride, int order,
                                    int count);
OktResult oktmLUBackSubst_mava_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                   const int* pivotIndex, const float* src2, int src2ObjectStride,
                                   int src2ElementStride, float* dst, int dstObjectStride, int dstElementStride,
                                   int order, int count);
OktResult oktmLUBackSubst_mava_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride,
                                     int src1ElementStride, const int* pivotIndex, const float* const* src2,
                                     int src2PointerOffset, int src2ElementStride, float* const* dst,
                                     int dstPointerOffset, int dstElementStride, int order, int count);
OktResult oktmLUBackSubst_mava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                                     const int* pivotIndex, const float* const* src2, int src2PointerOffset,
                                     int src2ObjectStride, float* const* dst, int dstPointerOffset, int dstObjectStride,
                                     int order, int count);
OktResult oktmLUBackSubst_mava_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                   const int* pivotIndex, const double* src2, int src2ObjectStride,
                                   int src2ElementStride, double* dst, int dstObjectStride, int dstElementStride,
                                   int order, int count);
OktResult oktmLUBackSubst_mava_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride,
                                     int src1ElementStride, const int* pivotIndex, const double* const* src2,
                                     int src2PointerOffset, int src2ElementStride, double* const* dst,
                                     int dstPointerOffset, int dstElementStride, int order, int count);
OktResult oktmLUBackSubst_mava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                                     const int* pivotIndex, const double* const* src2, int src2PointerOffset,
                                     int src2ObjectStride, double* const* dst, int dstPointerOffset,
                                     int dstObjectStride, int order, int count);

/*
 * dst = the inverse of src, for matrices of `order` x `order`.
 *
 * workBuffer: order*order elements and `order` ints. It is used at order 2 and from order 7, but must never be null.
 * Those orders take a separate elimination for every element, O(order^5) steps in all, and give 0 for a cofactor whose
 * elimination meets a pivot below tol. For large matrices, decompose and solve instead.
 *
 * oktStatusSingular: with tol = 2*order^3 times the smallest normal number, the determinant or a pivot is below tol, or
 * the determinant has overflowed although every element is finite (1e6*I of order 7 in 32f). It is no test of
 * conditioning. In detail:
 *   - order 1 is singular up to and including tol, and for NaN. At other orders NaN and infinity spread into dst with
 *     oktStatusOk;
 *   - contiguous 64f matrices of orders 3 and 4 are held against 2*tol;
 *   - contiguous 32f matrices of orders 5 and 6 test one or two pivots and the determinant of the remaining 4x4 block;
 *   - at order 2 and from order 7, oktmInvert_ma_*_P tests the last pivot (NaN fails) in place of the determinant,
 *     which need only have a finite reciprocal. The other functions also reject a determinant equal to tol there.
 *
 * The destination of a singular matrix is untouched, except that contiguous 32f matrices of orders 5 and 6 leave
 * working values in its first one and two rows. oktmInvert_ma_32f takes 4x4 matrices in pairs if their rows are 16
 * bytes apart and 16-byte aligned, and leaves the partner of a singular one untouched too.
 *
 * Contiguous 32f matrices of orders 3 to 6 (but for order 3 in oktmInvert_ma_32f) use the processor's reciprocal
 * estimate, refined to about 22 bits; their last bits differ between processor models.
 * In place: dst may be src with the same geometry at orders 1 and 3 to 6. At other orders they must not overlap.
 */
OktResult oktmInvert_m_32f(const float* src, int srcRowStride, int srcElementStride, float* workBuffer, float* dst,
                           int dstRowStride, int dstElementStride, int order);
OktResult oktmInvert_m_32f_P(const float* const* src, int srcPointerOffset, float* workBuffer, float* const* dst,
                             int dstPointerOffset, int order);
OktResult oktmInvert_m_64f(const double* src, int srcRowStride, int srcElementStride, double* workBuffer, double* dst,
                           int dstRowStride, int dstElementStride, int order);
OktResult oktmInvert_m_64f_P(const double* const* src, int srcPointerOffset, double* workBuffer, double* const* dst,
                             int dstPointerOffset, int order);
OktResult oktmInvert_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                            float* workBuffer, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                            int order, int count);
OktResult oktmInvert_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                              float* workBuffer, float* const* dst, int dstPointerOffset, int dstRowStride,
                              int dstElementStride, int order, int count);
OktResult oktmInvert_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float* workBuffer,
                              float* const* dst, int dstPointerOffset, int dstObjectStride, int order, int count);
OktResult oktmInvert_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                            double* workBuffer, double* dst, int dstObjectStride, int dstRowStride,
                            int dstElementStride, int order, int count);
OktResult oktmInvert_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                              double* workBuffer, double* const* dst, int dstPointerOffset, int dstRowStride,
                              int dstElementStride, int order, int count);
OktResult oktmInvert_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double* workBuffer,
                              double* const* dst, int dstPointerOffset, int dstObjectStride, int order, int count);

/*
 * result[i] = the determinant of matrix i, of `order` x `order`. There is no data error.
 *
 * workBuffer: order*order elements and `order` ints. It is not used at orders 3 to 6, but must never be null.
 * Orders 3 to 6 are expanded by minors, with no threshold, and NaN spreads. Other orders are eliminated with partial
 * pivoting: a pivot below 2*order^3 times the smallest normal number gives zero, and so does NaN. That zero is +0 for a
 * single matrix. In an array it may be -0, or NaN if the last diagonal element is infinite.
 * result must overlap neither src nor workBuffer.
 */
OktResult oktmDet_m_32f(const float* src, int srcRowStride, int srcElementStride, int order, float* workBuffer,
                        float* result);
OktResult oktmDet_m_32f_P(const float* const* src, int srcPointerOffset, int order, float* workBuffer, float* result);
OktResult oktmDet_m_64f(const double* src, int srcRowStride, int srcElementStride, int order, double* workBuffer,
                        double* result);
OktResult oktmDet_m_64f_P(const double* const* src, int srcPointerOffset, int order, double* workBuffer,
                          double* result);
OktResult oktmDet_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, int order,
                         float* workBuffer, float* result, int count);
OktResult oktmDet_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                           int order, float* workBuffer, float* result, int count);
OktResult oktmDet_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, int order,
                           float* workBuffer, float* result, int count);
OktResult oktmDet_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride, int order,
                         double* workBuffer, double* result, int count);
OktResult oktmDet_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                           int order, double* workBuffer, double* result, int count);
OktResult oktmDet_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, int order,
                           double* workBuffer, double* result, int count);

#ifdef __cplusplus
}
#endif

#endif
