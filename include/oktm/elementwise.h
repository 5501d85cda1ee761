/*
 * Element-wise arithmetic. Included by <oktm.h>; it can also be included alone.
 *
 * Each sum, difference and product is rounded once to the element type, so a result does not depend on the layout, the
 * strides, the alignment or the number of threads. No value is special: a scale of 0 or 1 multiplies like any other.
 * There is no scratch memory, and the only failures are argument errors.
 *
 * Shapes. `length`, or `width` and `height`, describe the result. A transposed operand (t, ta) is stored with `width`
 * rows of `height` elements. A single operand beside an array serves every object; a constant array (ca) holds one
 * constant for each object.
 *
 * In place. dst may be any source that is not transposed, with the same geometry, except the single operand of an array
 * function. Each group below names what it allows beyond that.
 */
#ifndef OKTM_ELEMENTWISE_H
#define OKTM_ELEMENTWISE_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * dst = src1 + src2, for vectors.
 * Overlap: at lengths other than 3 to 6, the vv functions act as if they took the elements one by one, in order.
 * Checks: the vav functions test count after the strides, and with _L after the offsets too.
 */
OktResult oktmAdd_vv_32f(const float* src1, int src1ElementStride, const float* src2, int src2ElementStride, float* dst,
                         int dstElementStride, int length);
/* Each operand is an array with one pointer per element, so length 4 takes four pointers from each
   of the three arrays. No element stride is needed, because the pointers alone place the elements.
   The sources are const at both levels, while dst keeps its pointers fixed and has the floats
   behind them written. C++ converts float** to const float* const* by itself; C compilers usually
   want a cast. */
OktResult oktmAdd_vv_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int length);
/* Strides count bytes, so a dense double vector has an element stride of 8, and a stride of 16
   takes every second double. The ordered overlap shows at length 8: if dst starts one element
   after a dense src1, src1[0] is 1 and src2 holds ones, each sum feeds the next and dst becomes 2,
   3 and so on up to 9. At length 4 no such chain is promised. */
OktResult oktmAdd_vv_64f(const double* src1, int src1ElementStride, const double* src2, int src2ElementStride,
                         double* dst, int dstElementStride, int length);
/* Overlap is a matter of the elements that the pointers lead to, not of the pointer arrays. If two
   entries of dst lead to the same double at length 8, the later sum is the one that stays. */
OktResult oktmAdd_vv_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int length);

/* Adds the one vector src2 to each vector of src1. There is no form with the single vector first,
   because addition commutes and the caller can exchange the sources. dst may be src1 but not src2,
   which the later objects still need. Packed floats of length 3 have an object stride of 12, so
   object 5 starts at byte 60. */
OktResult oktmAdd_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                          int src2ElementStride, float* dst, int dstObjectStride, int dstElementStride, int length,
                          int count);
/* src1 and dst hold one pointer per object: count 100 takes 100 pointers from each, whatever the
   length. The element stride then steps inside an object and is shared by the objects of that
   operand. The single vector has just one place, so src2 stays a plain pointer. */
OktResult oktmAdd_vav_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride, const float* src2,
                            int src2ElementStride, float* const* dst, int dstPointerOffset, int dstElementStride,
                            int length, int count);
/* The number of pointers follows length and not count: length 3 with count 100 takes three
   pointers per operand. The object stride leads from an element of one object to the same element
   of the next. src2 has pointers but no object stride, since the same vector serves again for the
   next object. */
OktResult oktmAdd_vav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int length, int count);
/* If a stride and count are both invalid, the stride is what gets reported, because count is
   tested later. Callers that tell the two errors apart depend on this order. */
OktResult oktmAdd_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                          int src2ElementStride, double* dst, int dstObjectStride, int dstElementStride, int length,
                          int count);
/* The offsets and the strides are both tested before count, so an invalid count is reported only
   when those have passed. */
OktResult oktmAdd_vav_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride, const double* src2,
                            int src2ElementStride, double* const* dst, int dstPointerOffset, int dstElementStride,
                            int length, int count);
/* To work in place, pass the pointers, offset and object stride of src1 for dst as well. Passing
   the pointers of src2 is outside the rule: the sum for object 0 would replace the vector that
   object 1 has to add. */
OktResult oktmAdd_vav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int length, int count);

/* Object i of src1 is added to object i of src2, and each operand steps with its own strides. With
   src1 packed at length 2 (object stride 8) and src2 kept in 16-byte records (object stride 16),
   object 3 is read from bytes 24 and 48. Neither source is a single operand, so dst may be either
   of them. */
OktResult oktmAdd_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                           int src2ObjectStride, int src2ElementStride, float* dst, int dstObjectStride,
                           int dstElementStride, int length, int count);
/* This function and its _P partner have the same parameter types, so the compiler accepts one in
   place of the other. The meaning differs: here the second number of an operand steps between
   elements of one object, there it steps between objects. */
OktResult oktmAdd_vava_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2ElementStride, float* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
/* Three pointer arrays of length entries each describe the call, however large count is. Data kept
   as one array per component fits directly: for x, y and z arrays of floats, pass three pointers
   and an object stride of 4. */
OktResult oktmAdd_vava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
/* The arguments line up one by one with oktmAdd_mm_64f: object stride with row stride, length with
   width, count with height. An array of vectors can therefore be seen as a matrix whose rows are
   the vectors, and the sums are the same. */
OktResult oktmAdd_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                           int src2ObjectStride, int src2ElementStride, double* dst, int dstObjectStride,
                           int dstElementStride, int length, int count);
/* The objects of the three operands are paired by their position in the pointer arrays, not by
   address. The same pointer may therefore occur several times in a source, which adds that vector
   to several partners. */
OktResult oktmAdd_vava_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* dst may take over the pointers and object stride of src1 or of src2. If it takes only the
   pointers and uses another object stride, the geometry differs and the in-place rule no longer
   covers the call. */
OktResult oktmAdd_vava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);

/*
 * dst = src + constant, or src1 + the constant src2 of each object.
 * Of two NaNs, vc and vac keep the vector's, and vca and vaca the constant's.
 * Overlap: at lengths other than 3 to 6, vc and, within a slice, vac act as if they took the elements one by one.
 */
OktResult oktmAdd_vc_32f(const float* src, int srcElementStride, float constant, float* dst, int dstElementStride,
                         int length);
/* The constant is passed by value, so no store to dst can change it during the call, even if the
   caller read it from the vector that is being overwritten. */
OktResult oktmAdd_vc_32f_P(const float* const* src, int srcPointerOffset, float constant, float* const* dst,
                           int dstPointerOffset, int length);
/* With dst one element before a dense src at length 8, each store lands on an element that has
   already been read. The vector is thus moved down by one place while the constant is added. At
   length 4 the ordered rule does not apply, so this move is not promised there. */
OktResult oktmAdd_vc_64f(const double* src, int srcElementStride, double constant, double* dst, int dstElementStride,
                         int length);
/* A NaN in the vector keeps its own payload even if the constant is a NaN too. The same numbers
   passed through a vca function would keep the constant's payload, so the two differ in such a
   case though they agree on ordinary values. */
OktResult oktmAdd_vc_64f_P(const double* const* src, int srcPointerOffset, double constant, double* const* dst,
                           int dstPointerOffset, int length);

/* One constant goes to each element of count vectors: {1, 2, 3} and {4, 5, 6} with constant 10
   give {11, 12, 13} and {14, 15, 16}. The array is not a single operand, so dst may be src when
   the strides are equal too. */
OktResult oktmAdd_vac_32f(const float* src, int srcObjectStride, int srcElementStride, float constant, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* The parameter types equal those of the _P form, so a mix-up compiles. This form reads count
   pointers from src and dst; with length 3 and count 2 the _P form would read three. */
OktResult oktmAdd_vac_32f_L(const float* const* src, int srcPointerOffset, int srcElementStride, float constant,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* The object stride is the only step, used for each of the length pointers alike. Vectors whose
   components lie in separate float arrays have an object stride of 4 here. */
OktResult oktmAdd_vac_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float constant,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* The constant arrives as a double, so 0.1 is the double nearest to 0.1. The prototype of the 32f
   form converts the argument to float at the call, before anything is added, which gives a
   different addend. */
OktResult oktmAdd_vac_64f(const double* src, int srcObjectStride, int srcElementStride, double constant, double* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmAdd_vac_64f_L(const double* const* src, int srcPointerOffset, int srcElementStride, double constant,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* The constant sits between the source and the destination arguments. The integers around it are
   the layouts of src before it and of dst after it, followed by length and count. */
OktResult oktmAdd_vac_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double constant,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Builds count vectors from one: {1, 2, 3} with the constants 10 and 20 gives {11, 12, 13} and
   {21, 22, 23}. src2ObjectStride steps from one constant to the next and is 4 when they are dense
   floats. For a length above 1 dst has to be separate, because src1 is the single operand and the
   constants do not have the geometry of dst. */
OktResult oktmAdd_vca_32f(const float* src1, int src1ElementStride, const float* src2, int src2ObjectStride, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* Each constant is reached through its own pointer in src2, so count pointers are read there. A
   constant is one element, which is why src2 has an offset but no element stride. */
OktResult oktmAdd_vca_32f_L(const float* src1, int src1ElementStride, const float* const* src2, int src2PointerOffset,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* The pointer levels are the reverse of the _L form. The single vector comes as one pointer per
   element, while the constants need only a plain pointer and an object stride, since a one-element
   object would have just one pointer. */
OktResult oktmAdd_vca_32f_P(const float* const* src1, int src1PointerOffset, const float* src2, int src2ObjectStride,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* Dense constants have an object stride of 8. A larger stride picks them out of records: 32 takes
   one double out of each record of four. */
OktResult oktmAdd_vca_64f(const double* src1, int src1ElementStride, const double* src2, int src2ObjectStride,
                          double* dst, int dstObjectStride, int dstElementStride, int length, int count);
/* The only operand with a plain pointer is the single vector. The pointer arrays src2 and dst run
   in step, so the result behind dst entry i uses the constant behind src2 entry i. */
OktResult oktmAdd_vca_64f_L(const double* src1, int src1ElementStride, const double* const* src2, int src2PointerOffset,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* With length 4 and count 50, src1 and dst supply four pointers each and src2 supplies 50
   constants behind one pointer. Mixing up the two counts would make the call read past the pointer
   arrays. */
OktResult oktmAdd_vca_64f_P(const double* const* src1, int src1PointerOffset, const double* src2, int src2ObjectStride,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Gives each vector its own constant: {1, 2} and {3, 4} with the constants 10 and 20 become {11,
   12} and {23, 24}. Here src1 is an array, so unlike in vca dst may be src1. */
OktResult oktmAdd_vaca_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                           int src2ObjectStride, float* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
/* Both sources are lists of count pointers, but the pointers of src1 lead to whole vectors and
   those of src2 to one float each. Only src1 and dst therefore have an element stride. */
OktResult oktmAdd_vaca_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
/* src2 is a plain pointer although the other operands are pointer arrays. Its object stride is
   independent of the others, so dense constants (stride 4) can go with vectors that are spread
   out. */
OktResult oktmAdd_vaca_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, const float* src2,
                             int src2ObjectStride, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);
/* The constants may lie in the same records as the vectors. For records of three doubles, two of
   vector and one of constant, pass length 2, src2 equal to src1 + 2 and an object stride of 24 for
   both. With dst equal to src1 the constants are not among the elements written. */
OktResult oktmAdd_vaca_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                           int src2ObjectStride, double* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
OktResult oktmAdd_vaca_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
/* The constant for object i is at i times src2ObjectStride bytes from src2, and the vector
   elements are at i times src1ObjectStride bytes from their pointers. Both steps are driven by the
   same count. */
OktResult oktmAdd_vaca_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, const double* src2,
                             int src2ObjectStride, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);

/*
 * dst = src1 - src2, for vectors. In every subtraction, of two NaNs the left one is kept.
 * Overlap: at lengths other than 3 to 6, the vv functions act as if they took the elements one by one, in order.
 * Checks: the vav functions test count after the strides, and with _L after the offsets too.
 * oktmSub_vva_64f_P always runs on the calling thread.
 */
OktResult oktmSub_vv_32f(const float* src1, int src1ElementStride, const float* src2, int src2ElementStride, float* dst,
                         int dstElementStride, int length);
/* Both sources have the same types, so exchanged arguments compile and give differences of the
   opposite sign. The order in the argument list is the order in the formula: src1 comes first and
   is the one reduced. */
OktResult oktmSub_vv_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int length);
/* Special results follow floating-point arithmetic and are not reported: infinity minus infinity
   of the same sign is NaN, and an overflowing difference becomes infinite. The return value tells
   only of argument errors, so a caller who cares must inspect dst. */
OktResult oktmSub_vv_64f(const double* src1, int src1ElementStride, const double* src2, int src2ElementStride,
                         double* dst, int dstElementStride, int length);
/* The ordered rule lets a difference feed the next one. At length 8, if dst entry i leads to the
   element behind src1 entry i + 1, the first element is 10 and src2 holds ones, then dst receives
   9, 8 and so on down to 2. */
OktResult oktmSub_vv_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int length);

/* Takes the one vector src2 from each vector of src1: {5, 7} less {1, 2} gives {4, 5}. This suits
   moving points to a new origin, in place if dst is src1. The opposite order needs vva, because
   exchanging sources changes the sign. */
OktResult oktmSub_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                          int src2ElementStride, float* dst, int dstObjectStride, int dstElementStride, int length,
                          int count);
/* The types differ from those of oktmSub_vva_32f_L, where the pointer array is the second source.
   Choosing the wrong direction with the arguments of the other one is therefore a compile error
   and not a silent change of sign. */
OktResult oktmSub_vav_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride, const float* src2,
                            int src2ElementStride, float* const* dst, int dstPointerOffset, int dstElementStride,
                            int length, int count);
/* Subtracting one 3-element vector from 1000 others takes three pointers for each operand. The
   object strides of src1 and dst carry the walk over the 1000 objects, and src2 is used again for
   each. */
OktResult oktmSub_vav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int length, int count);
/* Object i of the result is src1 at i times src1ObjectStride less the same src2. Packed doubles of
   length 3 have an object stride of 24; a stride of 32 leaves room for a fourth value that is not
   part of the vector. */
OktResult oktmSub_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                          int src2ElementStride, double* dst, int dstObjectStride, int dstElementStride, int length,
                          int count);
OktResult oktmSub_vav_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride, const double* src2,
                            int src2ElementStride, double* const* dst, int dstPointerOffset, int dstElementStride,
                            int length, int count);
/* With dst on the elements of src2, object 1 would subtract the result of object 0 and not the
   vector, which is why the single operand is excluded from working in place. */
OktResult oktmSub_vav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int length, int count);

/* Takes each vector of src2 from the one vector src1: {1, 2} less {5, 7} gives {-4, -5}. dst may
   be src2, which reverses the array against a fixed point without a second buffer, but it may not
   be src1. */
OktResult oktmSub_vva_32f(const float* src1, int src1ElementStride, const float* src2, int src2ObjectStride,
                          int src2ElementStride, float* dst, int dstObjectStride, int dstElementStride, int length,
                          int count);
/* The list of pointers belongs to the operand that is subtracted. src1 needs no offset, since it
   has no pointer array, and its element stride is separate from that of the vectors in the list. */
OktResult oktmSub_vva_32f_L(const float* src1, int src1ElementStride, const float* const* src2, int src2PointerOffset,
                            int src2ElementStride, float* const* dst, int dstPointerOffset, int dstElementStride,
                            int length, int count);
/* Here the object stride belongs to src2, the opposite of vav. Of two NaNs the one from the single
   vector is kept, because it stands on the left. */
OktResult oktmSub_vva_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                            int src2PointerOffset, int src2ObjectStride, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int length, int count);
/* The note on the order of the checks names the vav functions only, so callers should not expect
   this form to prefer the stride error when count is invalid too. */
OktResult oktmSub_vva_64f(const double* src1, int src1ElementStride, const double* src2, int src2ObjectStride,
                          int src2ElementStride, double* dst, int dstObjectStride, int dstElementStride, int length,
                          int count);
/* count pointers are read from src2 and from dst, and the same src1 is the left side for each
   pair. A pointer in dst may equal the one at the same place in src2, provided the offsets and
   element strides agree as well. */
OktResult oktmSub_vva_64f_L(const double* src1, int src1ElementStride, const double* const* src2, int src2PointerOffset,
                            int src2ElementStride, double* const* dst, int dstPointerOffset, int dstElementStride,
                            int length, int count);
/* A large count is worked off by the caller alone, so its full time falls on the calling thread.
   The values are the same as they would be with more threads, since each difference is rounded on
   its own. */
OktResult oktmSub_vva_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                            int src2PointerOffset, int src2ObjectStride, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int length, int count);

/* Pairs the objects by index: object i of src2 is taken from object i of src1. dst may be either
   source, because object i of both is needed for result i only. */
OktResult oktmSub_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                           int src2ObjectStride, int src2ElementStride, float* dst, int dstObjectStride,
                           int dstElementStride, int length, int count);
/* The three lists are read in step, so entry i of src1, src2 and dst belong together. Reordering
   one list without the others changes which vectors are subtracted. */
OktResult oktmSub_vava_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2ElementStride, float* const* dst,
                             int dstPointerOffset, int dstElementStride, int length, int count);
/* The two numbers after each pointer array are the offset and the object stride, in that order.
   They have the same type, and the compiler cannot notice if they are exchanged. */
OktResult oktmSub_vava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);
/* Differences of neighbours can be taken from one array: for packed doubles of length 3, let src1
   start at object 1, src2 at object 0, both with object stride 24, and pass count less one. dst is
   then best kept separate, since it cannot share the place of both sources. */
OktResult oktmSub_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                           int src2ObjectStride, int src2ElementStride, double* dst, int dstObjectStride,
                           int dstElementStride, int length, int count);
OktResult oktmSub_vava_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* A call with length 2 reads two pointers per operand and steps each by its own object stride, so
   an interleaved source (stride 16 for x, y pairs of doubles) can be combined with separate
   component arrays (stride 8). */
OktResult oktmSub_vava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int length, int count);

/*
 * dst = src - constant, or src1 - the constant src2 of each object.
 * Overlap: at lengths other than 3 to 6, vc acts as if it took the elements one by one, in order.
 */
OktResult oktmSub_vc_32f(const float* src, int srcElementStride, float constant, float* dst, int dstElementStride,
                         int length);
/* For ordinary values this equals oktmAdd_vc_32f_P with the constant negated, since x - c and x +
   (-c) round alike. The vector's NaN is the one kept in both, here because the vector stands on
   the left. */
OktResult oktmSub_vc_32f_P(const float* const* src, int srcPointerOffset, float constant, float* const* dst,
                           int dstPointerOffset, int length);
/* Subtracting a constant close to an element is exact but shows the rounding already in the input.
   Subtracting 0.3 from the double sum 0.1 + 0.2 leaves about 5.6e-17 and not 0. */
OktResult oktmSub_vc_64f(const double* src, int srcElementStride, double constant, double* dst, int dstElementStride,
                         int length);
/* At length 8 with a constant of 1 and dst entry i leading to the element behind src entry i + 1,
   a first element of 5 gives 4, 3, 2 and so on, ending with -3. */
OktResult oktmSub_vc_64f_P(const double* const* src, int srcPointerOffset, double constant, double* const* dst,
                           int dstPointerOffset, int length);

/* The overlap rule of this group names vc only, unlike the one for adding, which also covers vac
   within a slice. For arrays, then, dst should either be src with the same strides or not touch
   it. */
OktResult oktmSub_vac_32f(const float* src, int srcObjectStride, int srcElementStride, float constant, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* Each of the count pointers leads to a whole vector, and the same constant is taken from all
   length elements of it. To use another constant for each vector, take oktmSub_vaca_32f_L, which
   adds a second pointer list. */
OktResult oktmSub_vac_32f_L(const float* const* src, int srcPointerOffset, int srcElementStride, float constant,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* An offset of the wrong kind is easy to pass here, since offset and object stride are
   neighbouring integers. The object stride is the step to the next vector; the offset belongs to
   the pointers themselves. */
OktResult oktmSub_vac_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float constant,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* {5, 6} and {7, 8} less 5 give {0, 1} and {2, 3}. The zero is positive in the default rounding
   mode, as for any difference of equal finite values. */
OktResult oktmSub_vac_64f(const double* src, int srcObjectStride, int srcElementStride, double constant, double* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmSub_vac_64f_L(const double* const* src, int srcPointerOffset, int srcElementStride, double constant,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmSub_vac_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double constant,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Makes count vectors out of one: {5, 6} with the constants 1 and 2 gives {4, 5} and {3, 4}.
   oktmSub_cav_32f has the same parameter types but puts the constants on the left, so choosing the
   wrong name compiles and turns the signs round. */
OktResult oktmSub_vca_32f(const float* src1, int src1ElementStride, const float* src2, int src2ObjectStride, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* src2 lists the constants by pointer, one for each result vector. The plain src1 is read again
   for each of them, so it must not lie in the memory that dst leads to. */
OktResult oktmSub_vca_32f_L(const float* src1, int src1ElementStride, const float* const* src2, int src2PointerOffset,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* The vector needs length pointers and dst needs length pointers, while count shows only in the
   object strides of src2 and dst. With count 1 this gives the same values as oktmSub_vc_32f_P with
   that constant. */
OktResult oktmSub_vca_32f_P(const float* const* src1, int src1PointerOffset, const float* src2, int src2ObjectStride,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* src2ObjectStride steps by bytes between single doubles: 8 for a dense list. It has no relation
   to dstObjectStride, which must span a whole vector, for example 24 for three packed doubles. */
OktResult oktmSub_vca_64f(const double* src1, int src1ElementStride, const double* src2, int src2ObjectStride,
                          double* dst, int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmSub_vca_64f_L(const double* src1, int src1ElementStride, const double* const* src2, int src2PointerOffset,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmSub_vca_64f_P(const double* const* src1, int src1PointerOffset, const double* src2, int src2ObjectStride,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Object i of src1 is reduced by constant i: {5, 6} and {7, 8} with the constants 1 and 2 give {4,
   5} and {5, 6}. This can remove a separate mean from each vector, in place if dst is src1. */
OktResult oktmSub_vaca_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                           int src2ObjectStride, float* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
/* dst may use the pointers of src1, but not those of src2 at lengths above 1. The constants are
   single floats, so a vector written through their pointers would run over whatever follows them. */
OktResult oktmSub_vaca_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
/* src1 and dst are read as length pointers, src2 as count constants behind one pointer. For length
   3 and count 1000 that is three pointers, three pointers and 1000 floats. */
OktResult oktmSub_vaca_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, const float* src2,
                             int src2ObjectStride, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);
/* All three operands step once per object, each by its own stride. Packed doubles of length 4 with
   dense constants use 32 for src1 and dst and 8 for src2. */
OktResult oktmSub_vaca_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                           int src2ObjectStride, double* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
OktResult oktmSub_vaca_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
/* In place, give dst the pointers, the offset and the object stride of src1. The constants have a
   stride of their own and stay unchanged as long as they are not among those elements. */
OktResult oktmSub_vaca_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, const double* src2,
                             int src2ObjectStride, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);

/*
 * dst = constant - src, or the constant src1 of each object - src2. The vector comes first in the argument list.
 * Overlap: at lengths other than 3 to 6, cv acts as if it took the elements one by one, in order.
 */
OktResult oktmSub_cv_32f(const float* src, int srcElementStride, float constant, float* dst, int dstElementStride,
                         int length);
/* The vector is the first argument although it is the right side of the formula. The parameter
   types equal those of oktmSub_vc_32f_P, so only the name decides the direction. */
OktResult oktmSub_cv_32f_P(const float* const* src, int srcPointerOffset, float constant, float* const* dst,
                           int dstPointerOffset, int length);
/* This is not quite the negated result of oktmSub_vc_64f. For an element equal to the constant, 3
   - 3 gives +0 here, while negating the other function's +0 would give -0. Of two NaNs, too, this
   form keeps the constant's and the other keeps the vector's. */
OktResult oktmSub_cv_64f(const double* src, int srcElementStride, double constant, double* dst, int dstElementStride,
                         int length);
/* Ordered overlap makes the results alternate. At length 8 with a constant of 10, a first element
   of 1 and dst entry i leading to the element behind src entry i + 1, dst receives 9, 1, 9, 1 and
   so on. */
OktResult oktmSub_cv_64f_P(const double* const* src, int srcPointerOffset, double constant, double* const* dst,
                           int dstPointerOffset, int length);

/* Turns each vector round against one constant: {1, 2} and {3, 4} with constant 10 give {9, 8} and
   {7, 6}. With a constant of 1 this maps weights to their complements, and dst may be src. */
OktResult oktmSub_cva_32f(const float* src, int srcObjectStride, int srcElementStride, float constant, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* The constant stands between the two pointer lists in the call but on the left in the formula.
   src supplies count pointers, and each vector behind them is subtracted from the same value. */
OktResult oktmSub_cva_32f_L(const float* const* src, int srcPointerOffset, int srcElementStride, float constant,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* The types match the _L form and both vac pointer forms, so four functions accept this argument
   list. The name alone fixes the layout and the direction, and a wrong one shows up only in the
   results. */
OktResult oktmSub_cva_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float constant,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* A constant of 0 gives 0 - x, which is +0 for an element of +0, while a true negation would give
   -0. For nonzero elements the two are equal. */
OktResult oktmSub_cva_64f(const double* src, int srcObjectStride, int srcElementStride, double constant, double* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmSub_cva_64f_L(const double* const* src, int srcPointerOffset, int srcElementStride, double constant,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmSub_cva_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double constant,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* The numbering follows the formula and not the argument list: src2, the single vector, comes
   first in the call, and src1, the constants, second. {1, 2} with the constants 10 and 20 gives
   {9, 8} and {19, 18}. */
OktResult oktmSub_cav_32f(const float* src2, int src2ElementStride, const float* src1, int src1ObjectStride, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* The constants are the pointer list and also the left side. The vector behind src2 is subtracted
   from each of them in turn, so it has to keep its values for the whole call. */
OktResult oktmSub_cav_32f_L(const float* src2, int src2ElementStride, const float* const* src1, int src1PointerOffset,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* src2 supplies length pointers for the one vector, and src1 is a plain pointer to count
   constants. The pairing in the name cav is constant array less vector, the reverse of the order
   in which they are passed. */
OktResult oktmSub_cav_32f_P(const float* const* src2, int src2PointerOffset, const float* src1, int src1ObjectStride,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* When the constants are NaN and the vector is too, the constant's NaN is kept, as the left
   operand. oktmSub_vca_64f with the same arguments would keep the vector's. */
OktResult oktmSub_cav_64f(const double* src2, int src2ElementStride, const double* src1, int src1ObjectStride,
                          double* dst, int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmSub_cav_64f_L(const double* src2, int src2ElementStride, const double* const* src1, int src1PointerOffset,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmSub_cav_64f_P(const double* const* src2, int src2PointerOffset, const double* src1, int src1ObjectStride,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Constant i less vector i: the constants 10 and 20 with {1, 2} and {3, 4} give {9, 8} and {17,
   16}. dst may be src2, the vector array that is passed first. */
OktResult oktmSub_cava_32f(const float* src2, int src2ObjectStride, int src2ElementStride, const float* src1,
                           int src1ObjectStride, float* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
/* The first list leads to vectors and the second to single constants. Both have the type const
   float* const*, so exchanging them compiles; the element stride would then be applied to the
   constants. */
OktResult oktmSub_cava_32f_L(const float* const* src2, int src2PointerOffset, int src2ElementStride,
                             const float* const* src1, int src1PointerOffset, float* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
/* src2 is described by pointers and an object stride, src1 by an object stride alone. Giving dst
   the layout of src2 works in place and leaves the constants as they are if they lie elsewhere. */
OktResult oktmSub_cava_32f_P(const float* const* src2, int src2PointerOffset, int src2ObjectStride, const float* src1,
                             int src1ObjectStride, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);
/* src1ObjectStride steps between constants and src2ObjectStride between vectors. Because the
   numbers in the names follow the formula, the stride of src2 is the earlier one in the call. */
OktResult oktmSub_cava_64f(const double* src2, int src2ObjectStride, int src2ElementStride, const double* src1,
                           int src1ObjectStride, double* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
OktResult oktmSub_cava_64f_L(const double* const* src2, int src2PointerOffset, int src2ElementStride,
                             const double* const* src1, int src1PointerOffset, double* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
/* With count 1 the values are those of oktmSub_cv_64f_P for the constant at src1. For larger
   counts the same pointers serve, and only the object strides move on. */
OktResult oktmSub_cava_64f_P(const double* const* src2, int src2PointerOffset, int src2ObjectStride, const double* src1,
                             int src1ObjectStride, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);

/*
 * dst = src1 + src2, for matrices. There is no mt or mata: exchange the sources of tm or tama.
 * In place: the _P functions other than mat read a square of order 3 to 6 in full before they write it, so there dst
 * may also be a transposed source.
 * Checks: oktmAdd_mam_32f and oktmAdd_mam_64f test the strides before the sizes.
 */
OktResult oktmAdd_mm_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                         int src2RowStride, int src2ElementStride, float* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* Takes width * height pointers per operand, so a 4 by 4 matrix needs 16. At square orders 3 to 6
   the full read before the first write also lets the pointers of dst lead to source elements in
   another order. At other sizes dst has to match a source place for place. */
OktResult oktmAdd_mm_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int width, int height);
/* An element at row r and column c lies r times the row stride plus c times the element stride
   from the start. For packed doubles of width 3 the strides are 24 and 8, so row 1, column 2 is at
   byte 40. A larger row stride addresses a block inside a bigger matrix. */
OktResult oktmAdd_mm_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                         int src2RowStride, int src2ElementStride, double* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* The matrix has no strides here, since a pointer places each element. A block of a larger matrix,
   or one whose rows lie apart, is described by the pointers alone. */
OktResult oktmAdd_mm_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int width, int height);

/* Element (r, c) of the result is element (c, r) of src1 plus element (r, c) of src2. With src1
   {1, 2 / 3, 4} and src2 {0, 10 / 20, 30} the result is {1, 13 / 22, 34}. dst may be src2 but not
   src1, where writing (0, 1) would replace the value that (1, 0) still needs. */
OktResult oktmAdd_tm_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                         int src2RowStride, int src2ElementStride, float* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* The read in full at square orders 3 to 6 is what lets dst be src1, so a 4 by 4 matrix can be
   replaced by its transpose plus src2. A 2 by 2, a 7 by 7 or a 3 by 4 matrix needs a separate dst,
   or src2 as dst. */
OktResult oktmAdd_tm_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int width, int height);
/* For width 3 and height 2, src1 is stored as three rows of two doubles, with a packed row stride
   of 16, while src2 and dst have 24. Result element (1, 0) is then read from byte 8 of src1 and
   written to byte 24 of dst. */
OktResult oktmAdd_tm_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                         int src2RowStride, int src2ElementStride, double* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* src1 and src2 take the same number of pointers, width * height, even when the matrix is not
   square. Only their arrangement differs, so a source passed in the wrong role is not caught by a
   count. */
OktResult oktmAdd_tm_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int width, int height);

/* Adds the transposes of both sources, which is the transpose of their sum. Both are stored with
   width rows of height elements, so neither may be dst. For width 3 and height 2, packed float
   sources have a row stride of 8 and dst has 12. */
OktResult oktmAdd_tt_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                         int src2RowStride, int src2ElementStride, float* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* For a square of order 3 to 6 dst may be either source, since both are read before the first
   write. This replaces a matrix by the transposed sum without another buffer. */
OktResult oktmAdd_tt_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int width, int height);
/* Passing the same matrix for both sources gives twice its transpose. That is allowed, because
   sources are only read; the limits on sharing memory concern dst. */
OktResult oktmAdd_tt_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                         int src2RowStride, int src2ElementStride, double* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
OktResult oktmAdd_tt_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int width, int height);

/* The strides are tested before width, height and count, so an invalid stride hides an invalid
   size in the result code. Packed floats of width 3 and height 2 have a row stride of 12 and an
   object stride of 24, and dst may be src1 but not the single matrix src2. */
OktResult oktmAdd_mam_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* Each pointer in src1 and dst leads to a whole matrix, so the object stride is gone but the row
   and element strides remain. They are shared by the matrices of the list, which must therefore be
   stored alike. */
OktResult oktmAdd_mam_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* width * height pointers describe matrix 0, and the object stride leads to the same element of
   the next matrix. For 3 by 3 matrices that is nine pointers per operand, whether count is 2 or
   2000. */
OktResult oktmAdd_mam_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* Large arrays need care in the caller's own arithmetic: 100000 packed matrices of 100 by 100
   doubles have an object stride of 80000 bytes, and the total of 8000000000 bytes does not fit a
   32-bit int. */
OktResult oktmAdd_mam_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmAdd_mam_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* src2 has no object stride, as one matrix serves the whole array. It is not transposed either, so
   the read in full of small squares does not make it a permitted dst. */
OktResult oktmAdd_mam_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* The array is stored like the result and the single matrix is transposed: result i at (r, c) is
   src1 i at (r, c) plus src2 at (c, r). dst may be src1. For a single plain matrix plus an array
   of transposed ones, use tam with the sources exchanged. */
OktResult oktmAdd_mat_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* The row stride of src2 spans one stored row of height elements, those of src1 and dst one of
   width elements. For width 4 and height 2 in packed floats that is 8 against 16. */
OktResult oktmAdd_mat_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* This form is outside the small-square exception, so dst may not be src2 even at orders 3 to 6.
   Using src1 as dst is still fine, because it is an array and is not transposed. */
OktResult oktmAdd_mat_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* The parameter types are those of mam, tam and tat in the same layout. Only the name says which
   operand is transposed, and for square matrices a wrong choice passes any check on sizes and
   strides. */
OktResult oktmAdd_mat_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmAdd_mat_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* src2 is read at swapped positions for each object of the array, so its pointers must still lead
   to the unchanged matrix when the last object is added. */
OktResult oktmAdd_mat_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Each matrix of the array is transposed, and the single one is not. dst can be neither source
   here: src1 is stored the other way round and src2 is needed by the later objects. The sum of an
   array with one transposed matrix is the task of mat. */
OktResult oktmAdd_tam_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* The pointers of src1 lead to matrices of width rows by height elements, those of dst to height
   rows by width elements. The two lists are equally long, but their row strides generally differ
   when the matrix is not square. */
OktResult oktmAdd_tam_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* At square orders 3 to 6 dst may be src1: each matrix is read in full before its transpose plus
   src2 is written over it. At order 2 or 7 the array needs a separate destination. */
OktResult oktmAdd_tam_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* For packed doubles of width 3 and height 2, a matrix takes 48 bytes either way, so both object
   strides are 48. The row strides are not equal: 16 in src1 and 24 in src2 and dst. */
OktResult oktmAdd_tam_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmAdd_tam_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmAdd_tam_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Both sources are transposed, so result i is the transpose of src1 i plus src2. Nothing here can
   work in place, and only dst uses the width as its row length. */
OktResult oktmAdd_tat_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* src1 and src2 both have rows of height elements, but one is a list of pointers and the other a
   plain pointer. With width 2 and height 5 in packed floats both have a row stride of 20, and dst
   has 8. */
OktResult oktmAdd_tat_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* At square orders 3 to 6 the array src1 may be overwritten by the results, since a matrix is read
   in full before it is replaced. For other shapes the results need their own memory. */
OktResult oktmAdd_tat_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
OktResult oktmAdd_tat_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmAdd_tat_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmAdd_tat_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Adds matrix i to matrix i with three independent sets of strides. dst may be either source. An
   object stride equal to height times the row stride means the matrices follow one another without
   a gap. */
OktResult oktmAdd_mama_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
/* The lists are paired by index, and the matrices behind one list share a row and an element
   stride. Matrices of different row strides need separate calls. */
OktResult oktmAdd_mama_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* All three operands have an offset and an object stride, so the lists of width * height pointers
   are used again for each object. For 2 by 2 matrices with count 500 four pointers per operand are
   enough. */
OktResult oktmAdd_mama_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* Interleaved storage works through the strides: for doubles, an object stride of 8, an element
   stride of 8 * count and a row stride of 8 * count * width place the same element of all matrices
   side by side. */
OktResult oktmAdd_mama_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
OktResult oktmAdd_mama_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmAdd_mama_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);

/* Result i is the transpose of src1 i plus src2 i. dst may be src2 at any size, as it is neither
   transposed nor a single operand. To add the transposes of the second array, exchange the
   sources. */
OktResult oktmAdd_tama_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
/* The row strides tell the two storage orders apart: for width 2 and height 3 in packed floats the
   matrices behind src1 have 12 and those behind src2 and dst have 8. Passing one stride for all is
   right only if the storage really has it. */
OktResult oktmAdd_tama_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* dst may be src2 at any size and src1 at square orders 3 to 6. The second case rests on each
   matrix being read in full, so a change that stores as it reads would break it. */
OktResult oktmAdd_tama_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* For one 2 by 2 pair, src1 {1, 2 / 3, 4} and src2 {10, 10 / 10, 10} give {11, 13 / 12, 14}.
   Element (0, 1) takes the 3 that is stored at (1, 0) of src1. */
OktResult oktmAdd_tama_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
OktResult oktmAdd_tama_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmAdd_tama_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);

/* Adds pairs of transposed matrices, with dst separate from both. If the sum is wanted in the
   storage order of the sources, mama does the same additions without the swap and can work in
   place. */
OktResult oktmAdd_tata_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
/* Both source lists lead to matrices with rows of height elements. width and height are
   nevertheless those of the result and must not be exchanged to suit the sources. */
OktResult oktmAdd_tata_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* At square orders 3 to 6 dst may be either source array, provided it has the same pointers,
   offset and object stride. Otherwise the results need their own elements. */
OktResult oktmAdd_tata_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* The sums equal those of oktmAdd_mama_64f with the result transposed. Using this form saves a
   second pass over the data when the next step wants the other storage order. */
OktResult oktmAdd_tata_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
OktResult oktmAdd_tata_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmAdd_tata_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);

/*
 * dst = src1 - src2, for matrices.
 * In place: the _P functions read a square of order 3 to 6 in full before they write it, so there dst may also be a
 * transposed source.
 * Checks: the mam and mma functions of the standard layout test the strides before the sizes.
 */
OktResult oktmSub_mm_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                         int src2RowStride, int src2ElementStride, float* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* At square orders 3 to 6 the sources are read in full first, so the pointers of dst may lead to
   source elements in another order. For a 2 by 2 or a 3 by 5 matrix dst must match a source place
   for place or be separate. */
OktResult oktmSub_mm_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int width, int height);
/* {5, 6 / 7, 8} less {1, 2 / 3, 4} is 4 in each place. Like oktmAdd_mm_64f, the arguments line up
   with those of vava, with the rows as vectors, so the differences are the same as from
   oktmSub_vava_64f. */
OktResult oktmSub_mm_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                         int src2RowStride, int src2ElementStride, double* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* For width 5 and height 2 ten pointers are read from each array. The function works from the
   pointers alone, so nothing in the call tells it if a list is too short. */
OktResult oktmSub_mm_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int width, int height);

/* Only the right side is transposed: src1 {1, 2 / 3, 4} less the transpose of {0, 10 / 20, 30}
   gives {1, -18 / -7, -26}. Adding has no such form, since there the sources can be exchanged;
   here that would change the signs. dst may be src1. */
OktResult oktmSub_mt_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                         int src2RowStride, int src2ElementStride, float* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* dst may be src1 at any size, and src2 as well at square orders 3 to 6. Passing one matrix for
   both sources gives its difference from its transpose, which is zero on the diagonal for finite
   values. */
OktResult oktmSub_mt_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int width, int height);
/* The types equal those of oktmSub_tm_64f. For a square matrix the wrong one of the two runs
   without an error and gives the negated transpose of the intended result. */
OktResult oktmSub_mt_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                         int src2RowStride, int src2ElementStride, double* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
OktResult oktmSub_mt_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int width, int height);

/* Only the left side is transposed: the transpose of {1, 2 / 3, 4} less {0, 10 / 20, 30} gives {1,
   -7 / -18, -26}. dst may be src2, and the result then replaces the operand that was subtracted. */
OktResult oktmSub_tm_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                         int src2RowStride, int src2ElementStride, float* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* The two ways to work in place have different limits: over src2 at any size, over the transposed
   src1 only at square orders 3 to 6. */
OktResult oktmSub_tm_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int width, int height);
/* Where both sources hold a NaN for the same result element, the one from src1 is kept. It comes
   from the mirrored position (c, r) of src1, not from (r, c). */
OktResult oktmSub_tm_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                         int src2RowStride, int src2ElementStride, double* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
OktResult oktmSub_tm_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int width, int height);

/* The difference of two transposes is the transpose of the difference, so this gives what
   oktmSub_mm_32f gives, turned over its diagonal. With both sources stored the other way round,
   dst has to be separate. */
OktResult oktmSub_tt_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                         int src2RowStride, int src2ElementStride, float* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
/* At square orders 3 to 6 either source may receive the result. Both are read before the first
   store, so it makes no difference which of the two shares its elements with dst. */
OktResult oktmSub_tt_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                           int src2PointerOffset, float* const* dst, int dstPointerOffset, int width, int height);
/* For width 4 and height 1 the sources are columns of four rows with one element each, and dst is
   a single row. The row stride of a source then steps from one used element to the next. */
OktResult oktmSub_tt_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                         int src2RowStride, int src2ElementStride, double* dst, int dstRowStride, int dstElementStride,
                         int width, int height);
OktResult oktmSub_tt_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                           int src2PointerOffset, double* const* dst, int dstPointerOffset, int width, int height);

/* Takes the single matrix src2 from each matrix of src1. An invalid stride is reported ahead of an
   invalid width, height or count. dst may be src1; with dst on src2, object 1 would subtract the
   first result. */
OktResult oktmSub_mam_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* The check order named for the standard layout is not promised here, so code that tells stride
   errors from size errors should not carry its expectations over to the list form. */
OktResult oktmSub_mam_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* For 4 by 4 matrices 16 pointers per operand are read. src1 and dst step by their object strides
   for the next matrix, while the pointers of src2 are used again unchanged. */
OktResult oktmSub_mam_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* The object stride comes before the row stride and the element stride, so the steps go from the
   largest unit to the smallest. For packed 2 by 2 doubles they are 32, 16 and 8. */
OktResult oktmSub_mam_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_mam_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_mam_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Takes the transpose of the single matrix from each matrix of the array: result i at (r, c) is
   src1 i at (r, c) less src2 at (c, r). dst may be src1, whose storage matches the result. */
OktResult oktmSub_mat_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* src2 is the only operand with rows of height elements. If width and height differ, copying the
   row stride of src1 for it would address the wrong elements. */
OktResult oktmSub_mat_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* src1 can be dst at any size, because an array that is not transposed is needed only for its own
   result. Its object stride must then also be the one of dst. */
OktResult oktmSub_mat_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* oktmSub_tma_64f computes the reverse difference with the array transposed differently, so it is
   no substitute: it takes the array from the transpose, and its results have the opposite sign. */
OktResult oktmSub_mat_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_mat_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_mat_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Transposes each matrix of the array and takes src2 from it. Exchanging sources, as for sums, is
   not possible, so this form and oktmSub_mta_32f both exist. dst must be apart from both sources. */
OktResult oktmSub_tam_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* With width 3 and height 2 in packed floats, the matrices behind src1 have a row stride of 8,
   while src2 and the matrices behind dst have 12. */
OktResult oktmSub_tam_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* At square orders 3 to 6 the array may be transposed and reduced in place, because a matrix is
   read in full before any of it is overwritten. This holds for src1, whose object stride must be
   used for dst too. */
OktResult oktmSub_tam_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* Result i at (r, c) starts from src1 at i times the object stride plus c times the row stride
   plus r times the element stride. The row and element strides change roles against dst, which is
   all that the transposition amounts to. */
OktResult oktmSub_tam_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_tam_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_tam_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Both sides are transposed: result i is the transpose of src1 i less src2. Where the storage
   order of the result is free, mam does the same subtractions and may write over src1. */
OktResult oktmSub_tat_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const float* src2, int src2RowStride, int src2ElementStride, float* dst, int dstObjectStride,
                          int dstRowStride, int dstElementStride, int width, int height, int count);
/* The list src1 and the plain src2 have the same storage order, rows of height elements, but their
   strides are separate. A dense src2 can thus go with matrices cut out of larger ones. */
OktResult oktmSub_tat_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const float* src2, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* src1 may be replaced by the results at square orders 3 to 6. For a 2 by 2 or a 4 by 3 matrix a
   store could hit an element that is still to be read, so there dst needs its own memory. */
OktResult oktmSub_tat_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
OktResult oktmSub_tat_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                          const double* src2, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_tat_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                            const double* src2, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_tat_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                            const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* The single matrix is on the left: each matrix of src2 is taken from src1. dst may be src2 but
   not src1. As in mam, the strides are tested before the sizes in this layout, so a stride error
   wins over a size error. */
OktResult oktmSub_mma_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, float* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
/* src1 is a plain pointer with two strides, and src2 adds a pointer offset to them. The shorter
   argument group marks the single operand, which makes a call meant for mam fail to compile. */
OktResult oktmSub_mma_32f_L(const float* src1, int src1RowStride, int src1ElementStride, const float* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* Only src2 and dst have an object stride. The width * height pointers of src1 are followed again
   for each object, so they must not lead to elements that dst writes. */
OktResult oktmSub_mma_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                            int src2PointerOffset, int src2ObjectStride, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* With src1 {1, 0 / 0, 1} this gives the identity less each matrix of the array: {2, 3 / 4, 5}
   becomes {-1, -3 / -4, -4}. It can be done in place over the array. */
OktResult oktmSub_mma_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_mma_64f_L(const double* src1, int src1RowStride, int src1ElementStride, const double* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_mma_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                            int src2PointerOffset, int src2ObjectStride, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Takes the transpose of each array matrix from the single plain one: result i at (r, c) is src1
   at (r, c) less src2 i at (c, r). dst can be neither source, the one being needed again and the
   other stored the other way round. */
OktResult oktmSub_mta_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, float* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
/* src1 and dst have rows of width elements, the matrices in the list src2 have rows of height
   elements. For packed floats of width 5 and height 2 the row strides are 20, 20 and 8, with src2
   as the odd one. */
OktResult oktmSub_mta_32f_L(const float* src1, int src1RowStride, int src1ElementStride, const float* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* At square orders 3 to 6 the array src2 may receive the results, because its matrices are read in
   full first. src1 remains excluded, as it is single and not transposed. */
OktResult oktmSub_mta_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                            int src2PointerOffset, int src2ObjectStride, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* For an array of symmetric matrices this gives the same values as mma, and mma can then work in
   place at any size. The transposition matters only where (r, c) and (c, r) differ. */
OktResult oktmSub_mta_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_mta_64f_L(const double* src1, int src1RowStride, int src1ElementStride, const double* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_mta_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                            int src2PointerOffset, int src2ObjectStride, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* The single matrix is transposed and on the left, the array is stored like the result. dst may be
   src2. For src1 {1, 2 / 3, 4} and an array matrix of ones the result is {0, 2 / 1, 3}. */
OktResult oktmSub_tma_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, float* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
/* The list src2 and dst share the storage order, so they may share pointers, offset and strides as
   well. src1 has rows of height elements and must lie elsewhere. */
OktResult oktmSub_tma_32f_L(const float* src1, int src1RowStride, int src1ElementStride, const float* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* Working in place over src2 does not depend on the small-square exception, as that array is not
   transposed. It holds for a 2 by 7 matrix as well as for a 4 by 4 one. */
OktResult oktmSub_tma_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                            int src2PointerOffset, int src2ObjectStride, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* The same argument types are used by mma, mta and tta in this layout. For square matrices only
   the results show that the wrong one was called. */
OktResult oktmSub_tma_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_tma_64f_L(const double* src1, int src1RowStride, int src1ElementStride, const double* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_tma_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                            int src2PointerOffset, int src2ObjectStride, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Result i is the transpose of src1 less the transpose of src2 i, so all sources have rows of
   height elements. dst must be separate; if the other storage order will do, mma can write over
   the array. */
OktResult oktmSub_tta_32f(const float* src1, int src1RowStride, int src1ElementStride, const float* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, float* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
/* dst is the only operand whose row stride spans width elements. With width 2 and height 6 in
   packed floats it is 8, against 24 for both sources. */
OktResult oktmSub_tta_32f_L(const float* src1, int src1RowStride, int src1ElementStride, const float* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, float* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
/* For squares of order 3 to 6 the results may go over src2 with the same pointers and object
   stride. Each matrix is complete in the function's hands before its place is written. */
OktResult oktmSub_tta_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                            int src2PointerOffset, int src2ObjectStride, float* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);
/* The single operand is on the left, so its NaN is the one kept when a matrix of the array has a
   NaN for the same result element. */
OktResult oktmSub_tta_64f(const double* src1, int src1RowStride, int src1ElementStride, const double* src2,
                          int src2ObjectStride, int src2RowStride, int src2ElementStride, double* dst,
                          int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                          int count);
OktResult oktmSub_tta_64f_L(const double* src1, int src1RowStride, int src1ElementStride, const double* const* src2,
                            int src2PointerOffset, int src2RowStride, int src2ElementStride, double* const* dst,
                            int dstPointerOffset, int dstRowStride, int dstElementStride, int width, int height,
                            int count);
OktResult oktmSub_tta_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                            int src2PointerOffset, int src2ObjectStride, double* const* dst, int dstPointerOffset,
                            int dstObjectStride, int width, int height, int count);

/* Matrix i of src2 is taken from matrix i of src1. dst may be either, since a pair is needed for
   its own result only. Passing the same array as both sources gives zeros for finite values and
   NaN for infinite ones. */
OktResult oktmSub_mama_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
/* Three lists of count pointers are read side by side. A list may name matrices in any order, and
   the result goes where the dst entry of the same index leads. */
OktResult oktmSub_mama_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* A 3 by 3 call reads nine pointers per operand and moves each by its object stride. With elements
   kept in nine separate float arrays the object stride is 4. */
OktResult oktmSub_mama_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* The object strides are independent, so a packed source (32 for 2 by 2 doubles) can be combined
   with one whose matrices lie in larger records. Working in place needs equal strides as well as
   equal start addresses. */
OktResult oktmSub_mama_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
OktResult oktmSub_mama_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmSub_mama_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);

/* The transpose of src2 i is taken from src1 i. dst may be src1, which has the storage order of
   the result, but not src2. Adding has no counterpart, because there tama with exchanged sources
   does it. */
OktResult oktmSub_mata_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
/* The matrices behind src2 have rows of height elements, the others rows of width elements. The
   two source lists have the same type and exchanging them compiles, with both the sign and the
   transposition then on the wrong side. */
OktResult oktmSub_mata_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* dst may be src1 at any size and src2 at square orders 3 to 6. If neither condition holds, a
   store could destroy an element of src2 whose mirrored position is still to be processed. */
OktResult oktmSub_mata_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* Using the same array for both sources gives each matrix less its transpose. {1, 2 / 3, 4} gives
   {0, -1 / 1, 0}, in which mirrored elements have opposite signs. */
OktResult oktmSub_mata_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
OktResult oktmSub_mata_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmSub_mata_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);

/* The transpose of src1 i is the left side and src2 i the right. dst may be src2. Compared with
   mata on the same arguments, the result is negated and transposed. */
OktResult oktmSub_tama_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
/* The first list leads to matrices stored with width rows, the second and dst to matrices with
   height rows. When width and height are equal, only the name of the function carries this
   difference. */
OktResult oktmSub_tama_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* The free choice is dst equal to src2. dst equal to src1 rests on the read in full and is
   therefore limited to square orders 3 to 6. */
OktResult oktmSub_tama_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* For packed doubles of width 3 and height 2 the strides are 48, 16 and 8 for src1 and 48, 24 and
   8 for src2 and dst. The object strides agree because both storage orders hold six elements. */
OktResult oktmSub_tama_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
OktResult oktmSub_tama_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmSub_tama_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);

/* Subtracts pairs of transposed matrices. Both sources are stored the other way round from dst, so
   neither may be dst. mama gives the same differences in the storage order of the sources. */
OktResult oktmSub_tata_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const float* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
/* width and height describe the matrices behind dst. The sources have width rows, so for width 3
   and height 8 in packed floats their row stride is 32 and that of dst 12. */
OktResult oktmSub_tata_32f_L(const float* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             float* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride, int width,
                             int height, int count);
/* At square orders 3 to 6 either array may take the results. This needs the same pointers, offset
   and object stride, so that each matrix is written over itself and not over its neighbour. */
OktResult oktmSub_tata_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const float* const* src2, int src2PointerOffset, int src2ObjectStride, float* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);
/* Element (0, 1) of a result is src1 (1, 0) less src2 (1, 0). Both sources are read at the same
   mirrored position, so a NaN kept from src1 moves to that mirrored place too. */
OktResult oktmSub_tata_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                           const double* src2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                           double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                           int height, int count);
OktResult oktmSub_tata_64f_L(const double* const* src1, int src1PointerOffset, int src1RowStride, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, int src2RowStride, int src2ElementStride,
                             double* const* dst, int dstPointerOffset, int dstRowStride, int dstElementStride,
                             int width, int height, int count);
OktResult oktmSub_tata_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                             const double* const* src2, int src2PointerOffset, int src2ObjectStride, double* const* dst,
                             int dstPointerOffset, int dstObjectStride, int width, int height, int count);

/*
 * dst = scale * src, or src1 * the constant src2 of each object.
 * Overlap: at lengths other than 3 to 6, vc acts as if it took the elements one by one, in order.
 */
OktResult oktmMul_vc_32f(const float* src, int srcElementStride, float scale, float* dst, int dstElementStride,
                         int length);
/* A scale of 0 does not simply clear dst: an infinite or NaN element gives NaN, and a negative one
   gives -0. To set a vector to zero, write the zeros directly. */
OktResult oktmMul_vc_32f_P(const float* const* src, int srcPointerOffset, float scale, float* const* dst,
                           int dstPointerOffset, int length);
/* Overlap follows the order of the elements. At length 8 with a scale of 2, src[0] equal to 1 and
   dst one element after a dense src, dst becomes 2, 4, 8 and so on up to 256. */
OktResult oktmMul_vc_64f(const double* src, int srcElementStride, double scale, double* dst, int dstElementStride,
                         int length);
/* There is no form with the scale first, because the product commutes. The scale stands after src
   in the call, by value, so writing dst in place cannot change it. */
OktResult oktmMul_vc_64f_P(const double* const* src, int srcPointerOffset, double scale, double* const* dst,
                           int dstPointerOffset, int length);

/* One scale for all vectors: {1, 2} and {3, 4} with a scale of 3 become {3, 6} and {9, 12}. dst
   may be src with the same strides, while the wider overlap rule of this group names vc only. */
OktResult oktmMul_vac_32f(const float* src, int srcObjectStride, int srcElementStride, float scale, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* A product that overflows, such as 1e30f times 1e10f, becomes infinite and is not reported. The
   result code covers the arguments only. */
OktResult oktmMul_vac_32f_L(const float* const* src, int srcPointerOffset, int srcElementStride, float scale,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* src and dst supply length pointers each. The same argument types fit the _L form, which would
   take them for count vectors, so a wrong name reads a different number of pointers. */
OktResult oktmMul_vac_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float scale,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* A scale of 0.5 halves normal doubles exactly, while 0.1 is rounded when it becomes a double and
   again in each product. Dividing by 10 can therefore differ in the last digit from scaling by
   0.1. */
OktResult oktmMul_vac_64f(const double* src, int srcObjectStride, int srcElementStride, double scale, double* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmMul_vac_64f_L(const double* const* src, int srcPointerOffset, int srcElementStride, double scale,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmMul_vac_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double scale,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Makes count multiples of one vector: {1, 2} with the scales 3 and 5 gives {3, 6} and {5, 10}.
   This is the outer product of src2 and src1, with one row per object. dst has to be separate for
   lengths above 1. */
OktResult oktmMul_vca_32f(const float* src1, int src1ElementStride, const float* src2, int src2ObjectStride, float* dst,
                          int dstObjectStride, int dstElementStride, int length, int count);
/* The scales are reached by pointer, one for each result vector, and src1 is read again for each
   of them. It must keep its values until the last object is done. */
OktResult oktmMul_vca_32f_L(const float* src1, int src1ElementStride, const float* const* src2, int src2PointerOffset,
                            float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* src1 and dst take length pointers, while src2 is a plain pointer to count scales. With dense
   scales src2ObjectStride is 4, whatever the spacing of the results. */
OktResult oktmMul_vca_32f_P(const float* const* src1, int src1PointerOffset, const float* src2, int src2ObjectStride,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* If dstObjectStride is taken as the row stride, the results form a matrix with count rows and
   length columns. For length 3 and packed doubles the stride is 24. */
OktResult oktmMul_vca_64f(const double* src1, int src1ElementStride, const double* src2, int src2ObjectStride,
                          double* dst, int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmMul_vca_64f_L(const double* src1, int src1ElementStride, const double* const* src2, int src2PointerOffset,
                            double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmMul_vca_64f_P(const double* const* src1, int src1PointerOffset, const double* src2, int src2ObjectStride,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Each vector has its own scale: {1, 2} and {3, 4} with the scales 10 and 100 give {10, 20} and
   {300, 400}. Given reciprocal lengths as scales, this normalises an array, in place if dst is
   src1. */
OktResult oktmMul_vaca_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                           int src2ObjectStride, float* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
/* src1 leads to vectors and src2 to single scales, both by count pointers. Of the two only src1
   has an element stride, so the integer groups in the call have different sizes. */
OktResult oktmMul_vaca_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                             const float* const* src2, int src2PointerOffset, float* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
/* The scales are found by src2ObjectStride from one plain pointer. They may lie in the same
   records as the vectors, provided that dst does not write the elements that hold them. */
OktResult oktmMul_vaca_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride, const float* src2,
                             int src2ObjectStride, float* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);
/* A zero vector with an infinite scale, as from a reciprocal length of 1 / 0, gives NaN and not
   zero, because 0 times infinity has no value. The function does not treat such a scale specially. */
OktResult oktmMul_vaca_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                           int src2ObjectStride, double* dst, int dstObjectStride, int dstElementStride, int length,
                           int count);
OktResult oktmMul_vaca_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                             const double* const* src2, int src2PointerOffset, double* const* dst, int dstPointerOffset,
                             int dstElementStride, int length, int count);
OktResult oktmMul_vaca_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride, const double* src2,
                             int src2ObjectStride, double* const* dst, int dstPointerOffset, int dstObjectStride,
                             int length, int count);

/* The arguments match those of oktmMul_vac_32f, with rows as objects: row stride for object
   stride, width for length, height for count. The products are the same, and dst may be src with
   equal strides. */
OktResult oktmMul_mc_32f(const float* src, int srcRowStride, int srcElementStride, float scale, float* dst,
                         int dstRowStride, int dstElementStride, int width, int height);
/* width * height pointers are read from src and from dst. For a product in place both lists must
   lead to the same elements in the same order; this group gives small squares no further freedom. */
OktResult oktmMul_mc_32f_P(const float* const* src, int srcPointerOffset, float scale, float* const* dst,
                           int dstPointerOffset, int width, int height);
/* To scale a block inside a larger matrix, keep the row stride of the whole matrix: a 2 by 2 block
   of a matrix with 10 doubles per row uses a row stride of 80. */
OktResult oktmMul_mc_64f(const double* src, int srcRowStride, int srcElementStride, double scale, double* dst,
                         int dstRowStride, int dstElementStride, int width, int height);
OktResult oktmMul_mc_64f_P(const double* const* src, int srcPointerOffset, double scale, double* const* dst,
                           int dstPointerOffset, int width, int height);

/* Element (r, c) of dst is scale times element (c, r) of src. A scale of 1 gives a plain
   transposition for numbers, since x times 1 is exact. src is transposed, so dst must be separate. */
OktResult oktmMul_tc_32f(const float* src, int srcRowStride, int srcElementStride, float scale, float* dst,
                         int dstRowStride, int dstElementStride, int width, int height);
/* Unlike the matrix sums and differences, this group states no exception for squares of order 3 to
   6. Transposing a matrix over itself is therefore not covered here, even at order 4. */
OktResult oktmMul_tc_32f_P(const float* const* src, int srcPointerOffset, float scale, float* const* dst,
                           int dstPointerOffset, int width, int height);
/* For width 3 and height 2 src has three rows of two doubles, with a packed row stride of 16, and
   dst has two rows of three, with 24. width and height are those of dst. */
OktResult oktmMul_tc_64f(const double* src, int srcRowStride, int srcElementStride, double scale, double* dst,
                         int dstRowStride, int dstElementStride, int width, int height);
OktResult oktmMul_tc_64f_P(const double* const* src, int srcPointerOffset, double scale, double* const* dst,
                           int dstPointerOffset, int width, int height);

/* One scale for the elements of count matrices, with the storage order kept. dst may be src if all
   three strides agree. Different scales per matrix are not offered here. */
OktResult oktmMul_mac_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, float scale,
                          float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                          int height, int count);
/* src and dst are lists of count matrices, and the scale stands between their layouts. The types
   differ from those of the _P form, which has no row stride, so confusing these two does not
   compile. */
OktResult oktmMul_mac_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                            float scale, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int width, int height, int count);
/* For 3 by 3 matrices nine pointers from each list serve the whole array. The object strides step
   from one matrix to the next, and the scale stays the same. */
OktResult oktmMul_mac_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float scale,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                            int count);
/* If the matrices are packed without gaps, the same products come from oktmMul_mc_64f with the
   height multiplied by count, since each matrix then continues the rows of the one before. */
OktResult oktmMul_mac_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride, double scale,
                          double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                          int height, int count);
OktResult oktmMul_mac_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                            double scale, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int width, int height, int count);
OktResult oktmMul_mac_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double scale,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                            int count);

/* Scales and transposes each matrix: {1, 2 / 3, 4} with a scale of 10 gives {10, 30 / 20, 40}. dst
   must be separate from src, and the object strides may differ if one side has gaps. */
OktResult oktmMul_tac_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride, float scale,
                          float* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                          int height, int count);
/* The matrices behind src have rows of height elements and those behind dst rows of width
   elements. With width 4 and height 3 in packed floats the row strides are 12 and 16. */
OktResult oktmMul_tac_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                            float scale, float* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int width, int height, int count);
/* No exception for small squares is named in this group, so the results may not be written over
   src, not even for 3 by 3 matrices. */
OktResult oktmMul_tac_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride, float scale,
                            float* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                            int count);
/* The signature is the same as that of oktmMul_mac_64f. For square matrices both accept the same
   call, and only the name decides whether the result is transposed. */
OktResult oktmMul_tac_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride, double scale,
                          double* dst, int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                          int height, int count);
OktResult oktmMul_tac_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride, int srcElementStride,
                            double scale, double* const* dst, int dstPointerOffset, int dstRowStride,
                            int dstElementStride, int width, int height, int count);
OktResult oktmMul_tac_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride, double scale,
                            double* const* dst, int dstPointerOffset, int dstObjectStride, int width, int height,
                            int count);

/*
 * dst = scale1 * src1 + scale2 * src2. Both products are rounded before they are added.
 * Overlap: at lengths 3 to 6 the vv functions read both sources in full before they write; at other lengths they act as
 * if they took the elements one by one, in order.
 */
OktResult oktmLComb_vv_32f(const float* src1, int src1ElementStride, const float* src2, int src2ElementStride,
                           float scale1, float scale2, float* dst, int dstElementStride, int length);
/* Both scales follow both sources in the call, so scale1 stands next to src2. At length 4 the full
   read allows the pointers of dst to lead to source elements in another order; at length 8 a store
   can feed a later product. */
OktResult oktmLComb_vv_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                             int src2PointerOffset, float scale1, float scale2, float* const* dst, int dstPointerOffset,
                             int length);
/* Two products and their sum are rounded separately, so the result can differ from one fused step.
   With src1 and scale1 equal to 1 + 2^-27, src2 equal to 1 + 2^-26 and scale2 equal to -1, the
   first product rounds to 1 + 2^-26 and the result is 0, not 2^-54. */
OktResult oktmLComb_vv_64f(const double* src1, int src1ElementStride, const double* src2, int src2ElementStride,
                           double scale1, double scale2, double* dst, int dstElementStride, int length);
/* The length decides how overlap acts. With scales of 1, a separate src2 of ones, src1 holding
   ones and dst entry i leading to src1 entry i + 1, length 4 gives 2, 2, 2, 2, but length 7 gives
   2, 3, 4 and on to 8. */
OktResult oktmLComb_vv_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                             int src2PointerOffset, double scale1, double scale2, double* const* dst,
                             int dstPointerOffset, int length);

/* Combines each vector of src1 with the same src2. No vva form is needed: exchange the sources
   together with their scales. {1, 2} and {3, 4} with src2 {10, 10}, scale1 2 and scale2 0.5 give
   {7, 9} and {11, 13}. */
OktResult oktmLComb_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                            int src2ElementStride, float scale1, float scale2, float* dst, int dstObjectStride,
                            int dstElementStride, int length, int count);
/* scale1 belongs to the list src1 and scale2 to the plain vector src2. Both have the same type, so
   exchanging them compiles and weights the wrong operand. */
OktResult oktmLComb_vav_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride, const float* src2,
                              int src2ElementStride, float scale1, float scale2, float* const* dst,
                              int dstPointerOffset, int dstElementStride, int length, int count);
/* src2 is read through length pointers without an object stride, and dst may be src1 only. The
   full read at lengths 3 to 6 is stated for vv, so it should not be relied on to write over src2
   here. */
OktResult oktmLComb_vav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                              const float* const* src2, int src2PointerOffset, float scale1, float scale2,
                              float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
OktResult oktmLComb_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                            int src2ElementStride, double scale1, double scale2, double* dst, int dstObjectStride,
                            int dstElementStride, int length, int count);
/* Scales of 1 - t and t interpolate from each listed vector towards src2. With t equal to 0.25, an
   element 8 and a src2 element 16 give 6 + 4, which is 10. */
OktResult oktmLComb_vav_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                              const double* src2, int src2ElementStride, double scale1, double scale2,
                              double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
OktResult oktmLComb_vav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                              const double* const* src2, int src2PointerOffset, double scale1, double scale2,
                              double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

/* Combines object i with object i, using the same two scales for the whole array. dst may be
   either source. Scales of 0.5 and 0.5 give midpoints: {0, 2} and {4, 6} give {2, 4}. */
OktResult oktmLComb_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                             int src2ObjectStride, int src2ElementStride, float scale1, float scale2, float* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
/* The scales stand after the layout of src2 and before dst, as in the other forms. With a scale of
   0 the other operand does not always come through unchanged, since an infinite element times 0
   gives NaN. */
OktResult oktmLComb_vava_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                               const float* const* src2, int src2PointerOffset, int src2ElementStride, float scale1,
                               float scale2, float* const* dst, int dstPointerOffset, int dstElementStride, int length,
                               int count);
/* With vectors in separate component arrays the object stride is 4 for dense floats. The two
   scales are shared by the components and by the objects; separate weights need separate calls. */
OktResult oktmLComb_vava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                               const float* const* src2, int src2PointerOffset, int src2ObjectStride, float scale1,
                               float scale2, float* const* dst, int dstPointerOffset, int dstObjectStride, int length,
                               int count);
/* With scale2 equal to 1 the numbers equal those of oktmSaxpy_vava_64f, because a product with 1
   is exact. With scale1 1 and scale2 -1 they equal the difference of the two arrays. */
OktResult oktmLComb_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                             int src2ObjectStride, int src2ElementStride, double scale1, double scale2, double* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmLComb_vava_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                               const double* const* src2, int src2PointerOffset, int src2ElementStride, double scale1,
                               double scale2, double* const* dst, int dstPointerOffset, int dstElementStride,
                               int length, int count);
OktResult oktmLComb_vava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                               const double* const* src2, int src2PointerOffset, int src2ObjectStride, double scale1,
                               double scale2, double* const* dst, int dstPointerOffset, int dstObjectStride, int length,
                               int count);

/*
 * dst = scale * src1 + src2. The product is rounded before it is added.
 * Overlap: at lengths other than 3 to 6, the vv functions act as if they took the elements one by one, in order.
 * If result 0 of vav or vva is stored over the single vector, the later objects of its slice use that result. They use
 * the vector as it was only at lengths 3 to 6, and there only: with _P; with an elementStride other than the element
 * size; in oktmSaxpy_vav_64f and oktmSaxpy_vva_64f; and at lengths 4 and 6 in oktmSaxpy_vav_32f, if the three pointers
 * and both object strides are multiples of 16.
 */
OktResult oktmSaxpy_vv_32f(const float* src1, int src1ElementStride, const float* src2, int src2ElementStride,
                           float scale, float* dst, int dstElementStride, int length);
/* The product can lose what a fused step would keep. With src1 and scale equal to 1 + 2^-12 and
   src2 equal to -(1 + 2^-11), the float product rounds to 1 + 2^-11 and the result is 0, where a
   fused step would give 2^-24. */
OktResult oktmSaxpy_vv_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                             int src2PointerOffset, float scale, float* const* dst, int dstPointerOffset, int length);
/* Only src1 is scaled, so the sources cannot be exchanged. To subtract a multiple of src1 from
   src2, pass a negative scale: src1 {1, 2}, src2 {10, 10} and -3 give {7, 4}. */
OktResult oktmSaxpy_vv_64f(const double* src1, int src1ElementStride, const double* src2, int src2ElementStride,
                           double scale, double* dst, int dstElementStride, int length);
/* At length 8 with a scale of 2, src2 holding ones and dst entry i leading to the element behind
   src1 entry i + 1, a first element of 1 gives 3, 7, 15 and so on, because each result is scaled
   again. */
OktResult oktmSaxpy_vv_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                             int src2PointerOffset, double scale, double* const* dst, int dstPointerOffset, int length);

/* The scale applies to the array. If result 0 overwrites src2, packed length 4 (object stride 16)
   on 16-byte boundaries uses the old vector, but packed length 6 does not, as its object stride of
   24 is no multiple of 16; a stride of 32 would be. With aligned storage at lengths 3 or 5 and
   dense elements the new value is used. */
OktResult oktmSaxpy_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                            int src2ElementStride, float scale, float* dst, int dstObjectStride, int dstElementStride,
                            int length, int count);
/* With dense elements, later objects of the slice take result 0 if it was stored over src2. For a
   scale of 2 and ones everywhere, result 0 is 3, and result 1 is 2 * 1 + 3 = 5 and not 3. */
OktResult oktmSaxpy_vav_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride, const float* src2,
                              int src2ElementStride, float scale, float* const* dst, int dstPointerOffset,
                              int dstElementStride, int length, int count);
/* At lengths 3 to 6 result 0 may replace the single vector and the later objects still add the old
   one. At length 2 or 7 they add the new one, so the same code changes its results with the
   length. */
OktResult oktmSaxpy_vav_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                              const float* const* src2, int src2PointerOffset, float scale, float* const* dst,
                              int dstPointerOffset, int dstObjectStride, int length, int count);
/* Lengths 3 to 6 use the vector as it was, without any condition on alignment or strides, which
   the 32f form does have. At length 8 a result stored over src2 is added to the later objects of
   its slice. */
OktResult oktmSaxpy_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                            int src2ElementStride, double scale, double* dst, int dstObjectStride, int dstElementStride,
                            int length, int count);
/* The list form does not share the rule of oktmSaxpy_vav_64f: with dense doubles (element stride
   8) it uses a stored result 0 even at lengths 3 to 6. An element stride other than 8 is what
   brings back the old vector there. */
OktResult oktmSaxpy_vav_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                              const double* src2, int src2ElementStride, double scale, double* const* dst,
                              int dstPointerOffset, int dstElementStride, int length, int count);
/* The array and the single vector change roles in oktmSaxpy_vva_64f_P, where the single one is
   scaled. Here it is only added, so src2 keeps its size in each result whatever the scale is. */
OktResult oktmSaxpy_vav_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                              const double* const* src2, int src2PointerOffset, double scale, double* const* dst,
                              int dstPointerOffset, int dstObjectStride, int length, int count);

/* The scale applies to the single vector, which vav cannot express. For a scale of 2 and ones
   everywhere, result 0 stored over src1 is 3 and the next result is 2 * 3 + 1 = 7. Dense floats
   behave like this at lengths 3 to 6 too, as the alignment case is named for vav only. */
OktResult oktmSaxpy_vva_32f(const float* src1, int src1ElementStride, const float* src2, int src2ObjectStride,
                            int src2ElementStride, float scale, float* dst, int dstObjectStride, int dstElementStride,
                            int length, int count);
/* dst may be the list src2, which adds the same scaled vector to each of its objects. src1 should
   lie apart from dst, since with dense floats a result stored there would be scaled for the later
   objects. */
OktResult oktmSaxpy_vva_32f_L(const float* src1, int src1ElementStride, const float* const* src2, int src2PointerOffset,
                              int src2ElementStride, float scale, float* const* dst, int dstPointerOffset,
                              int dstElementStride, int length, int count);
/* The object stride is on the added operand. With _P and lengths 3 to 6 the vector is used as it
   was even if result 0 goes over it; the other lengths have no such protection. */
OktResult oktmSaxpy_vva_32f_P(const float* const* src1, int src1PointerOffset, const float* const* src2,
                              int src2PointerOffset, int src2ObjectStride, float scale, float* const* dst,
                              int dstPointerOffset, int dstObjectStride, int length, int count);
/* At lengths 3 to 6 the doubles of src1 are used as they were for the whole slice, dense or not.
   oktmSaxpy_vva_32f does this only when an element stride is other than 4, so a change of type
   alone can change the result of an overlapping call. */
OktResult oktmSaxpy_vva_64f(const double* src1, int src1ElementStride, const double* src2, int src2ObjectStride,
                            int src2ElementStride, double scale, double* dst, int dstObjectStride, int dstElementStride,
                            int length, int count);
/* With dense doubles a result 0 stored over src1 is scaled and added to the later vectors of its
   slice, since the listed exceptions for 64f name the standard layout and not this one. */
OktResult oktmSaxpy_vva_64f_L(const double* src1, int src1ElementStride, const double* const* src2,
                              int src2PointerOffset, int src2ElementStride, double scale, double* const* dst,
                              int dstPointerOffset, int dstElementStride, int length, int count);
/* With src1 {1, 2}, a scale of 10 and the vectors {1, 1} and {2, 2} the results are {11, 21} and
   {12, 22}. The pointers of src1 are used again for each object, the others move on by their
   object strides. */
OktResult oktmSaxpy_vva_64f_P(const double* const* src1, int src1PointerOffset, const double* const* src2,
                              int src2PointerOffset, int src2ObjectStride, double scale, double* const* dst,
                              int dstPointerOffset, int dstObjectStride, int length, int count);

/* Scales object i of src1 and adds object i of src2. There is no single vector, so the notes on
   result 0 do not apply, and dst may be either source. A time step fits this: velocities as src1,
   the step as scale, positions as src2 and dst. */
OktResult oktmSaxpy_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, const float* src2,
                             int src2ObjectStride, int src2ElementStride, float scale, float* dst, int dstObjectStride,
                             int dstElementStride, int length, int count);
/* The three lists are paired by index. A pointer that occurs twice in dst has two results sent to
   the same vector, so such lists do not accumulate a sum in a defined way. */
OktResult oktmSaxpy_vava_32f_L(const float* const* src1, int src1PointerOffset, int src1ElementStride,
                               const float* const* src2, int src2PointerOffset, int src2ElementStride, float scale,
                               float* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* One scale serves the components and the objects alike. For x, y, z data in separate float arrays
   three pointers per operand and an object stride of 4 describe the call. */
OktResult oktmSaxpy_vava_32f_P(const float* const* src1, int src1PointerOffset, int src1ObjectStride,
                               const float* const* src2, int src2PointerOffset, int src2ObjectStride, float scale,
                               float* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);
/* For packed doubles of length 3 the object strides are 24. With dst equal to src2 and the same
   strides, src2 is increased by scale times src1, and src1 is left as it was. */
OktResult oktmSaxpy_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, const double* src2,
                             int src2ObjectStride, int src2ElementStride, double scale, double* dst,
                             int dstObjectStride, int dstElementStride, int length, int count);
OktResult oktmSaxpy_vava_64f_L(const double* const* src1, int src1PointerOffset, int src1ElementStride,
                               const double* const* src2, int src2PointerOffset, int src2ElementStride, double scale,
                               double* const* dst, int dstPointerOffset, int dstElementStride, int length, int count);
/* Like the _L form this takes an offset and a stride for each operand, with the same types. The
   stride steps between objects here, so passing an element stride would make neighbouring vectors
   overlap. */
OktResult oktmSaxpy_vava_64f_P(const double* const* src1, int src1PointerOffset, int src1ObjectStride,
                               const double* const* src2, int src2PointerOffset, int src2ObjectStride, double scale,
                               double* const* dst, int dstPointerOffset, int dstObjectStride, int length, int count);

#ifdef __cplusplus
}
#endif

#endif
