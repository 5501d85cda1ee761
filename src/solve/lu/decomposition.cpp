/*
 * Decomposes one matrix or an array of them, in float or double, into triangular factors and a row
 * permutation. `run` turns the run-time order into a compile-time one where a fixed-order kernel
 * exists. Those orders are worked on in a local copy, several matrices abreast if they come in an
 * array. Any other order is copied to `dst` and decomposed there, one matrix at a time, by the
 * named kernels.
 */
#include "solve/lu/decomposition.h"

#include "frame/group.h"
#include "solve/named_instance.h"

namespace oktm {
namespace {

// clang-format off
OKTM_NAMED_INSTANCE(q7_ownoktmLUDecomp_m_32f_S_com,  decomposeGeneral, DenseMatrix<const float>);
OKTM_NAMED_INSTANCE(q7_ownoktmLUDecomp_m_32f_S2_com, decomposeGeneral, MatrixView<const float>);
OKTM_NAMED_INSTANCE(q7_ownoktmLUDecomp_m_32f_P_com,  decomposeGeneral, TableMatrixView<const float>);
OKTM_NAMED_INSTANCE(q7_ownoktmLUDecomp_m_64f_S_com,  decomposeGeneral, DenseMatrix<const double>);
OKTM_NAMED_INSTANCE(q7_ownoktmLUDecomp_m_64f_S2_com, decomposeGeneral, MatrixView<const double>);
OKTM_NAMED_INSTANCE(q7_ownoktmLUDecomp_m_64f_P_com,  decomposeGeneral, TableMatrixView<const double>);
// clang-format on

template <template <class, class> class Shape, class T, class Layout>
struct Decompositions {
    Shape<const T, Layout> src;
    // Holds `order` entries for each matrix, without gaps: at order 4 the entries of matrix 3 are
    // 12 to 15.
    int* pivotIndex;
    Shape<T, Layout> dst;
    int order;
    Count<isArray<Shape<T, Layout>>> count;

    OktResult check() const {
        return firstFailure(nulls(src, pivotIndex, dst), counts(count), sizes(order), strides(src, dst),
                            offsets(src, dst));
    }
    auto contiguous() const { return allContiguous(src, dst); }
    // Starting from `Work` keeps the whole product in that type, so that it is not first formed in
    // int.
    Work work() const { return Work{order} * order * int{count}; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(order, [&]<int N>(Size<N> n) {
            const auto pivots = [&](Index i) { return denseVector(pivotIndex).from(i * n); };
            const auto alone = [&](Index i) {
                if constexpr (N == anySize)
                    return decomposeGeneralKernel(view<kind>(src, i, n), pivots(i), view<kind>(dst, i, n), Index{n});
                else
                    return decomposeSmall<kind>(n, view<kind>(src, i, n), pivots(i), view<kind>(dst, i, n));
            };
            // A false result leaves sources, pivots and destinations untouched, since the kernel
            // stores only after all its pivots have passed. The matrices of the group can then
            // still be decomposed alone, even in place, and report their own status.
            const auto together = [&](auto group) {
                // One pivot vector serves the whole group, as the entries of its matrices follow
                // each other. At order 3, entry 7 counted from there is row 1 of the third matrix.
                return decomposeAbreast<N>(views<kind>(src, group, N), pivots(group.first), views<kind>(dst, group, N));
            };
            constexpr int width = N != anySize && isArray<Shape<T, Layout>> ? registerLanes<T> : 1;
            return forEachGroup<width>(slice, together, alone);
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmLUDecomp_m_32f,   (Decompositions<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmLUDecomp_m_32f_P, (Decompositions<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmLUDecomp_m_64f,   (Decompositions<Matrix, double, Standard>));
OKTM_FUNCTION(oktmLUDecomp_m_64f_P, (Decompositions<Matrix, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmLUDecomp_ma_32f,   (Decompositions<Matrices, float,  Standard>),        {1000});
OKTM_ARRAY_FUNCTION(oktmLUDecomp_ma_32f_L, (Decompositions<Matrices, float,  ObjectPointers>),  {1000});
OKTM_ARRAY_FUNCTION(oktmLUDecomp_ma_32f_P, (Decompositions<Matrices, float,  ElementPointers>), {1000});
OKTM_ARRAY_FUNCTION(oktmLUDecomp_ma_64f,   (Decompositions<Matrices, double, Standard>),        {1000});
OKTM_ARRAY_FUNCTION(oktmLUDecomp_ma_64f_L, (Decompositions<Matrices, double, ObjectPointers>),  {1000});
OKTM_ARRAY_FUNCTION(oktmLUDecomp_ma_64f_P, (Decompositions<Matrices, double, ElementPointers>), {1000});
// clang-format on

} // namespace oktm
