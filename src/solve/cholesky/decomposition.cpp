/*
 * Factorises one symmetric matrix or an array of them into L·Lᵀ, with the reciprocals of L's
 * diagonal stored in its place. run() offers small orders to the registers first, a group of
 * matrices at a time for arrays. A group with a doubtful pivot goes to the path in memory, which
 * takes its matrices singly and decides whether they are positive definite. The thresholds for a
 * refused pivot depend on kernel and order, and both paths take them from one function.
 */
#include "solve/cholesky/factorisation.h"
#include "solve/in_registers.h"

namespace oktm {
namespace {

using namespace cholesky;

template <template <class, class> class Shape, class T, class Layout>
struct Decompositions {
    static constexpr bool inArray = isArray<Shape<T, Layout>>;
    static constexpr int abreast = inArray ? registerLanes<T> : 1;

    Shape<const T, Layout> src;
    Shape<T, Layout> dst;
    int order;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, dst), counts(count), sizes(order), strides(src, dst), offsets(src, dst));
    }
    auto contiguous() const { return allContiguous(src, dst); }
    Work work() const { return Work{order} * order * int{count}; }

    /// The largest pivot that is refused. Two paths refuse more than the others, and callers may count on that.
    static constexpr T pivotThreshold(Kernel kind, int N) {
        constexpr bool isDoubleArray = std::is_same_v<Shape<T, Layout>, Matrices<double, Standard>>;
        // Holds for float and double alike: a pivot of 1e-7 lies below 0x1p-23, about 1.19e-7, so
        // it is refused at order 3 but not at order 4.
        if (kind == Kernel::scattered && N == 3)
            return 0x1p-23;
        // 0x1p-52 is about 2.2e-16, so a pivot of 1e-16 is refused at orders 6 and 7 and accepted
        // at order 5.
        if (kind == Kernel::strided && isDoubleArray && (N == 6 || N == anySize))
            return 0x1p-52;
        return 0;
    }

    template <Kernel kind, int N, int width>
    bool tryInRegisters(Group<width> group) const {
        auto l = loadMatrices<N, Portion::lowerTriangle>(views<kind>(src, group, N));
        // One doubtful lane fails the whole group. A float pivot of 1e-39 is above a threshold of
        // 0 but subnormal, so it fails here and is then accepted by factorise(), which divides by
        // its true root.
        if (!factoriseSmall<N>(l, pivotThreshold(kind, N)))
            return false;
        // Nothing is stored before the whole group has succeeded, so the path in memory still
        // finds its source intact when dst is src.
        storeMatrices<Portion::lowerTriangle>(views<kind>(dst, group, N), l);
        return true;
    }

    template <Kernel kind, int N>
    OktResult factoriseInMemory(Index i) const {
        const auto a = view<kind>(src, i, order);
        const auto l = view<kind>(dst, i, order);
        Index complete = 0;
        // factoriseByWholeRows() has room for 6 × 6 elements, so larger orders must go to
        // factorise(), which leaves a refused row in dst up to its diagonal.
        if constexpr (kind == Kernel::scattered && N != anySize)
            complete = factoriseByWholeRows(a, l, order, pivotThreshold(kind, N));
        else
            complete = factorise<rowLanes.at<T>(kind)>(a, l, order, pivotThreshold(kind, N));
        return complete == order ? oktStatusOk : oktStatusNotPositiveDefinite;
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(order, [&]<int N>(Size<N> n) {
            return attemptInRegisters<abreast>(
                n, slice, [&](auto group) { return tryInRegisters<kind, N>(group); },
                [&](Index i) { return factoriseInMemory<kind, N>(i); });
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmCholeskyDecomp_m_32f,   (Decompositions<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmCholeskyDecomp_m_32f_P, (Decompositions<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmCholeskyDecomp_m_64f,   (Decompositions<Matrix, double, Standard>));
OKTM_FUNCTION(oktmCholeskyDecomp_m_64f_P, (Decompositions<Matrix, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmCholeskyDecomp_ma_32f,   (Decompositions<Matrices, float,  Standard>),        {7500});
OKTM_ARRAY_FUNCTION(oktmCholeskyDecomp_ma_32f_L, (Decompositions<Matrices, float,  ObjectPointers>),  {2000});
OKTM_ARRAY_FUNCTION(oktmCholeskyDecomp_ma_32f_P, (Decompositions<Matrices, float,  ElementPointers>), {2000});
OKTM_ARRAY_FUNCTION(oktmCholeskyDecomp_ma_64f,   (Decompositions<Matrices, double, Standard>),        {2000});
OKTM_ARRAY_FUNCTION(oktmCholeskyDecomp_ma_64f_L, (Decompositions<Matrices, double, ObjectPointers>),  {.contiguous = 720, .strided = 2000});
OKTM_ARRAY_FUNCTION(oktmCholeskyDecomp_ma_64f_P, (Decompositions<Matrices, double, ElementPointers>), {2000});
// clang-format on

} // namespace oktm
