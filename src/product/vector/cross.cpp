// dst = a × b
#include "arith/register.h"
#include "frame/entry.h"
#include "frame/group.h"
#include "product/vector/held.h"

namespace oktm::vector_product {
namespace {

/// Both sources are read before the result is written.
void cross(const auto& a, const auto& b, const auto& dst) {
    // The differences wait in locals because writing dst(0) at once would spoil d1 and d2 when dst
    // is a or b: both still need element 0. With a = (1, 2, 3) and b = (4, 5, 6) they are 2·6 −
    // 3·5 = −3, 3·4 − 1·6 = 6 and 1·5 − 2·4 = −3.
    const auto d0 = a(1) * b(2) - a(2) * b(1), d1 = a(2) * b(0) - a(0) * b(2), d2 = a(0) * b(1) - a(1) * b(0);
    dst(0) = d0;
    dst(1) = d1;
    dst(2) = d2;
}

/// The same products and differences in one register. Its lanes hold the elements 0, 0, 1, 2 of a source and 2, 2, 0, 1
/// of the result, which takes the fewest moves to fill and to store.
void cross(const auto& a, const auto& b, const DenseVector<float>& dst) {
    // Mask 0b1100 takes lanes 2 and 3, which hold elements 1 and 2, from the loaded pair, and
    // lanes 0 and 1 from the copies of element 0. Elements 1 and 2 must therefore be neighbours in
    // memory.
    const auto load = [](const auto& x) {
        return _mm_blend_ps(_mm_set1_ps(x(0)), simd::loadTwice(x.address(1)), 0b1100);
    };
    // Replaces each element by its cyclic successor: lanes 0, 0, 1, 2 become 1, 1, 2, 0. Lane 2 of
    // the product is then a1·b2 − a2·b1, element 0 of the result; lane 3 is element 1, and lane 0
    // is a0·b1 − a1·b0, element 2.
    const auto next = [](__m128 x) { return _mm_permute_ps(x, _MM_SHUFFLE(0, 3, 2, 2)); };
    const __m128 product = load(a) * next(load(b)) - next(load(a)) * load(b);
    // Lanes 2 and 3 go out together as one 8-byte value and lane 0 follows as a single float. A
    // full register store would put the elements in the wrong places and overwrite the float
    // behind the result.
    simd::write(dst.address(0), _mm_castps_pd(product)[1]);
    dst(2) = product[0];
}

template <class T, class Layout, template <class, class> class First, template <class, class> class Second>
struct CrossProducts {
    static constexpr bool firstIsArray = isArray<First<T, Layout>>, secondIsArray = isArray<Second<T, Layout>>;
    static constexpr bool isBatch = firstIsArray || secondIsArray;

    First<const T, Layout> src1;
    Second<const T, Layout> src2;
    std::conditional_t<isBatch, Vectors<T, Layout>, Vector<T, Layout>> dst;
    Count<isBatch> count;

    /// The vav functions test their count later than all others.
    OktResult check() const {
        // The order in which these go to firstFailure settles which error is reported when several
        // arguments are bad.
        const Check present = nulls(src1, src2, dst), stepped = strides(src1, src2, dst);
        const Check placed = offsets(src1, src2, dst);
        // A call with both a bad count and a bad stride reports the count if the second source is
        // an array, and the stride otherwise. With element pointers and a single second source,
        // the count still comes before the offsets.
        if constexpr (secondIsArray)
            return firstFailure(present, counts(count), stepped, placed);
        else if constexpr (std::is_same_v<Layout, ElementPointers>)
            return firstFailure(present, stepped, counts(count), placed);
        else
            return firstFailure(present, stepped, placed, counts(count));
    }
    // The result counts too, since the contiguous kernel also writes through a dense view.
    auto contiguous() const { return allContiguous(src1, src2, dst); }

    /// The vectors of all arrays.
    Work work() const { return Work{count} * (firstIsArray + secondIsArray + 1); }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // A single source is copied here, before the first result is written, so a result stored
        // over it does not change later objects. An array source is read object by object as the
        // loop reaches it.
        const auto a = vectorsOf<3, kind>(src1);
        const auto b = vectorsOf<3, kind>(src2);
        // The register form is so short that the loop around it would cost a third of the time.
        constexpr int objectsPerStep = isBatch && kind == Kernel::contiguous && std::is_same_v<T, float> ? 4 : 1;
        return forEachGroup<objectsPerStep>(slice, [&]<int width>(Group<width> group) {
            repeat(Size<width>{}, [&](Index l) {
                const Index i = group.first + l;
                // The type of the result's view selects the overload: a DenseVector<float> takes
                // the register form, anything else the scalar one.
                cross(a(i), b(i), view<kind>(dst, i));
            });
        });
    }
};

// clang-format off
template <class T, class Layout> using Vv   = CrossProducts<T, Layout, Vector,  Vector>;
template <class T, class Layout> using Vav  = CrossProducts<T, Layout, Vectors, Vector>;
// Swapping the sources of Vav cannot replace this form, because b × a = −(a × b).
template <class T, class Layout> using Vva  = CrossProducts<T, Layout, Vector,  Vectors>;
template <class T, class Layout> using Vava = CrossProducts<T, Layout, Vectors, Vectors>;
// clang-format on

} // namespace

// clang-format off
OKTM_FUNCTION(oktmCrossProduct_vv_32f,   (Vv<float,  Standard>));
OKTM_FUNCTION(oktmCrossProduct_vv_32f_P, (Vv<float,  ElementPointers>));
OKTM_FUNCTION(oktmCrossProduct_vv_64f,   (Vv<double, Standard>));
OKTM_FUNCTION(oktmCrossProduct_vv_64f_P, (Vv<double, ElementPointers>));
// clang-format on

// clang-format off
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vav_32f,    (Vav<float,   Standard>),        {2999});
// The parentheses round the type keep the comma between its template arguments from splitting the
// macro argument.
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vav_32f_L,  (Vav<float,   ObjectPointers>),  {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vav_32f_P,  (Vav<float,   ElementPointers>), {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vav_64f,    (Vav<double,  Standard>),        {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vav_64f_L,  (Vav<double,  ObjectPointers>),  {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vav_64f_P,  (Vav<double,  ElementPointers>), {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vva_32f,    (Vva<float,   Standard>),        {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vva_32f_L,  (Vva<float,   ObjectPointers>),  {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vva_32f_P,  (Vva<float,   ElementPointers>), {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vva_64f,    (Vva<double,  Standard>),        {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vva_64f_L,  (Vva<double,  ObjectPointers>),  {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vva_64f_P,  (Vva<double,  ElementPointers>), {2999});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vava_32f,   (Vava<float,  Standard>),        {3000});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vava_32f_L, (Vava<float,  ObjectPointers>),  {3000});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vava_32f_P, (Vava<float,  ElementPointers>), {3000});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vava_64f,   (Vava<double, Standard>),        {3000});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vava_64f_L, (Vava<double, ObjectPointers>),  {3000});
OKTM_ARRAY_FUNCTION(oktmCrossProduct_vava_64f_P, (Vava<double, ElementPointers>), {3000});
// clang-format on

} // namespace oktm::vector_product
