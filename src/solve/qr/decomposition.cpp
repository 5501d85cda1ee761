/*
 * Factorises one matrix or an array of them into reflections and a triangle, from `src` to `dst`.
 * `run` offers square matrices of a fixed small order to `tryInRegisters`, a whole register
 * abreast in arrays, and supplies `inMemory` as the way for single objects. An attempt that fails
 * leaves `dst` untouched, so the other way can start from the same input.
 */
#include "frame/kernel_table.h"
#include "solve/in_registers.h"
#include "solve/qr/factorisation.h"

namespace oktm {
namespace {

using namespace qr;

// clang-format off
// The sums uᵀ·column, as {lanes, aligned from}.   contiguous   strided         scattered
constexpr KernelTable<AlignedLanes> singleSums   {{{{8, 2}},    {{8}, 149},     {{8, 2}}},
                                                  {{{4, 4}},    {{4, 2, 16}},   {{4, 2, 16}}}};
// Differs from `singleSums` only for scattered matrices with eight lanes. There a matrix in an
// array can get other last bits than the same matrix alone.
constexpr KernelTable<AlignedLanes> arraySums    {{{{8, 2}},    {{8}, 149},     {{8}, 159}},
                                                  {{{4, 4}},    {{4, 2, 16}},   {{4, 2, 16}}}};
// clang-format on

template <template <class, class> class Shape, class T, class Layout>
struct Decompositions {
    static constexpr bool inArray = isArray<Shape<T, Layout>>;
    static constexpr int abreast = inArray ? registerLanes<T> : 1;

    Shape<const T, Layout> src;
    // Scratch for `height` elements that every object factorised in memory uses again, so slices
    // that run at the same time need one each.
    T* workBuffer;
    Shape<T, Layout> dst;
    int width, height;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, workBuffer, dst), counts(count), sizes(width, height), strides(src, dst),
                            offsets(src, dst), sizesMatch(width <= height));
    }
    auto contiguous() const { return allContiguous(src, dst); }
    // Three columns, five rows and four matrices give 2 · 3 · 5 · 4 = 120.
    Work work() const { return Work{2} * width * height * int{count}; }
    Work scratchBytes() const { return Work{height} * sizeof(T); }

    // Works on a copy in registers and reports one answer for the whole group: if a single object
    // cannot be done this way, none of the group is stored.
    template <Kernel kind, int N, int objects>
    bool tryInRegisters(Group<objects> group) const {
        auto a = loadMatrices<N>(views<kind>(src, group, N));
        if (!factoriseSmall<T, N>(a))
            return false;
        // Must stay behind the test. If `dst` is `src`, an earlier store would destroy the input
        // that `inMemory` still has to read.
        storeMatrices(views<kind>(dst, group, N), a);
        return true;
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        constexpr AlignedLanes sum = (inArray ? arraySums : singleSums).template at<T>(kind);
        // Gives back the status from `factorise`, whereas the attempt in registers only says
        // whether it succeeded.
        const auto inMemory = [&](Index i) {
            return factorise<sum>(view<kind>(src, i, width), view<kind>(dst, i, width), width, height,
                                  denseVector(workBuffer));
        };
        // N may also be `anySize` here. The attempt is a generic lambda, whose body is compiled
        // only if it is called, so `attemptInRegisters` must not call it for that size.
        return withSize(width, width == height, [&]<int N>(Size<N> n) {
            return attemptInRegisters<abreast>(
                n, slice, [&](auto group) { return tryInRegisters<kind, N>(group); }, inMemory);
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmQRDecomp_m_32f,   (Decompositions<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmQRDecomp_m_32f_P, (Decompositions<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmQRDecomp_m_64f,   (Decompositions<Matrix, double, Standard>));
OKTM_FUNCTION(oktmQRDecomp_m_64f_P, (Decompositions<Matrix, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmQRDecomp_ma_32f,   (Decompositions<Matrices, float,  Standard>),        {2800});
OKTM_ARRAY_FUNCTION(oktmQRDecomp_ma_32f_L, (Decompositions<Matrices, float,  ObjectPointers>),  {1800});
OKTM_ARRAY_FUNCTION(oktmQRDecomp_ma_32f_P, (Decompositions<Matrices, float,  ElementPointers>), {1800});
OKTM_ARRAY_FUNCTION(oktmQRDecomp_ma_64f,   (Decompositions<Matrices, double, Standard>),        {2800});
OKTM_ARRAY_FUNCTION(oktmQRDecomp_ma_64f_L, (Decompositions<Matrices, double, ObjectPointers>),  {1800});
OKTM_ARRAY_FUNCTION(oktmQRDecomp_ma_64f_P, (Decompositions<Matrices, double, ElementPointers>), {1800});
// clang-format on

} // namespace oktm
