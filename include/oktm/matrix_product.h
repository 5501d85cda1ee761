/*
 * Products of two matrices. Included by <oktm.h>; it can also be included alone.
 *
 * dst = op(src1) * op(src2), where op is the matrix as stored for the letter m and its transpose for t. Widths and
 * heights are those of the sources as stored. If op(src1) is R x K, then op(src2) must be K x Q, or the status is
 * oktStatusSizeMismatch; dst is R x Q. Only argument errors can occur, in the usual order, and no scratch is needed.
 *
 * In place. Where R, K and Q are all 3, all 4, all 5 or all 6, both factors of a product are read before its result
 * is written, so dst may overlap them in any way; but it must not overlap the single matrix of an array function, or
 * another object. At all other sizes dst must not overlap a source.
 *
 * Rounding. Every product and every sum is rounded to the element type, in an order that depends on the function, on
 * the sizes and on whether all three element strides are the element size; never on addresses, count or threads.
 *   - With other element strides, and in the _P layout, the terms of an element are added from first to last.
 *   - Otherwise long sums are spread over lanes, and the last R mod 4 rows may be grouped unlike the others.
 *     Squares of order 3 to 6 are mostly added in order, but some functions pair the first four terms.
 *   - Terms that are all -0 give +0, except that most functions give -0 for squares of order 3 to 6.
 */
#ifndef OKTM_MATRIX_PRODUCT_H
#define OKTM_MATRIX_PRODUCT_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = op(src1) * op(src2), for single matrices. */
OktResult oktmMul_mm_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const float* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         float* dst, int dstRowStride, int dstElementStride);
/* Elements are reached through a table of pointers, so there are no row or element strides, and
   one PointerOffset serves the whole table of an operand. Rounding after each term shows in 32f:
   the terms 16777216, 1, 1 add up to 16777216, because each 1 is lost, while 1, 1, 16777216 give
   16777218. */
OktResult oktmMul_mm_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                           const float* const* src2, int src2PointerOffset, int width2, int height2, float* const* dst,
                           int dstPointerOffset);
/* For mm, R = height1, K = width1 = height2 and Q = width2. Each width precedes its height in the
   argument list, the reverse of R x K: width1 3, height1 2 with width2 4, height2 3 gives a dst of
   2 rows of 4. dst has no size arguments, so the caller must derive its extent from the sources. */
OktResult oktmMul_mm_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const double* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         double* dst, int dstRowStride, int dstElementStride);
/* The const qualifiers say that neither the source tables nor the dst table is changed, just the
   elements that dst points to. C++ converts a double** to the source type by itself; plain C needs
   a cast. */
OktResult oktmMul_mm_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                           const double* const* src2, int src2PointerOffset, int width2, int height2,
                           double* const* dst, int dstPointerOffset);
/* For mt, R = height1, K = width1 = width2 and Q = height2. With src1 = 1 2 / 3 4 and src2 = 5 6 /
   7 8, element (0, 0) is row 0 times row 0, 1*5 + 2*6 = 17, and dst is 17 23 / 39 53. The mm
   function gives 19 22 / 43 50 for the same input. */
OktResult oktmMul_mt_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const float* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         float* dst, int dstRowStride, int dstElementStride);
/* The sizes still describe src2 before transposition, as its table is laid out. Five rows of 3 are
   passed as width2 3 and height2 5, and fit a src1 with width1 3; dst then needs a table for
   height1 rows of 5. */
OktResult oktmMul_mt_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                           const float* const* src2, int src2PointerOffset, int width2, int height2, float* const* dst,
                           int dstPointerOffset);
/* Passing one matrix as both sources always satisfies the size rule, since K is the same width on
   both sides; dst is then height1 x height1. With both widths 1, K is 1 and dst is the outer
   product of two columns, a single multiplication for each element. */
OktResult oktmMul_mt_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const double* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         double* dst, int dstRowStride, int dstElementStride);
/* Terms are added from first to last here, so cancellation depends on their place: the terms 1e20,
   1, -1e20 give 0, and 1e20, -1e20, 1 give 1. The contiguous form may group a long sum differently
   and need not return the same bits. */
OktResult oktmMul_mt_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                           const double* const* src2, int src2PointerOffset, int width2, int height2,
                           double* const* dst, int dstPointerOffset);
/* For tm, R = width1, K = height1 = height2 and Q = width2. With src1 = 1 2 / 3 4 and src2 = 5 6 /
   7 8, element (0, 0) is column 0 times column 0, 1*5 + 3*7 = 26, and dst is 26 30 / 38 44. */
OktResult oktmMul_tm_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const float* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         float* dst, int dstRowStride, int dstElementStride);
/* The dst table has to cover width1 rows, not height1. A src1 of 6 rows of 2 (width1 2, height1 6)
   with a src2 of 6 rows of 3 gives a dst of 2 rows of 3. */
OktResult oktmMul_tm_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                           const float* const* src2, int src2PointerOffset, int width2, int height2, float* const* dst,
                           int dstPointerOffset);
/* With the same matrix as both sources the heights match by themselves, and dst is width1 x
   width1, the matrix of the normal equations; its order for oktmLUDecomp is width1. With both
   widths 1 the result is one element, the inner product of two columns of height1 terms. */
OktResult oktmMul_tm_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const double* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         double* dst, int dstRowStride, int dstElementStride);
/* Both columns are walked through their pointer tables, so the spacing of the elements in memory
   has no influence on the order of the sum or on the last bits. */
OktResult oktmMul_tm_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                           const double* const* src2, int src2PointerOffset, int width2, int height2,
                           double* const* dst, int dstPointerOffset);
/* For tt, R = width1, K = height1 = width2 and Q = height2. A src1 of 2 rows of 3 and a src2 of 4
   rows of 2 give 3 x 2 times 2 x 4, hence a dst of 3 rows of 4. */
OktResult oktmMul_tt_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const float* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         float* dst, int dstRowStride, int dstElementStride);
/* In exact arithmetic this is the transpose of src2 * src1, so exchanging the sources does not
   give the same matrix. With src1 = 1 2 / 3 4 and src2 = 5 6 / 7 8, dst is 23 31 / 34 46. */
OktResult oktmMul_tt_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                           const float* const* src2, int src2PointerOffset, int width2, int height2, float* const* dst,
                           int dstPointerOffset);
/* Squares of one order pass the size check under mm, mt, tm and tt alike, so a wrong letter pair
   goes unnoticed there and just yields another matrix. Sources that are not square are often
   stopped by oktStatusSizeMismatch. */
OktResult oktmMul_tt_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                         const double* src2, int src2RowStride, int src2ElementStride, int width2, int height2,
                         double* dst, int dstRowStride, int dstElementStride);
/* The two tables are read with different roles: a row of dst comes from a column of src1, and a
   column of dst from a row of src2. Element (r, q) is the sum over k of src1(k, r) * src2(q, k). */
OktResult oktmMul_tt_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                           const double* const* src2, int src2PointerOffset, int width2, int height2,
                           double* const* dst, int dstPointerOffset);

/*
 * dst = src1 * src2, for dense row-major 4x4 matrices; the terms are added from first to last.
 * In place: dst may overlap either source in any way. The only error is oktStatusNullPointer.
 */
OktResult oktmMul_mm4x4_32f(const float* src1, const float* src2, float* dst);

/* dst[i] = op(src1[i]) * op(src2): each matrix of an array times one matrix. */
OktResult oktmMul_mam_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride, int width1,
                          int height1, const float* src2, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* Each src1 and dst object has its own pointer in a list, which replaces the object stride; the
   row and element strides are shared by all objects of a list. src2 is one matrix and stays a
   plain pointer with strides. The offset takes the position that the object stride has in the
   plain form, and both are int, so only the pointer types reveal a mix-up. */
OktResult oktmMul_mam_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const float* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* Here the tables lead to elements, not to objects as in the _L form, so src1 and dst need an
   object stride as well. src2 is a table too, but has no object stride because it is a single
   matrix. */
OktResult oktmMul_mam_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const float* const* src2, int src2PointerOffset, int width2, int height2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* The strides of dst follow from its own shape, not from that of src1. For dense 2 x 3 objects
   times a 3 x 4 matrix in 64f, src1 has a row stride of 24 and an object stride of 48 bytes, while
   dst has 32 and 64. */
OktResult oktmMul_mam_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
/* One set of sizes holds for the whole list: matrices of different shapes need separate calls. A
   dst pointer must not occur twice, since its objects would then overlap one another. */
OktResult oktmMul_mam_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* Even at orders 3 to 6, where dst may replace src1, the elements of src2 must stay apart from
   dst: src2 is needed again for the next object, and overwriting it would change the later
   products. */
OktResult oktmMul_mam_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const double* const* src2, int src2PointerOffset, int width2, int height2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* K = width1 = width2, and dst[i] is height1 x height2. Objects of 2 rows of 4 with a src2 of 3
   rows of 4 give objects of 2 rows of 3, the columns of dst[i] belonging to the rows of src2. */
OktResult oktmMul_mat_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride, int width1,
                          int height1, const float* src2, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* This can finish P * A[i] * transpose(P): oktmMul_mma_32f_L forms P * A[i] in dst, and a call of
   this function with dst as src1 and P as src2 completes it. At orders 3 to 6 the second step can
   run in place; at other sizes it needs a separate destination. */
OktResult oktmMul_mat_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const float* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* The size check compares width1 with width2, although src2 is read by rows as the second factor.
   height2 is free and sets the width of dst, so the dst table must grow with it. */
OktResult oktmMul_mat_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const float* const* src2, int src2PointerOffset, int width2, int height2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* Element strides count bytes, so contiguous 64f data has 8 and contiguous 32f data has 4. Passing
   8 for src1 and src2 but 16 for dst is enough to switch to adding the terms from first to last,
   though the sources are read from the same places. */
OktResult oktmMul_mat_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
/* Bits do not depend on count or threads, so a list may be split over several calls of this
   function without changing a result. Another function may round otherwise: oktmMul_mt_64f on a
   single object need not agree in the last bit. */
OktResult oktmMul_mat_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* One object stride applies to all elements of a matrix, so matrix i + 1 must lie at the same
   distance from matrix i for each of them. Matrices with irregular spacing fit the _L form
   instead. */
OktResult oktmMul_mat_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const double* const* src2, int src2PointerOffset, int width2, int height2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* K = height1 = height2, and dst[i] is width1 x width2. If the columns of src1[i] are orthonormal
   and it is square, its transpose is its inverse, so this applies the inverse to src2 without an
   elimination. */
OktResult oktmMul_tam_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride, int width1,
                          int height1, const float* src2, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* dst objects have width1 rows. For src1 objects of 4 rows of 2 and a src2 of 4 rows of 5, each
   dst pointer must lead to 2 rows of 5 elements, and a contiguous dst row takes 20 bytes in 32f. */
OktResult oktmMul_tam_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const float* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* src2 keeps its role for each object: element (r, q) of dst[i] is column r of src1[i] times
   column q of src2. A zero column in src1[i] gives a zero row in dst[i] as long as src2 is finite;
   infinity times zero makes it NaN. */
OktResult oktmMul_tam_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const float* const* src2, int src2PointerOffset, int width2, int height2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* When the three element strides are 8, the last R mod 4 rows may be grouped unlike the others,
   and here R is width1. With width1 10 these are rows 8 and 9 of dst[i], so equal columns of
   src1[i] need not give rows with equal last bits. */
OktResult oktmMul_tam_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
/* Sources are just read, so one src1 pointer may be repeated in the list. This holds as long as no
   dst object overlaps it: with a repeated pointer, running in place would make dst overlap the
   source of another object. */
OktResult oktmMul_tam_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* The orders 3 to 6 that allow overlap need R, K and Q to be equal. Objects of 4 x 4 with a src2
   of 4 rows of 1 have R = K = 4 but Q = 1, so dst must be separate. */
OktResult oktmMul_tam_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const double* const* src2, int src2PointerOffset, int width2, int height2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* K = height1 = width2, and dst[i] is width1 x height2. In exact arithmetic dst[i] is the
   transpose of src2 * src1[i], with the single matrix on the left. */
OktResult oktmMul_tat_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride, int width1,
                          int height1, const float* src2, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* For src1 objects of 3 rows of 2 and a src2 of 5 rows of 3, K is 3 and each dst pointer must lead
   to 2 rows of 5. Neither source has that shape, so dst cannot take over the strides of either
   without a check. */
OktResult oktmMul_tat_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const float* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* Transposition is done by the way the tables are read; no pointer is moved. The same src1 table
   can therefore serve the mam, mat, tam and tat functions of the _P layout, with the same width1
   and height1. */
OktResult oktmMul_tat_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const float* const* src2, int src2PointerOffset, int width2, int height2,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* Sums are rounded to double after each step and are not kept in a wider type: 9007199254740992 +
   1 + 1 from the left stays at 9007199254740992. Where the order of the terms matters, the element
   strides decide whether first to last is guaranteed. */
OktResult oktmMul_tat_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
/* src2 has neither an offset nor a list, being one matrix for the whole call, so its strides
   follow directly after the pointer. src1PointerOffset and dstPointerOffset are separate and need
   not be equal. */
OktResult oktmMul_tat_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            int width1, int height1, const double* src2, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* A 2 x 2 product may not run in place, though it is square, as order 2 lies below the range in
   which both factors are read before the result is written. The same goes for order 7 and above. */
OktResult oktmMul_tat_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                            int height1, const double* const* src2, int src2PointerOffset, int width2, int height2,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int count);

/* dst[i] = op(src1) * op(src2[i]): one matrix times each matrix of an array. */
OktResult oktmMul_mma_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* The single matrix is now src1, the plain pointer, and the lists are src2 and dst. The order of
   the factors matters: this multiplies each src2[i] from the left, and oktmMul_mam_32f_L with the
   same data multiplies it from the right. */
OktResult oktmMul_mma_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* src1 is a table without an object stride, while src2 and dst have one. Where R, K and Q are all
   3 to 6 and equal, dst may replace src2, but never src1, which is read again for the following
   objects. */
OktResult oktmMul_mma_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* Column vectors can be passed as objects of width2 1. If src1 is 3 x 3 and src2[i] is 3 rows of
   1, then dst[i] is 3 rows of 1; Q is 1, so this must not be done in place. */
OktResult oktmMul_mma_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
/* The size rule is width1 = height2 for all objects at once. It depends on the arguments alone, so
   a mismatch concerns the whole call and not a single matrix of the list. */
OktResult oktmMul_mma_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* Terms that overflow are not recovered later: each sum is rounded to double at once, so 1e308 +
   1e308 - 1e308 from first to last gives infinity, with no status to report it. */
OktResult oktmMul_mma_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* K = width1 = width2, and dst[i] is height1 x height2. Points stored as rows can be transformed
   this way: 100 rows of 3 with a 3 x 3 src1 give 3 rows of 100, with each transformed point in a
   column of dst[i]. */
OktResult oktmMul_mta_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* The result has the points of src2[i] in columns, while src2[i] has them in rows. To keep them in
   rows, multiply from the right with the transposed matrix instead, as oktmMul_mat_32f_L does with
   the points as src1. */
OktResult oktmMul_mta_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* height2 appears just as the width of dst[i], so it does not take part in the size check. A wrong
   height2 is therefore not reported as a mismatch, and would make the function address elements
   beyond the intended tables. */
OktResult oktmMul_mta_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* A dense src2 object of 5 rows of 3 in 64f takes 120 bytes, but with a src1 of 2 rows of 3 its
   dst object is 2 rows of 5, 80 bytes. The object strides of src2 and dst are independent for this
   reason. */
OktResult oktmMul_mta_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
/* The last bits do not depend on the addresses, so moving an object or changing the order of the
   list leaves each product as it was. Changing an element stride from 8 to another value can alter
   them. */
OktResult oktmMul_mta_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
OktResult oktmMul_mta_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* K = height1 = height2, and dst[i] is width1 x width2. For a square src1 with orthonormal columns
   this expresses each src2[i] in the basis of those columns, and oktmMul_mma_32f with the same
   src1 leads back, up to rounding. */
OktResult oktmMul_tma_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* A congruence transpose(P) * A[i] * P takes this function with P as src1, then oktmMul_mam_32f_L
   with P as src2. P must remain apart from dst in both steps, even where dst replaces the other
   source. */
OktResult oktmMul_tma_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* src1 is read by columns for every object: row r of dst[i] comes from column r of src1. A src1 of
   4 rows of 2 with src2 objects of 4 rows of 3 needs a dst table for 2 rows of 3. */
OktResult oktmMul_tma_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* The last width1 mod 4 rows of dst[i] may round unlike the rest when the data is contiguous. With
   width1 7 these are rows 4 to 6. */
OktResult oktmMul_tma_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
OktResult oktmMul_tma_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
OktResult oktmMul_tma_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, double* const* dst, int dstPointerOffset, int dstObjectStride, int count);
/* K = height1 = width2, and dst[i] is width1 x height2. A src1 of 3 rows of 4 accepts src2 objects
   of 2 rows of 3 and gives 4 rows of 2. */
OktResult oktmMul_tta_32f(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride, int width2,
                          int height2, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                          int count);
/* In exact arithmetic dst[i] is the transpose of src2[i] * src1. Where the transposed result is
   acceptable, oktmMul_mam_32f_L with the sources exchanged gives the same values, though not
   necessarily the same last bits. */
OktResult oktmMul_tta_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
OktResult oktmMul_tta_32f_P(const float* const* src1, int src1PointerOffset, int width1, int height1,
                            const float* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmMul_tta_64f(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                          const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                          int width2, int height2, double* dst, int dstObjectStride, int dstRowStride,
                          int dstElementStride, int count);
OktResult oktmMul_tta_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                            int width2, int height2, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int count);
/* The check compares height1 with width2, the one pairing in which a width meets a height of the
   other source in this order. mm compares width1 with height2, so sources that fit one of the two
   may fail in the other. */
OktResult oktmMul_tta_64f_P(const double* const* src1, int src1PointerOffset, int width1, int height1,
                            const double* const* src2, int src2PointerOffset, int src2ObjectStride, int width2,
                            int height2, double* const* dst, int dstPointerOffset, int dstObjectStride, int count);

/* dst[i] = op(src1[i]) * op(src2[i]): two arrays, object by object. */
OktResult oktmMul_mama_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const float* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, float* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
/* Object i of src1 meets object i of src2, and a single count covers all three lists, so each
   needs at least count pointers. To combine every src1 with every src2, call a function with one
   fixed matrix repeatedly. */
OktResult oktmMul_mama_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const float* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, float* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
/* Each operand has its own object stride, so src1, src2 and dst may be interleaved differently.
   The sizes are shared by all pairs. */
OktResult oktmMul_mama_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);
/* At orders 3 to 6 dst[i] may replace src1[i] or src2[i], but not an object with another index. A
   running product, where dst[i] is needed as src1[i + 1], therefore cannot be made in one call by
   shifting dst by an object. */
OktResult oktmMul_mama_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const double* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, double* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
/* The same list may be given as src1 and src2, which squares each matrix. This needs width1 =
   height1, because K is then both the width and the height of the same object. */
OktResult oktmMul_mama_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const double* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, double* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_mama_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);
/* K = width1 = width2, and dst[i] is height1 x height2. With the same array as both sources each
   dst[i] is the product of a matrix with its own transpose, and fits for any shape. */
OktResult oktmMul_mata_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const float* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, float* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_mata_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const float* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, float* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
/* For objects of 2 rows of 5 in src1 and 3 rows of 5 in src2, five terms are added from first to
   last for each of the 2 x 3 elements of dst[i]. */
OktResult oktmMul_mata_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);
OktResult oktmMul_mata_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const double* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, double* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_mata_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const double* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, double* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_mata_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);
/* K = height1 = height2, and dst[i] is width1 x width2. If src1[i] and src2[i] are rotations,
   dst[i] is the rotation that leads from the first to the second, up to rounding: src1[i] * dst[i]
   = src2[i]. */
OktResult oktmMul_tama_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const float* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, float* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_tama_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const float* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, float* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_tama_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);
OktResult oktmMul_tama_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const double* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, double* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
/* Objects of 8 rows of 3 in both lists have K = 8 but R = Q = 3, so dst needs separate memory even
   though its matrices are 3 x 3. The overlap rule looks at K as well as at the shape of the
   result. */
OktResult oktmMul_tama_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const double* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, double* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_tama_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);
/* K = height1 = width2, and dst[i] is width1 x height2. In exact arithmetic dst[i] is the
   transpose of src2[i] * src1[i], so oktmMul_mama_32f with exchanged sources gives the same values
   in transposed places. */
OktResult oktmMul_tata_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const float* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, float* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_tata_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const float* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, float* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_tata_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const float* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);
OktResult oktmMul_tata_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           int width1, int height1, const double* src2, int src2ObjectStride, int src2RowStride,
                           int src2ElementStride, int width2, int height2, double* dst, int dstObjectStride,
                           int dstRowStride, int dstElementStride, int count);
/* For src1 objects of 2 rows of 4 and src2 objects of 3 rows of 2, each dst pointer must lead to 4
   rows of 3. In contiguous 64f that is a row of 24 bytes and 96 bytes for each object. */
OktResult oktmMul_tata_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             int width1, int height1, const double* const* src2, int src2PointerOffset,
                             int src2RowStride, int src2ElementStride, int width2, int height2, double* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int count);
OktResult oktmMul_tata_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, int width1,
                             int height1, const double* const* src2, int src2PointerOffset, int src2ObjectStride,
                             int width2, int height2, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int count);

#ifdef __cplusplus
}
#endif

#endif
