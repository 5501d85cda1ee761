/*
 * Solves linear systems from stored LU factors and their pivots: one system, many right-hand sides
 * with one factor, or many with a factor each. Fixed orders load the factor in pivot order into a
 * local copy, permute the right-hand side, substitute and store. With a shared factor that loading
 * is done once for a slice. Other orders permute into `dst` and substitute there, reading the
 * stored factor through its pivots.
 */
#include "frame/kernel_table.h"
#include "solve/lu/coefficient_form.h"

namespace oktm {
namespace {

// How the general path sums a row.
// clang-format off
//                                                     contiguous  strided    scattered
constexpr KernelTable<Lanes> oneVectorLanes {.forFloat  = {{8, 2}, {8, 1},    {8, 1}},
                                             .forDouble = {{4, 4}, {2, 2, 8}, {4, 2}}};
// Serves arrays of right-hand sides, whether they share a factor or not: `solveGeneral` looks at
// `manyVectors` alone.
constexpr KernelTable<Lanes> arrayLanes     {.forFloat  = {{8, 2}, {1, 2},    {8, 1}},
                                             .forDouble = {{4, 4}, {1, 2},    {4, 2}}};
// clang-format on

template <template <class, class> class Factors, template <class, class> class Shape, class T, class Layout>
struct Substitutions {
    // An array of factors needs an array of vectors, because `count` follows the vectors. The
    // instances at the end keep to this.
    static constexpr bool manyFactors = isArray<Factors<T, Layout>>, manyVectors = isArray<Shape<T, Layout>>;

    Factors<const T, Layout> src;
    // Each entry numbers both a stored row of the factor and an element of the right-hand side, so
    // the factor must still be in the row order that its decomposition left.
    const int* pivotIndex;
    Shape<const T, Layout> rhs;
    Shape<T, Layout> dst;
    int order;
    Count<manyVectors> count;

    OktResult check() const {
        return firstFailure(nulls(src, pivotIndex, rhs, dst), counts(count), sizes(order), strides(src, rhs, dst),
                            offsets(src, rhs, dst));
    }
    auto contiguous() const { return allContiguous(src, rhs, dst); }
    // With a factor for each vector everything grows with the count: order 3 and 10 systems give 5
    // · 3 · 10 = 150. A shared factor adds its part once: (2 · 10 + 3) · 3 = 69.
    Work work() const {
        return manyFactors ? (Work{order} + 2) * order * int{count} : (Work{2} * int{count} + order) * order;
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(order, [&]<int N>(Size<N> n) {
            if constexpr (N == anySize)
                return solveGeneral<kind>(slice, n);
            else if constexpr (manyVectors && !manyFactors)
                return solveWithOneFactor<kind, N>(slice);
            else
                return solveWithOwnFactors<kind, N>(slice);
        });
    }

    // At order 4, right-hand side 2 uses the entries from 8 on if it has its own factor, and those
    // from 0 on if the factor is shared.
    DenseVector<const int> pivots(Index i, Index n) const {
        return denseVector(pivotIndex).from(manyFactors ? i * n : 0);
    }

    template <Kernel kind>
    OktResult solveGeneral(Slice slice, Index n) const {
        constexpr Lanes lanes = (manyVectors ? arrayLanes : oneVectorLanes).at<T>(kind);
        // Where this is false, a row sum is formed without an alignment head, from its first term
        // on.
        constexpr bool aligned = !manyVectors || kind == Kernel::scattered;
        return forEachObject(slice, [&](Index i) {
            substitute<lanes, aligned>(view<kind>(src, i, n), pivots(i, n), view<kind>(rhs, i), view<kind>(dst, i), n);
        });
    }

    /// Reads right-hand side i in pivot order, and writes what `solve` makes of it.
    template <Kernel kind, int N>
    void solveOne(Index i, const SmallFactor<T, N>& lu, const auto& solve) const {
        // The right-hand side is copied out before anything is stored, so `dst` may be the same
        // vector as `rhs`.
        storeVectors(std::array{view<kind>(dst, i)}, solve(lu.permuted(view<kind>(rhs, i))));
    }

    template <Kernel kind, int N>
    OktResult solveWithOwnFactors(Slice slice) const {
        // Factor i serves a single right-hand side, so each diagonal element divides just once and
        // a reciprocal would save nothing. Zero is not tested for: the factor must come from a
        // decomposition that succeeded.
        return forEachObject(slice, [&](Index i) {
            const SmallFactor<T, N> lu(view<kind>(src, i, N), pivots(i, N));
            const auto divide = [&](T value, int k) { return value / lu.f[k][k]; };
            solveOne<kind>(i, lu, [&](const auto& b) { return substitute<usualTermOrder<N>>(lu, b, divide); });
        });
    }

    /// The factor is read, and its diagonal divided by, once for the slice.
    template <Kernel kind, int N>
    OktResult solveWithOneFactor(Slice slice) const {
        constexpr bool hasCoefficientForm =
            std::is_same_v<T, float> && std::is_same_v<Layout, Standard> && kind == Kernel::contiguous;
        // Index 0 holds for the whole slice, as there is one factor and one set of pivots. The
        // local copy also spares each right-hand side the indirect access to the rows.
        const SmallFactor<T, N> lu(view<kind>(src, 0, N), pivots(0, N));
        const auto solveAll = [&](const auto& solve) {
            return forEachObject(slice, [&](Index i) { solveOne<kind>(i, lu, solve); });
        };
        // The form is computed once and kept in the closure, so its cost is spread over the slice.
        // Slices with fewer than `fewestForCoefficients` vectors go on to the plain substitution
        // below.
        if constexpr (hasCoefficientForm)
            if (slice.size() >= fewestForCoefficients)
                return solveAll([form = CoefficientForm<N>(lu)](const auto& b) { return form.solve(b); });

        // The order of the terms is part of the result: floating-point subtractions in another
        // order can round differently.
        constexpr TermOrder backward = hasCoefficientForm ? TermOrder::ascending : usualTermOrder<N>;
        // A product with a rounded reciprocal can differ in the last bit from the quotient that
        // `solveWithOwnFactors` forms, so the two are not interchangeable where results must match
        // exactly.
        const auto divide = [w = lu.diagonalReciprocals()](T value, int k) { return w[k] * value; };
        return solveAll([&](const auto& b) { return substitute<backward>(lu, b, divide); });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmLUBackSubst_mv_32f,   (Substitutions<Matrix, Vector, float,  Standard>));
OKTM_FUNCTION(oktmLUBackSubst_mv_32f_P, (Substitutions<Matrix, Vector, float,  ElementPointers>));
OKTM_FUNCTION(oktmLUBackSubst_mv_64f,   (Substitutions<Matrix, Vector, double, Standard>));
OKTM_FUNCTION(oktmLUBackSubst_mv_64f_P, (Substitutions<Matrix, Vector, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mva_32f,   (Substitutions<Matrix, Vectors, float,  Standard>),        {700});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mva_32f_L, (Substitutions<Matrix, Vectors, float,  ObjectPointers>),  {700});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mva_32f_P, (Substitutions<Matrix, Vectors, float,  ElementPointers>), {700});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mva_64f,   (Substitutions<Matrix, Vectors, double, Standard>),        {700});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mva_64f_L, (Substitutions<Matrix, Vectors, double, ObjectPointers>),  {700});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mva_64f_P, (Substitutions<Matrix, Vectors, double, ElementPointers>), {700});

OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mava_32f,   (Substitutions<Matrices, Vectors, float,  Standard>),        {1200});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mava_32f_L, (Substitutions<Matrices, Vectors, float,  ObjectPointers>),  {1200});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mava_32f_P, (Substitutions<Matrices, Vectors, float,  ElementPointers>), {1200});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mava_64f,   (Substitutions<Matrices, Vectors, double, Standard>),        {1200});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mava_64f_L, (Substitutions<Matrices, Vectors, double, ObjectPointers>),  {1200});
OKTM_ARRAY_FUNCTION(oktmLUBackSubst_mava_64f_P, (Substitutions<Matrices, Vectors, double, ElementPointers>), {1200});
// clang-format on

} // namespace oktm
