// dst[i] = a_i · b_i
#include "frame/entry.h"
#include "product/short_block.h"
#include "product/vector/grouping.h"
#include "product/vector/held.h"
#include "product/vector/short_dots.h"

namespace oktm::vector_product {
namespace {

// clang-format off
constexpr Groupings aligned32    {{"021", "012"}, {"(01)(23)"}, {"(01)(23)4"}, {"(01)(23)(45)"}};
// Digits name products by index, and each parenthesis is summed on its own. The grouping shows in
// the rounding: for the products 1e16, 1, −1e16, 1, "(02)(13)" gives 0 + 2 = 2, while adding in
// order gives 1, as the first 1 is lost.
constexpr Groupings contiguous64 {{"012"},        {"(02)(13)"}, {"(02)(13)4"}, {"(240)(351)"}};
constexpr Groupings stridedVv    {{"120"},        {"3120"},     {"42301"},     {"534012"}};
constexpr Groupings stridedVav   {{"012"},        {"3012"},     {"34012"},     {"450123"}};
constexpr Groupings stridedVavL  {{"120"},        {"2310"},     {"34201"},     {"453012"}};
// Differs from stridedVav at five and six terms alone: "40123" starts with p4 + p0, "34012" with
// p3 + p4.
constexpr Groupings stridedVava  {{"012"},        {"3012"},     {"40123"},     {"501234"}};
// clang-format on

template <Lanes shape, class View>
OKTM_KERNEL auto dot(const View a, const View b, Index length, Index head) {
    // One position is applied to both views, so the factors of a product have the same index
    // whatever the lane width.
    return laneSum<shape>([&](auto at) { return at(a) * at(b); }, length, head);
}

/// Vectors of N elements; contiguous ones go four at a time.
template <int N, const Groupings& groupings, Kernel kind>
void fixedDots(Slice slice, const auto& dst, const auto& src1, const auto& src2) {
    // N must be 3 to 6: the lookup gives the grouping for six to any other number.
    constexpr Grouping grouping = groupings[N];
    constexpr int together = 4;
    const auto second = vectorsOf<N, kind>(src2);
    Index i = slice.begin;
    // Captures i by reference, so that a(0) and b(0) follow the loops below: at i = 8, a(3) is the
    // vector of object 11.
    const auto a = [&](Index j) { return view<kind>(src1, i + j); };
    const auto b = [&](Index j) -> decltype(auto) { return second(i + j); };
    if constexpr (kind == Kernel::contiguous)
        for (; i + together <= slice.end; i += together)
            storeRow(dst, shortDots<together, N, grouping.sum>(a, b), i);
    // Takes what the groups of four leave, and every object of the other kernels. In a contiguous
    // slice from 0 to 10, objects 0 to 7 use grouping.sum and 8 and 9 grouping.last, so where a
    // slice ends can affect the rounding if the two differ.
    for (; i < slice.end; ++i)
        dst(i) = sum<grouping.last>([&](int k) { return a(0)(k) * b(0)(k); });
}

/// The fewest objects of a slice that oktmDotProduct_vava_32f groups as `aligned32`.
constexpr int fewestAligned = 5;

template <int N>
void alignedDots(Slice slice, const auto&... operands) {
    fixedDots<N, aligned32, Kernel::contiguous>(slice, operands...);
}

// The operands are taken by value, and fixedDots refers to these copies, which live until it
// returns.
OKTM_KERNEL void q7_ownmDotProduct_vava_32f_4x1(Slice slice, auto... operands) { alignedDots<4>(slice, operands...); }
OKTM_KERNEL void q7_ownmDotProduct_vava_32f_5x1(Slice slice, auto... operands) { alignedDots<5>(slice, operands...); }
OKTM_KERNEL void q7_ownmDotProduct_vava_32f_6x1(Slice slice, auto... operands) { alignedDots<6>(slice, operands...); }

template <class T, class Layout, template <class, class> class First, template <class, class> class Second>
struct DotProducts {
    // Batches are recognised by the first source alone. This holds because no alias below pairs a
    // single first source with an array as second.
    static constexpr bool isBatch = isArray<First<T, Layout>>, isPairwise = isArray<Second<T, Layout>>;
    static constexpr bool isFloat = std::is_same_v<T, float>, isStandard = std::is_same_v<Layout, Standard>;

    First<const T, Layout> src1;
    Second<const T, Layout> src2;
    T* dst;
    int length;
    Count<isBatch> count;

    // The results are a plain packed array, so dst is tested for null but has no stride or offset
    // to test. A bad count is reported before a bad length.
    OktResult check() const {
        return firstFailure(nulls(src1, src2, dst), counts(count), sizes(length), strides(src1, src2),
                            offsets(src1, src2));
    }
    auto contiguous() const { return allContiguous(src1, src2); }

    /// The elements of both sources.
    Work work() const { return Work{length} * (Work{count} + (isPairwise ? Work{count} : 1)); }

    // The result serves as a template argument by reference, so it has to name a table of static
    // storage, never a local one.
    static constexpr const Groupings& groupings(Kernel kind) {
        if (kind == Kernel::contiguous)
            return isFloat ? grouped::fourInPairs : contiguous64;
        if (kind == Kernel::scattered)
            return grouped::inOrder;
        return isPairwise ? stridedVava : !isBatch ? stridedVv : isStandard ? stridedVav : stridedVavL;
    }

    // Used for lengths without a kernel of their own. A single strided pair falls through to the
    // same lanes as contiguous data.
    static constexpr Lanes lanes(Kernel kind) {
        if (kind == Kernel::scattered)
            return {.width = 8, .step = isBatch || isFloat ? 8 : 16};
        if (kind == Kernel::strided && isBatch)
            return {.width = registerLanes<T>, .step = 8};
        return shortBlockLanes<T>(1, 0);
    }

    /// The terms before the first lane: up to a 32-byte boundary in the second source, or in its table.
    template <Kernel kind>
    Index head(Index i) const {
        // For floats, a vector that starts 20 bytes past a boundary has a head of (32 − 20) / 4 =
        // 3 terms. Array pairs reached through object pointers have no head.
        if constexpr (kind == Kernel::scattered)
            return alignmentHead(src2.table);
        else if constexpr (kind == Kernel::contiguous && (isStandard || !isPairwise))
            return alignmentHead(objectAddress(src2, i));
        else
            return 0;
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // A single pair has just object 0, whatever slice is passed in.
        if constexpr (!isBatch)
            slice = {0, 1};
        withSize(length, [&]<int N>(Size<N>) {
            if constexpr (N == anySize)
                forEachObject(slice, [&](Index i) {
                    // The head is found anew for each object: packed vectors of 7 floats lie 28
                    // bytes apart, so if the first is on a boundary, the second has a head of 1.
                    denseVector(dst)(i) =
                        dot<lanes(kind)>(view<kind>(src1, i), view<kind>(src2, i), length, head<kind>(i));
                });
            else
                runFixed<N, kind>(slice);
        });
        return oktStatusOk;
    }

    template <int N, Kernel kind>
    void runFixed(Slice slice) const {
        const auto results = denseVector(dst);
        if constexpr (kind == Kernel::contiguous && isFloat && isStandard && isPairwise) {
            // Each slice decides for itself. If dst is on a 16-byte boundary, a slice from object
            // 8 starts 32 bytes on and qualifies, while one from object 6 starts 24 bytes on and
            // does not. The choice matters for rounding: aligned32 differs from fourInPairs in the
            // groups of four at three terms, and at six.
            if (slice.size() >= fewestAligned && areAligned(src1, src2) && alignmentHead(dst + slice.begin, 16) == 0) {
                // All cases are compiled for every N, which works because each names its own size
                // rather than N.
                switch (N) {
                case 3: return alignedDots<3>(slice, results, src1, src2);
                case 4: return q7_ownmDotProduct_vava_32f_4x1(slice, results, src1, src2);
                case 5: return q7_ownmDotProduct_vava_32f_5x1(slice, results, src1, src2);
                case 6: return q7_ownmDotProduct_vava_32f_6x1(slice, results, src1, src2);
                }
            }
        }
        fixedDots<N, groupings(kind), kind>(slice, results, src1, src2);
    }
};

// clang-format off
template <class T, class Layout> using Vv   = DotProducts<T, Layout, Vector,  Vector>;
template <class T, class Layout> using Vav  = DotProducts<T, Layout, Vectors, Vector>;
// Both sources advance together: result i is a_i · b_i. With Vav, each a_i meets the same b.
template <class T, class Layout> using Vava = DotProducts<T, Layout, Vectors, Vectors>;
// clang-format on

} // namespace

// clang-format off
OKTM_FUNCTION(oktmDotProduct_vv_32f,   (Vv<float,  Standard>));
OKTM_FUNCTION(oktmDotProduct_vv_32f_P, (Vv<float,  ElementPointers>));
OKTM_FUNCTION(oktmDotProduct_vv_64f,   (Vv<double, Standard>));
OKTM_FUNCTION(oktmDotProduct_vv_64f_P, (Vv<double, ElementPointers>));
// clang-format on

// clang-format off
OKTM_ARRAY_FUNCTION(oktmDotProduct_vav_32f,    (Vav<float,   Standard>),        {5000, 2620});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vav_32f_L,  (Vav<float,   ObjectPointers>),  {2400});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vav_32f_P,  (Vav<float,   ElementPointers>), {2400});
// Braces do not shield a comma from the preprocessor, so the macro receives this pair in two
// pieces.
OKTM_ARRAY_FUNCTION(oktmDotProduct_vav_64f,    (Vav<double,  Standard>),        {3500, 2000});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vav_64f_L,  (Vav<double,  ObjectPointers>),  {4200, 3300});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vav_64f_P,  (Vav<double,  ElementPointers>), {2000});
// With floats in the standard layout, this is the one function that can reach the aligned32
// groupings.
OKTM_ARRAY_FUNCTION(oktmDotProduct_vava_32f,   (Vava<float,  Standard>),        {5000, 2620});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vava_32f_L, (Vava<float,  ObjectPointers>),  {2400});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vava_32f_P, (Vava<float,  ElementPointers>), {2400});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vava_64f,   (Vava<double, Standard>),        {3500, 2000});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vava_64f_L, (Vava<double, ObjectPointers>),  {4200, 3300});
OKTM_ARRAY_FUNCTION(oktmDotProduct_vava_64f_P, (Vava<double, ElementPointers>), {2000});
// clang-format on

} // namespace oktm::vector_product
