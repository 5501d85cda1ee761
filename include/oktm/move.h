/*
 * Data movement. Included by <oktm.h>; it can also be included alone.
 *
 * Elements move as bit patterns, so signed zeros, subnormals and signalling NaNs arrive unchanged. These functions
 * report argument errors only, and always run on the calling thread.
 */
#ifndef OKTM_MOVE_H
#define OKTM_MOVE_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * dst = src, from one layout into another: the two letters of the suffix are the layouts of src and dst, with S for
 * standard. A single object is an array with a count of 1, whose objectStride is then neither tested nor used.
 * Overlap: one forward pass, element by element. Unlike memmove, it smears into a destination that lies just ahead.
 */
OktResult oktmCopy_ma_32f_SS(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, float* dst,
                             int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                             int count);
/* The destination is a table of pointers, one for each object, so it has no object stride: the
   objects may lie anywhere, while one row stride and one element stride serve them all. With a
   count of 5, dst supplies 5 pointers and src holds 5 objects spaced by srcObjectStride. The const
   after the star means that the table itself is only read; the floats behind it are written. */
OktResult oktmCopy_ma_32f_SL(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* Here the destination has a pointer for each element position, which is why it takes no row or
   element stride; dstObjectStride leads from one object to the next behind every pointer. The
   table size follows the shape and not the count: matrices 3 wide and 2 high need 6 pointers,
   whether count is 1 or 100. */
OktResult oktmCopy_ma_32f_SP(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                             float* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                             int count);
/* Gathers separately placed objects into evenly spaced ones. C does not convert a `float**` to
   `const float* const*` implicitly, so a C caller needs a cast for such a table; C++ accepts it as
   it is. */
OktResult oktmCopy_ma_32f_LS(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* With no object stride on either side, count alone sets how many pointers are used from each
   table. Objects are paired by table position, so the order of the pointers decides which
   destination receives which source. */
OktResult oktmCopy_ma_32f_LL(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* The two tables have different lengths: count pointers for src, width * height pointers for dst.
   For ten 4 by 4 matrices that is 10 and 16. */
OktResult oktmCopy_ma_32f_LP(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             float* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                             int count);
/* Collects values reached through width * height pointers into ordinary rows. Both sides carry an
   object stride, and with a count of 1 neither matters. */
OktResult oktmCopy_ma_32f_PS(const float* const* src, int srcPointerOffset, int srcObjectStride, float* dst,
                             int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                             int count);
/* The reverse of the LP form: src needs width * height pointers and dst needs count. A count of 1
   shortens only the dst table to one pointer; src still needs one for each element position. */
OktResult oktmCopy_ma_32f_PL(const float* const* src, int srcPointerOffset, int srcObjectStride, float* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                             int count);
/* Both tables hold width * height pointers and are matched position by position. Exchanging two
   entries in just one table therefore exchanges those two elements in every object copied. */
OktResult oktmCopy_ma_32f_PP(const float* const* src, int srcPointerOffset, int srcObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* C linkage rules out overloading, so the element type has to be part of the name. The compiler
   rejects a pointer of the wrong element type, but strides, offsets and sizes are all plain int,
   and a swapped pair of them compiles without complaint. */
OktResult oktmCopy_ma_64f_SS(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                             double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
OktResult oktmCopy_ma_64f_SL(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmCopy_ma_64f_SP(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                             double* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                             int count);
OktResult oktmCopy_ma_64f_LS(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
OktResult oktmCopy_ma_64f_LL(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmCopy_ma_64f_LP(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                             double* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                             int count);
OktResult oktmCopy_ma_64f_PS(const double* const* src, int srcPointerOffset, int srcObjectStride, double* dst,
                             int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                             int count);
OktResult oktmCopy_ma_64f_PL(const double* const* src, int srcPointerOffset, int srcObjectStride, double* const* dst,
                             int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                             int count);
OktResult oktmCopy_ma_64f_PP(const double* const* src, int srcPointerOffset, int srcObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* An example of the overlap rule: with adjacent elements, a length of 3, a count of 1 and dst one
   element after src, the memory a b c d ends as a a a a, because each step reads what the step
   before it has just written. */
OktResult oktmCopy_va_32f_SS(const float* src, int srcObjectStride, int srcElementStride, float* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
/* This has exactly the same parameter types as the SP form below, so the compiler cannot tell a
   mix-up of the two. Here dst has count pointers, and the last stride steps through the elements
   of one vector. */
OktResult oktmCopy_va_32f_SL(const float* src, int srcObjectStride, int srcElementStride, float* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
/* Here dst has length pointers, and the last stride steps from vector to vector. For 100 vectors
   of length 3 that is 3 pointers, where the SL form would take 100. */
OktResult oktmCopy_va_32f_SP(const float* src, int srcObjectStride, int srcElementStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
/* Shares its parameter types with the PS form; only the name says that srcElementStride is
   expected here and srcObjectStride there. */
OktResult oktmCopy_va_32f_LS(const float* const* src, int srcPointerOffset, int srcElementStride, float* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
/* The LL, LP, PL and PP vector forms all have the same parameter types. Choosing the wrong suffix
   still compiles, but changes both the number of pointers read from a table and the meaning of the
   stride that follows its offset. */
OktResult oktmCopy_va_32f_LL(const float* const* src, int srcPointerOffset, int srcElementStride, float* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmCopy_va_32f_LP(const float* const* src, int srcPointerOffset, int srcElementStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
OktResult oktmCopy_va_32f_PS(const float* const* src, int srcPointerOffset, int srcObjectStride, float* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmCopy_va_32f_PL(const float* const* src, int srcPointerOffset, int srcObjectStride, float* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
/* Both tables hold length pointers, and both strides lead from vector to vector, so neither stride
   counts when count is 1. */
OktResult oktmCopy_va_32f_PP(const float* const* src, int srcPointerOffset, int srcObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
OktResult oktmCopy_va_64f_SS(const double* src, int srcObjectStride, int srcElementStride, double* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
/* As with the float forms, SL and SP differ only in name and in the meaning of the last stride,
   not in type. */
OktResult oktmCopy_va_64f_SL(const double* src, int srcObjectStride, int srcElementStride, double* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmCopy_va_64f_SP(const double* src, int srcObjectStride, int srcElementStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
OktResult oktmCopy_va_64f_LS(const double* const* src, int srcPointerOffset, int srcElementStride, double* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmCopy_va_64f_LL(const double* const* src, int srcPointerOffset, int srcElementStride, double* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmCopy_va_64f_LP(const double* const* src, int srcPointerOffset, int srcElementStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
OktResult oktmCopy_va_64f_PS(const double* const* src, int srcPointerOffset, int srcObjectStride, double* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmCopy_va_64f_PL(const double* const* src, int srcPointerOffset, int srcObjectStride, double* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmCopy_va_64f_PP(const double* const* src, int srcPointerOffset, int srcObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);

/*
 * Packs src into dense memory: element after element, row after row, object after object. `width` and `height`
 * describe the result, so a transposed source (t, ta) is stored as `width` rows of `height` elements.
 * Overlap: one forward pass. The _P forms of ma and va take all objects of one element position before the next.
 */
OktResult oktmExtract_m_32f(const float* src, int srcRowStride, int srcElementStride, float* dst, int width,
                            int height);
/* There are no strides at all, since every element has its own pointer: a result of 3 by 2
   elements needs 6 pointers and 6 floats of room in dst. */
OktResult oktmExtract_m_32f_P(const float* const* src, int srcPointerOffset, float* dst, int width, int height);
OktResult oktmExtract_m_64f(const double* src, int srcRowStride, int srcElementStride, double* dst, int width,
                            int height);
OktResult oktmExtract_m_64f_P(const double* const* src, int srcPointerOffset, double* dst, int width, int height);
/* The parameter list matches that of the m form type for type, so only the letter in the name
   selects transposition. */
OktResult oktmExtract_t_32f(const float* src, int srcRowStride, int srcElementStride, float* dst, int width,
                            int height);
OktResult oktmExtract_t_32f_P(const float* const* src, int srcPointerOffset, float* dst, int width, int height);
OktResult oktmExtract_t_64f(const double* src, int srcRowStride, int srcElementStride, double* dst, int width,
                            int height);
OktResult oktmExtract_t_64f_P(const double* const* src, int srcPointerOffset, double* dst, int width, int height);
/* With a stride of 3 elements and a length of 4, the source positions 0, 3, 6 and 9 land in dst[0]
   to dst[3]. */
OktResult oktmExtract_v_32f(const float* src, int srcElementStride, float* dst, int length);
OktResult oktmExtract_v_32f_P(const float* const* src, int srcPointerOffset, float* dst, int length);
OktResult oktmExtract_v_64f(const double* src, int srcElementStride, double* dst, int length);
OktResult oktmExtract_v_64f_P(const double* const* src, int srcPointerOffset, double* dst, int length);
/* dst must hold width * height * count elements. Column x of row y in object i lands at dst[(i *
   height + y) * width + x]: for a width of 4 and a height of 3, column 1 of row 2 in object 1 goes
   to dst[(3 + 2) * 4 + 1] = dst[21]. */
OktResult oktmExtract_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, float* dst,
                             int width, int height, int count);
/* The packed order of the objects is the order of the count pointers in the table, wherever the
   objects themselves lie. */
OktResult oktmExtract_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                               float* dst, int width, int height, int count);
/* The result is laid out as in the other ma forms, but is written in another order. With width and
   height of 2 and a count of 3, dst is filled at 0, 4, 8, then 1, 5, 9 and so on, which matters if
   src and dst overlap. */
OktResult oktmExtract_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float* dst,
                               int width, int height, int count);
OktResult oktmExtract_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                             double* dst, int width, int height, int count);
OktResult oktmExtract_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                               double* dst, int width, int height, int count);
OktResult oktmExtract_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double* dst,
                               int width, int height, int count);
/* Each object takes width * height elements of dst, so object i starts at dst[i * width * height].
   The types are those of the ma form, so a mix-up of the two compiles. */
OktResult oktmExtract_ta_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, float* dst,
                             int width, int height, int count);
OktResult oktmExtract_ta_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                               float* dst, int width, int height, int count);
OktResult oktmExtract_ta_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float* dst,
                               int width, int height, int count);
OktResult oktmExtract_ta_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                             double* dst, int width, int height, int count);
OktResult oktmExtract_ta_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                               double* dst, int width, int height, int count);
OktResult oktmExtract_ta_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double* dst,
                               int width, int height, int count);
/* Element k of vector i lands at dst[i * length + k]: with a length of 5, element 3 of vector 2
   goes to dst[13]. */
OktResult oktmExtract_va_32f(const float* src, int srcObjectStride, int srcElementStride, float* dst, int length,
                             int count);
/* Takes count pointers, one for each vector. The _P form below has the same parameter types, so
   only the name tells the two apart. */
OktResult oktmExtract_va_32f_L(const float* const* src, int srcPointerOffset, int srcElementStride, float* dst,
                               int length, int count);
/* Takes length pointers, one for each element position. With a length of 3 and a count of 2, dst
   is written in the order 0, 3, 1, 4, 2, 5. */
OktResult oktmExtract_va_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float* dst,
                               int length, int count);
OktResult oktmExtract_va_64f(const double* src, int srcObjectStride, int srcElementStride, double* dst, int length,
                             int count);
OktResult oktmExtract_va_64f_L(const double* const* src, int srcPointerOffset, int srcElementStride, double* dst,
                               int length, int count);
OktResult oktmExtract_va_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double* dst,
                               int length, int count);

/*
 * Sets every matrix to 1 on the main diagonal and +0 elsewhere. The matrices need not be square. With a count of 1,
 * objectStride is neither tested nor used.
 */
OktResult oktmLoadIdentity_ma_32f(float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                                  int height, int count);
/* One pointer for each matrix. The number of ones is the smaller of width and height: a matrix 3
   wide and 2 high becomes 1 0 0 over 0 1 0, whatever its elements held before. */
OktResult oktmLoadIdentity_ma_32f_L(float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                                    int width, int height, int count);
/* The table has width * height pointers, and dstObjectStride reaches the same element of the next
   matrix. Zeros are stored too, so the positions off the diagonal need valid pointers as well. */
OktResult oktmLoadIdentity_ma_32f_P(float* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                                    int count);
OktResult oktmLoadIdentity_ma_64f(double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                                  int height, int count);
OktResult oktmLoadIdentity_ma_64f_L(double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                                    int width, int height, int count);
OktResult oktmLoadIdentity_ma_64f_P(double* const* dst, int dstPointerOffset, int dstObjectStride, int width,
                                    int height, int count);

/*
 * dst = transpose of src. `width` and `height` describe the source, so dst has `width` rows of `height` elements.
 * Large float matrices with contiguous rows are written past the caches when they would not fit into them.
 * In place: not supported.
 */
OktResult oktmTranspose_m_32f(const float* src, int srcRowStride, int srcElementStride, int width, int height,
                              float* dst, int dstRowStride, int dstElementStride);
/* Both tables hold width * height pointers. With no strides to describe the shape, width and
   height alone decide the pairing: for a source 3 wide and 2 high, row 1, column 2 goes to row 2,
   column 1 of dst. */
OktResult oktmTranspose_m_32f_P(const float* const* src, int srcPointerOffset, int width, int height, float* const* dst,
                                int dstPointerOffset);
/* The sizes stand between the source and the destination arguments, unlike in the copy functions,
   where they follow both. For a source 3 wide and 2 high, dst has 3 rows of 2, so the row stride
   of a dense dst spans 2 elements, not 3. */
OktResult oktmTranspose_m_64f(const double* src, int srcRowStride, int srcElementStride, int width, int height,
                              double* dst, int dstRowStride, int dstElementStride);
OktResult oktmTranspose_m_64f_P(const double* const* src, int srcPointerOffset, int width, int height,
                                double* const* dst, int dstPointerOffset);
/* All matrices share one shape. The dst strides must suit the transposed shape: each object needs
   room for `width` rows of `height` elements. count comes last, apart from width and height. */
OktResult oktmTranspose_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, int width,
                               int height, float* dst, int dstObjectStride, int dstRowStride, int dstElementStride,
                               int count);
/* Both tables hold count pointers, and matrix i of src goes to matrix i of dst. Since in place is
   not supported, an entry of dst must not name the same matrix as its partner in src. */
OktResult oktmTranspose_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                 int width, int height, float* const* dst, int dstPointerOffset, int dstRowStride,
                                 int dstElementStride, int count);
/* Each table holds width * height pointers whatever the count, and the two object strides are
   independent, so the two sides may space their matrices differently. */
OktResult oktmTranspose_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, int width,
                                 int height, float* const* dst, int dstPointerOffset, int dstObjectStride, int count);
OktResult oktmTranspose_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                               int width, int height, double* dst, int dstObjectStride, int dstRowStride,
                               int dstElementStride, int count);
OktResult oktmTranspose_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                                 int width, int height, double* const* dst, int dstPointerOffset, int dstRowStride,
                                 int dstElementStride, int count);
/* Ten matrices of 3 by 2 elements need 6 pointers in each table, not 10; the object strides reach
   the other nine matrices. */
OktResult oktmTranspose_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, int width,
                                 int height, double* const* dst, int dstPointerOffset, int dstObjectStride, int count);

#ifdef __cplusplus
}
#endif

#endif
