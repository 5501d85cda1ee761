/*
 * Solves L·Lᵀ·x = b for one right-hand side or an array of them, with one Cholesky factor for all
 * or one for each. run() turns the order into a compile-time size: orders 3 to 6 are solved in
 * registers, arrays several systems abreast, and other orders one system at a time in memory. Both
 * paths go forward through L and then backward through Lᵀ. The order in which they sum their terms
 * shows in the last bits, so it is chosen by kernel, element type and shape.
 */
#include "frame/group.h"
#include "solve/cholesky/substitution.h"

namespace oktm {
namespace {

using namespace cholesky;

// An array of factors needs an array of sides, because count follows manySides alone.
template <template <class, class> class Factors, template <class, class> class Sides, class T, class Layout>
struct Solves {
    static constexpr bool manyFactors = isArray<Factors<T, Layout>>, manySides = isArray<Sides<T, Layout>>;

    Factors<const T, Layout> src;
    Sides<const T, Layout> rhs;
    Sides<T, Layout> dst;
    int order;
    Count<manySides> count;

    // The sequence of tests decides which failure is reported when there are several. With a bad
    // stride and a bad count, one factor with object pointers reports the stride, and the other
    // combinations report the count.
    OktResult check() const {
        if constexpr (!manyFactors && std::is_same_v<Layout, ObjectPointers>)
            return firstFailure(nulls(src, rhs, dst), strides(src, rhs, dst), offsets(src, rhs, dst), sizes(order),
                                counts(count));
        else
            return firstFailure(nulls(src, rhs, dst), counts(count), sizes(order), strides(src, rhs, dst),
                                offsets(src, rhs, dst));
    }
    auto contiguous() const { return allContiguous(src, rhs, dst); }
    // A factor counts as a full square and a side twice, once read and once written: order 4 with
    // 10 sides gives 16 + 80 = 96 for one factor and 160 + 80 = 240 for ten.
    Work work() const { return Work{order} * order * (manyFactors ? count : 1) + Work{2} * order * int{count}; }

    /// Results are reproducible to the bit, so the two exceptions to the usual order are here to stay.
    template <Kernel kind, int N>
    static constexpr TermOrder backwardOrder() {
        if (N < 6 && !manySides && kind == Kernel::contiguous && std::is_same_v<T, float>)
            return TermOrder::ascending;
        if (N == 6 && manyFactors && kind == Kernel::scattered && std::is_same_v<T, double>)
            return TermOrder::descending;
        return usualTermOrder<N>;
    }

    template <Kernel kind, int N>
    OktResult solveInRegisters(Slice slice) const {
        constexpr int abreast = manySides ? registerLanes<T> : 1;
        // The factor is loaded anew for each group, even if all share one, so dst must not overlap
        // src. A group reads its sides whole before it stores, so dst may be rhs itself.
        return forEachGroup<abreast>(slice, [&](auto group) {
            auto x = loadVectors<N>(views<kind>(rhs, group));
            const auto l = loadMatrices<N, Portion::lowerTriangle>(views<kind>(src, group, N));
            solveSmall<N, backwardOrder<kind, N>()>(l, x);
            storeVectors(views<kind>(dst, group), x);
        });
    }

    template <Kernel kind>
    OktResult solveInMemory(Slice slice) const {
        constexpr bool stridedArray = manySides && kind == Kernel::strided;
        // Forward substitution follows the rows of L and backward substitution those of Lᵀ, which
        // are the columns of L, hence the two sets of lanes.
        constexpr Lanes forward = stridedArray ? stridedArrayLanes : rowLanes.at<T>(kind);
        constexpr Lanes backward = stridedArray ? stridedArrayLanes : columnLanes.at<T>(kind);
        return forEachObject(slice, [&](Index i) {
            solve<forward, backward>(view<kind>(src, i, order), view<kind>(rhs, i), view<kind>(dst, i), order);
        });
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(order, [&]<int N>(Size<N>) {
            // The test is made at compile time because solveInRegisters needs a real N to size its
            // operands.
            if constexpr (N != anySize)
                return solveInRegisters<kind, N>(slice);
            else
                return solveInMemory<kind>(slice);
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmCholeskyBackSubst_mv_32f,   (Solves<Matrix, Vector, float,  Standard>));
OKTM_FUNCTION(oktmCholeskyBackSubst_mv_32f_P, (Solves<Matrix, Vector, float,  ElementPointers>));
OKTM_FUNCTION(oktmCholeskyBackSubst_mv_64f,   (Solves<Matrix, Vector, double, Standard>));
OKTM_FUNCTION(oktmCholeskyBackSubst_mv_64f_P, (Solves<Matrix, Vector, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mva_32f,   (Solves<Matrix, Vectors, float,  Standard>),        {1200});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mva_32f_L, (Solves<Matrix, Vectors, float,  ObjectPointers>),  {720});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mva_32f_P, (Solves<Matrix, Vectors, float,  ElementPointers>), {720});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mva_64f,   (Solves<Matrix, Vectors, double, Standard>),        {720});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mva_64f_L, (Solves<Matrix, Vectors, double, ObjectPointers>),  {720});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mva_64f_P, (Solves<Matrix, Vectors, double, ElementPointers>), {720});

OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mava_32f,   (Solves<Matrices, Vectors, float,  Standard>),        {.contiguous = 2050, .strided = 1700});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mava_32f_L, (Solves<Matrices, Vectors, float,  ObjectPointers>),  {1700});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mava_32f_P, (Solves<Matrices, Vectors, float,  ElementPointers>), {1700});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mava_64f,   (Solves<Matrices, Vectors, double, Standard>),        {1700});
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mava_64f_L, (Solves<Matrices, Vectors, double, ObjectPointers>),  {1700});
// At order 6 this entry reaches the second exception of backwardOrder().
OKTM_ARRAY_FUNCTION(oktmCholeskyBackSubst_mava_64f_P, (Solves<Matrices, Vectors, double, ElementPointers>), {2050});
// clang-format on

} // namespace oktm
