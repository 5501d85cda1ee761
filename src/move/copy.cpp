/*
 * Copies arrays of matrices or vectors between any two of three layouts: strides throughout, a
 * pointer for each object, or a pointer for each element. One template describes a call for every
 * pairing; its check decides which status a bad call gets, and its run copies a slice of the
 * objects. Where both sides are strided and lie back to back, the slice is copied as a single
 * vector; otherwise each object is viewed as a matrix and copied by itself.
 */
#include "frame/copy.h"
#include "frame/entry.h"
#include "move/adjoining.h"

namespace oktm {
namespace {

// Decides which failure is reported when both an inner stride and an offset are bad.
enum CheckOrder { stridesFirst, offsetsFirst };

// Source and destination share the element type and the shape, but each has its own layout. Only
// the source's elements are const.
template <class T, template <class, class> class Shape, class From, class To, CheckOrder order = stridesFirst>
struct Copies {
    Shape<const T, From> src;
    Shape<T, To> dst;
    // One extent serves both sides, since a copy does not change the shape.
    ExtentOf<Shape<T, To>> extent;
    int count;

    OktResult check() const {
        // The first failure in this list is the one returned, so the order is part of the
        // behaviour: a null pointer hides a bad count. With offsetsFirst the offsets come ahead of
        // the inner strides, and their second mention can then find nothing new. Object strides
        // matter only from two objects on; with a count of 1 a bad one is accepted.
        return firstFailure(nulls(src, dst), sizes(extent.width, extent.height), counts(count),
                            onlyIf(order == offsetsFirst, offsets(src, dst)), innerStrides(src, dst), offsets(src, dst),
                            onlyIf(count >= 2, objectStrides(src, dst)));
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // As Index, so that the element total below is a product of that type.
        const Index width = extent.width, height = extent.height;
        // Decided at compile time, because asOneRun accepts the Standard layout only. A count of 1
        // stays out: its object strides have not been checked.
        if constexpr (!HasTable<decltype(src)> && !HasTable<decltype(dst)>)
            if (count >= 2 && objectsAdjoin(src, width, height) && objectsAdjoin(dst, width, height)) {
                // For 3 × 2 floats with strides of 4, 12 and 24 bytes, ten objects are one run of
                // 60 elements. Only the order of the elements has to match, so the two sides may
                // have different element strides.
                copyVector(asOneRun(src, slice.begin), asOneRun(dst, slice.begin), slice.size() * width * height);
                return oktStatusOk;
            }
        return forEachObject(slice, [&](Index i) {
            // The views hide the layouts, so the same call serves strides and tables alike.
            copyMatrix(matrixView<kind>(src, i, extent.width), matrixView<kind>(dst, i, extent.width), extent.width,
                       extent.height);
        });
    }
};

} // namespace

// clang-format off
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_SS, perform<Copies<float,  Matrices, Standard,        Standard>>);
// The last two letters give the source's layout, then the destination's: S is Standard, L
// ObjectPointers and P ElementPointers.
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_SL, perform<Copies<float,  Matrices, Standard,        ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_SP, perform<Copies<float,  Matrices, Standard,        ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_LS, perform<Copies<float,  Matrices, ObjectPointers,  Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_LL, perform<Copies<float,  Matrices, ObjectPointers,  ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_LP, perform<Copies<float,  Matrices, ObjectPointers,  ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_PS, perform<Copies<float,  Matrices, ElementPointers, Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_PL, perform<Copies<float,  Matrices, ElementPointers, ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_32f_PP, perform<Copies<float,  Matrices, ElementPointers, ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_SS, perform<Copies<double, Matrices, Standard,        Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_SL, perform<Copies<double, Matrices, Standard,        ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_SP, perform<Copies<double, Matrices, Standard,        ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_LS, perform<Copies<double, Matrices, ObjectPointers,  Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_LL, perform<Copies<double, Matrices, ObjectPointers,  ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_LP, perform<Copies<double, Matrices, ObjectPointers,  ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_PS, perform<Copies<double, Matrices, ElementPointers, Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_PL, perform<Copies<double, Matrices, ElementPointers, ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_ma_64f_PP, perform<Copies<double, Matrices, ElementPointers, ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_SS, perform<Copies<float,  Vectors,  Standard,        Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_SL, perform<Copies<float,  Vectors,  Standard,        ObjectPointers>>);
// This function and the LP one below report a bad offset ahead of a bad inner stride. The PP
// function and all the double ones do not, so the order cannot be derived from the layouts.
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_SP, perform<Copies<float,  Vectors,  Standard,        ElementPointers, offsetsFirst>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_LS, perform<Copies<float,  Vectors,  ObjectPointers,  Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_LL, perform<Copies<float,  Vectors,  ObjectPointers,  ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_LP, perform<Copies<float,  Vectors,  ObjectPointers,  ElementPointers, offsetsFirst>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_PS, perform<Copies<float,  Vectors,  ElementPointers, Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_PL, perform<Copies<float,  Vectors,  ElementPointers, ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_32f_PP, perform<Copies<float,  Vectors,  ElementPointers, ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_SS, perform<Copies<double, Vectors,  Standard,        Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_SL, perform<Copies<double, Vectors,  Standard,        ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_SP, perform<Copies<double, Vectors,  Standard,        ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_LS, perform<Copies<double, Vectors,  ObjectPointers,  Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_LL, perform<Copies<double, Vectors,  ObjectPointers,  ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_LP, perform<Copies<double, Vectors,  ObjectPointers,  ElementPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_PS, perform<Copies<double, Vectors,  ElementPointers, Standard>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_PL, perform<Copies<double, Vectors,  ElementPointers, ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmCopy_va_64f_PP, perform<Copies<double, Vectors,  ElementPointers, ElementPointers>>);
// clang-format on

} // namespace oktm
