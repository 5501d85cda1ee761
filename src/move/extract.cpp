/*
 * Gathers a matrix, a vector or an array of them from a strided or pointer layout into one dense
 * array, object after object and row after row, transposed on request. After check has ranked the
 * possible failures, run takes one of three ways: position by position through a table of element
 * pointers, as one long vector where the source objects lie back to back, or object by object
 * through a matrix view. All three put element k of object i at dst[i * size + k].
 */
#include "frame/copy.h"
#include "frame/entry.h"
#include "move/adjoining.h"

namespace oktm {
namespace {

// Decides which failure is reported when a pointer is null and a size is bad as well.
enum CheckOrder { nullsFirst, sizesFirst };

template <class T, template <class, class> class Shape, class Layout, Use use, CheckOrder order = nullsFirst>
struct Extraction {
    using Source = Shape<const T, Layout>;
    Source src;
    // Dense and without strides of its own: it needs room for width * height elements for each
    // object.
    T* dst;
    ExtentOf<Source> extent; ///< of the result
    Count<isArray<Source>> count;

    OktResult check() const {
        // Evaluated once and listed twice below: ahead of the null test for sizesFirst, after it
        // otherwise.
        const Check size = sizes(extent.width, extent.height);
        // The first failure listed is returned. With a null dst and a bad width, nullsFirst
        // reports the pointer and sizesFirst the width.
        return firstFailure(onlyIf(order == sizesFirst, size), nulls(src, dst), size, counts(count), offsets(src),
                            strides(src));
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        const Index width = extent.width, height = extent.height, size = width * height;
        // Only plain use qualifies: there entry k of the table is also element k of the result,
        // which a transpose would break.
        if constexpr (HasTable<Source> && HasObjectStride<Source> && use == Use::plain) {
            // Position by position, so that each table entry is read once for all objects.
            const auto positions = denseMatrix(dst, size);
            // For 2 × 2 matrices size is 4, so position 1 of three objects goes to dst[1], dst[5]
            // and dst[9].
            for (Index k = 0; k < size; ++k) {
                // A table entry plus the common byte offset is this element in object 0; the
                // object stride leads from there to the same element of the next object.
                const VectorView<const T> objects{addBytes(src.table[k], src.pointerOffset), src.objectStride};
                copyVector(objects, positions.column(k), count);
            }
            return oktStatusOk;
        } else {
            // A transpose is left out because its elements are not read in the order in which they
            // are stored.
            if constexpr (!HasTable<Source> && isArray<Source> && use == Use::plain)
                if (objectsAdjoin(src, width, height)) {
                    // With a size of 6, a slice of three objects from object 4 on writes 18
                    // elements starting at dst[24].
                    copyVector(asOneRun(src, slice.begin), denseVector(dst + slice.begin * size), slice.size() * size);
                    return oktStatusOk;
                }
            return forEachObject(slice, [&](Index i) {
                // The extent is that of the result, so a transposed source has rows of `height`
                // elements: a result 2 wide and 3 high comes from two stored rows of three.
                const auto stored = matrixView<kind>(src, i, use == Use::plain ? width : height);
                // Each object has its own stretch of size elements in dst, so objects can be
                // written independently of each other.
                copyMatrix(used<use>(stored), denseMatrix(dst + i * size, width), width, height);
            });
        }
    }
};

} // namespace

// clang-format off
OKTM_PLAIN_FUNCTION(oktmExtract_m_32f,    perform<Extraction<float,  Matrix,   Standard,        Use::plain>>);
// The single-object functions on element pointers test sizes before pointers, with one exception
// among the vectors.
OKTM_PLAIN_FUNCTION(oktmExtract_m_32f_P,  perform<Extraction<float,  Matrix,   ElementPointers, Use::plain,      sizesFirst>>);
OKTM_PLAIN_FUNCTION(oktmExtract_m_64f,    perform<Extraction<double, Matrix,   Standard,        Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_m_64f_P,  perform<Extraction<double, Matrix,   ElementPointers, Use::plain,      sizesFirst>>);
OKTM_PLAIN_FUNCTION(oktmExtract_t_32f,    perform<Extraction<float,  Matrix,   Standard,        Use::transposed>>);
OKTM_PLAIN_FUNCTION(oktmExtract_t_32f_P,  perform<Extraction<float,  Matrix,   ElementPointers, Use::transposed, sizesFirst>>);
OKTM_PLAIN_FUNCTION(oktmExtract_t_64f,    perform<Extraction<double, Matrix,   Standard,        Use::transposed>>);
OKTM_PLAIN_FUNCTION(oktmExtract_t_64f_P,  perform<Extraction<double, Matrix,   ElementPointers, Use::transposed, sizesFirst>>);
OKTM_PLAIN_FUNCTION(oktmExtract_v_32f,    perform<Extraction<float,  Vector,   Standard,        Use::plain>>);
// The exception: unlike its double counterpart, this one tests the pointers first.
OKTM_PLAIN_FUNCTION(oktmExtract_v_32f_P,  perform<Extraction<float,  Vector,   ElementPointers, Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_v_64f,    perform<Extraction<double, Vector,   Standard,        Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_v_64f_P,  perform<Extraction<double, Vector,   ElementPointers, Use::plain,      sizesFirst>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ma_32f,   perform<Extraction<float,  Matrices, Standard,        Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ma_32f_L, perform<Extraction<float,  Matrices, ObjectPointers,  Use::plain>>);
// The plain array functions on element pointers go position by position over the table.
OKTM_PLAIN_FUNCTION(oktmExtract_ma_32f_P, perform<Extraction<float,  Matrices, ElementPointers, Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ma_64f,   perform<Extraction<double, Matrices, Standard,        Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ma_64f_L, perform<Extraction<double, Matrices, ObjectPointers,  Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ma_64f_P, perform<Extraction<double, Matrices, ElementPointers, Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ta_32f,   perform<Extraction<float,  Matrices, Standard,        Use::transposed>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ta_32f_L, perform<Extraction<float,  Matrices, ObjectPointers,  Use::transposed>>);
// Also a table of element pointers, but transposed, so it goes object by object.
OKTM_PLAIN_FUNCTION(oktmExtract_ta_32f_P, perform<Extraction<float,  Matrices, ElementPointers, Use::transposed>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ta_64f,   perform<Extraction<double, Matrices, Standard,        Use::transposed>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ta_64f_L, perform<Extraction<double, Matrices, ObjectPointers,  Use::transposed>>);
OKTM_PLAIN_FUNCTION(oktmExtract_ta_64f_P, perform<Extraction<double, Matrices, ElementPointers, Use::transposed>>);
OKTM_PLAIN_FUNCTION(oktmExtract_va_32f,   perform<Extraction<float,  Vectors,  Standard,        Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_va_32f_L, perform<Extraction<float,  Vectors,  ObjectPointers,  Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_va_32f_P, perform<Extraction<float,  Vectors,  ElementPointers, Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_va_64f,   perform<Extraction<double, Vectors,  Standard,        Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_va_64f_L, perform<Extraction<double, Vectors,  ObjectPointers,  Use::plain>>);
OKTM_PLAIN_FUNCTION(oktmExtract_va_64f_P, perform<Extraction<double, Vectors,  ElementPointers, Use::plain>>);
// clang-format on

} // namespace oktm
