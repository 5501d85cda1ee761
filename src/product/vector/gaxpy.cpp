// dst = A·x + y
#include "product/vector/in_order.h"
#include "product/vector/square.h"

namespace oktm::vector_product {
namespace {

// clang-format off
constexpr Groupings contiguous32 {{"012y"}, {"(02)(13)y"},      {"(014)(23)y", "(024)(13)y"}, {"(024)(135)y"}};
// Digits are products of a row with x. "(014)(235)y" means ((p0 + p1) + p4) + ((p2 + p3) + p5),
// and then y. At three terms the table agrees with contiguous32, at four to six it does not.
constexpr Groupings aligned32    {{"012y"}, {"(01)(23)y"},      {"(01)(23)4y"},               {"(014)(235)y"}};
constexpr Groupings contiguous64 {{"012y"}, {"(01)(23)y"},      {"(01)(23)4y"},               {"(01)(23)(45)y"}};
// For strided and scattered operands.
constexpr Groupings ownAddend    {{"012y"}, {"3012y", "y3012"}, {"40123y", "y40123"},         {"501234y", "y501234"}};
// Here y starts every sum, whereas ownAddend adds it last except in the second grouping of a pair.
// For doubles with y = 1e16 and products 1, 1, 0, "y012" loses both ones and gives 1e16, while
// "012y" gives 1e16 + 2.
constexpr Groupings sharedAddend {{"y012"}, {"y3012"},          {"y40123"},                   {"y501234"}};
// clang-format on

/// The fewest objects of a slice that oktmGaxpy_mvav_32f hands to its routines for aligned vectors.
constexpr int fewestAligned = 12;

template <int N>
void gaxpyAligned(Slice slice, const auto&... operands) {
    multiplySquares<N, aligned32, Kernel::contiguous, Use::plain>(slice, operands...);
}

// Sizes 4 to 6 have such a routine. The operands pass through in the order dst, matrix, x, y,
// which multiplySquares expects.
OKTM_KERNEL void q7_ownmGaxpy_mvav_32f_4x4(Slice slice, auto... operands) { gaxpyAligned<4>(slice, operands...); }
OKTM_KERNEL void q7_ownmGaxpy_mvav_32f_5x5(Slice slice, auto... operands) { gaxpyAligned<5>(slice, operands...); }
OKTM_KERNEL void q7_ownmGaxpy_mvav_32f_6x6(Slice slice, auto... operands) { gaxpyAligned<6>(slice, operands...); }

// One matrix serves all objects. VectorShape sets the form of x and dst together, so there are as
// many results as vectors x; y alone may be single beside arrays.
template <class T, class Layout, template <class, class> class VectorShape, template <class, class> class AddendShape>
struct Gaxpys {
    static constexpr bool isBatch = isArray<VectorShape<T, Layout>>, isFloat = std::is_same_v<T, float>;
    static constexpr bool sharesAddend = isBatch && !isArray<AddendShape<T, Layout>>;

    Matrix<const T, Layout> src1;
    int width1, height1;
    VectorShape<const T, Layout> src2;
    int length2;
    AddendShape<const T, Layout> src3;
    int length3;
    VectorShape<T, Layout> dst;
    Count<isBatch> count;

    // A matrix 4 wide and 3 high needs length2 = 4 and length3 = 3; dst has no length of its own
    // and gets height1 elements. The lengths are compared after their own test and before the
    // strides.
    OktResult check() const {
        return firstFailure(nulls(src1, src2, src3, dst), counts(count), sizes(width1, height1, length2, length3),
                            sizesMatch(width1 == length2 && height1 == length3), strides(src1, src2, src3, dst),
                            offsets(src1, src2, src3, dst));
    }
    auto contiguous() const { return allContiguous(src1, src2, src3, dst); }

    /// The elements of x, y and dst.
    Work work() const {
        const int objects = count;
        // With width 4, height 3 and 100 objects, x and dst give 700 elements. Separate addends
        // bring this to 1000, a shared one to 703.
        return (Work{width1} + height1) * objects + Work{height1} * (sharesAddend ? 1 : objects);
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        if constexpr (!isBatch)
            slice = {0, 1};
        // Just square matrices may reach runSquares, since it passes on N as the only size. A 4 ×
        // 3 matrix takes the general path even though its width is 4.
        withSize(width1, width1 == height1, [&]<int N>(Size<N>) {
            if constexpr (N == anySize)
                forEachObject(slice, [&](Index i) {
                    // The height comes before the width here, the reverse of the fields. The view
                    // of y goes last, as the optional addend of multiplyInOrder.
                    multiplyInOrder(view<kind>(src1, i, width1), height1, width1, view<kind>(src2, i),
                                    view<kind>(dst, i), view<kind>(src3, i));
                });
            else
                runSquares<N, kind>(slice);
        });
        return oktStatusOk;
    }

    // For contiguous operands the element type decides, for the others whether y is shared.
    static constexpr const Groupings& groupings(Kernel kind) {
        if (kind == Kernel::contiguous)
            return isFloat ? contiguous32 : contiguous64;
        return sharesAddend ? sharedAddend : ownAddend;
    }

    template <int N, Kernel kind>
    void runSquares(Slice slice) const {
        // Size 3 is left out because aligned32 and contiguous32 group three terms alike.
        if constexpr (N > 3 && kind == Kernel::contiguous && isFloat && sharesAddend &&
                      std::is_same_v<Layout, Standard>) {
            // The alignment of the matrix and of y plays no part. The size is that of the slice,
            // not of the whole array, so 20 objects cut into two slices of 10 stay with the
            // general groupings.
            if (slice.size() >= fewestAligned && areAligned(src2, dst)) {
                switch (N) {
                case 4: return q7_ownmGaxpy_mvav_32f_4x4(slice, dst, src1, src2, src3);
                case 5: return q7_ownmGaxpy_mvav_32f_5x5(slice, dst, src1, src2, src3);
                case 6: return q7_ownmGaxpy_mvav_32f_6x6(slice, dst, src1, src2, src3);
                }
            }
        }
        multiplySquares<N, groupings(kind), kind, Use::plain>(slice, dst, src1, src2, src3);
    }
};

// clang-format off
template <class T, class Layout> using Mv   = Gaxpys<T, Layout, Vector,  Vector>;
template <class T, class Layout> using Mva  = Gaxpys<T, Layout, Vectors, Vectors>;
// Differs from Mva in that a single y is added to every product.
template <class T, class Layout> using Mvav = Gaxpys<T, Layout, Vectors, Vector>;
// clang-format on

} // namespace

// clang-format off
OKTM_FUNCTION(oktmGaxpy_mv_32f,   (Mv<float,  Standard>));
OKTM_FUNCTION(oktmGaxpy_mv_32f_P, (Mv<float,  ElementPointers>));
OKTM_FUNCTION(oktmGaxpy_mv_64f,   (Mv<double, Standard>));
OKTM_FUNCTION(oktmGaxpy_mv_64f_P, (Mv<double, ElementPointers>));
// clang-format on

// clang-format off
OKTM_ARRAY_FUNCTION(oktmGaxpy_mva_32f,    (Mva<float,   Standard>),        {7000, 5000});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mva_32f_L,  (Mva<float,   ObjectPointers>),  {7000, 500});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mva_32f_P,  (Mva<float,   ElementPointers>), {4500});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mva_64f,    (Mva<double,  Standard>),        {5000});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mva_64f_L,  (Mva<double,  ObjectPointers>),  {6000, 5000});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mva_64f_P,  (Mva<double,  ElementPointers>), {7000});
// The only function here that can reach the aligned32 groupings; the others fail a compile-time
// test in runSquares.
OKTM_ARRAY_FUNCTION(oktmGaxpy_mvav_32f,   (Mvav<float,  Standard>),        {7000, 5000});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mvav_32f_L, (Mvav<float,  ObjectPointers>),  {7000, 500});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mvav_32f_P, (Mvav<float,  ElementPointers>), {4500});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mvav_64f,   (Mvav<double, Standard>),        {5000});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mvav_64f_L, (Mvav<double, ObjectPointers>),  {6000, 5000});
OKTM_ARRAY_FUNCTION(oktmGaxpy_mvav_64f_P, (Mvav<double, ElementPointers>), {7000});
// clang-format on

} // namespace oktm::vector_product
