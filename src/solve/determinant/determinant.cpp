/*
 * Computes determinants of one matrix or an array of them, in single and double precision and
 * several storage layouts. For a slice of objects, `run` turns the order into a compile-time size
 * where it can. Sizes with their own kernel are loaded into registers and expanded by minors; the
 * rest are copied to the work buffer and eliminated there, one after another.
 */
#include "frame/group.h"
#include "solve/determinant/elimination.h"
#include "solve/determinant/expansion.h"

namespace oktm {
namespace {

/// A small pivot gives zero: +0 for a single matrix, and in an array a zero with the sign of the elimination so far.
/// A last element that is small or NaN gives +0.
template <bool inArray, class T>
T generalDeterminant(const auto& a, Index n, const Elimination<T>& elimination) {
    elimination.load(a, n);
    const Eliminated<T> outcome = eliminate<Multiplier::quotient>(elimination, n);
    // This comes before the test of `complete`, so a tiny last element gives +0 even if an earlier
    // pivot failed. At order 7 the tolerance is 2·343 = 686 times the smallest normal number, and
    // a last element equal to it still counts as small.
    if (!elimination.exceedsTolerance(outcome.last))
        return 0;
    if (outcome.complete)
        return outcome.determinant();
    // Only the sign of the product: it may have overflowed, and would then turn the zero into NaN.
    return inArray ? outcome.last * 0 * std::copysign(T{1}, outcome.product) : 0;
}

template <template <class, class> class Shape, class T, class Layout>
struct Determinants {
    static constexpr bool inArray = isArray<Shape<T, Layout>>;

    Shape<const T, Layout> src;
    int order;
    T* workBuffer;
    T* result;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, workBuffer, result), counts(count), sizes(order), strides(src), offsets(src));
    }
    auto contiguous() const { return allContiguous(src); }
    Work work() const { return Work{order} * int{count}; }
    // Order 7 in double precision takes (7 + 1)·7·8 = 448 bytes: 392 for the copy, the rest for
    // the row order. `check` wants the buffer at every order, though the expansions never touch
    // it.
    Work scratchBytes() const { return eliminationBytes<T>(order); }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        const auto results = denseVector(result);
        return withSize(order, [&]<int N>(Size<N> n) {
            if constexpr (N == anySize) {
                // One working copy serves the whole slice, since each matrix loaded overwrites the
                // one before.
                const Elimination<T> elimination(workBuffer, n);
                return forEachObject(slice, [&](Index i) {
                    results(i) = generalDeterminant<inArray>(view<kind>(src, i, n), n, elimination);
                });
            } else {
                constexpr int width = inArray ? registerLanes<T> : 1;
                return forEachGroup<width>(slice, [&](auto group) {
                    const auto a = loadMatrices<N>(views<kind>(src, group, N));
                    storeResults(result, group, smallDeterminant<N, kind>(a));
                });
            }
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmDet_m_32f,   (Determinants<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmDet_m_32f_P, (Determinants<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmDet_m_64f,   (Determinants<Matrix, double, Standard>));
OKTM_FUNCTION(oktmDet_m_64f_P, (Determinants<Matrix, double, ElementPointers>));

// `Matrices` makes `inArray` true, so these fill a register with matrices at the small orders and
// may return −0 for a small pivot.
OKTM_ARRAY_FUNCTION(oktmDet_ma_32f,   (Determinants<Matrices, float,  Standard>),        {14400});
OKTM_ARRAY_FUNCTION(oktmDet_ma_32f_L, (Determinants<Matrices, float,  ObjectPointers>),  {14400});
OKTM_ARRAY_FUNCTION(oktmDet_ma_32f_P, (Determinants<Matrices, float,  ElementPointers>), {14400});
OKTM_ARRAY_FUNCTION(oktmDet_ma_64f,   (Determinants<Matrices, double, Standard>),        {14400});
OKTM_ARRAY_FUNCTION(oktmDet_ma_64f_L, (Determinants<Matrices, double, ObjectPointers>),  {14400});
OKTM_ARRAY_FUNCTION(oktmDet_ma_64f_P, (Determinants<Matrices, double, ElementPointers>), {14400});
// clang-format on

} // namespace oktm
