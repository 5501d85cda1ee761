/*
 * Solves systems whose matrix is already factorised into reflections and a triangle R. The
 * reflections are applied to the right-hand side, and the outcome is substituted back along the
 * rows of R into `dst`. Square systems of a fixed small order do both in registers, with several
 * objects abreast if there are many vectors. The others go one by one through `workBuffer`, which
 * holds the reflected vector between the two steps. The tables of sums serve only this second way.
 */
#include "frame/group.h"
#include "frame/kernel_table.h"
#include "solve/qr/substitution.h"

namespace oktm {
namespace {

using namespace qr;

// These schemes are for `manySideRowSums` alone. Designated initialisers must follow the order in
// which `RowSum` declares its members, and members left out keep their defaults.
constexpr RowSum eights{.eightPartials = true, .plainWhenNarrow = true};
constexpr RowSum pairedEights{.eightPartials = true, .plainWhenNarrow = true, .pairedWhenNarrow = true};
constexpr RowSum twos{.shape = {2}, .plainWhenNarrow = true};

// clang-format off
// The sums of a reflection, as {lanes, aligned from}.   contiguous     strided       scattered
constexpr KernelTable<AlignedLanes> oneFactorSums      {{{{8}, 277},    {{8}, 341},   {{8}, 309}},
                                                        {{{4}, 72},     {{4}, 88},    {{2}, 120}}};
// Differs from `oneFactorSums` only in the scattered column, where alignment starts later: from
// 373 instead of 309, and from 144 instead of 120. Lanes and alignment decide which terms are
// added together, so a changed entry can change the last bits of results.
constexpr KernelTable<AlignedLanes> manyFactorSums     {{{{8}, 277},    {{8}, 341},   {{8}, 373}},
                                                        {{{4}, 72},     {{4}, 88},    {{2}, 144}}};
// The sums along a row of R.
constexpr KernelTable<RowSum> oneSideRowSums           {{{{8, 2}},      {{8}},        {{8}}},
                                                        {{{4, 4}},      {{2, 2, 8}},  {{4, 2, 16}}}};
// Chosen by the number of right-hand sides, while the reflection tables are chosen by the number
// of factors. One matrix with many vectors therefore combines `oneFactorSums` with this table.
constexpr KernelTable<RowSum> manySideRowSums          {{pairedEights,  twos,         {{8}}},
                                                        {eights,        twos,         {{8}}}};
// clang-format on

template <template <class, class> class Factors, template <class, class> class Sides, class T, class Layout>
struct Solves {
    static constexpr bool manyFactors = isArray<Factors<T, Layout>>, manySides = isArray<Sides<T, Layout>>;

    // One matrix holds both the reflections and R: `solveInMemory` passes the same view to both of
    // its steps.
    Factors<const T, Layout> src;
    // Room for `height` elements, as `scratchBytes` states. Each object solved in memory
    // overwrites it, so slices that run at the same time must not share one.
    T* workBuffer;
    Sides<const T, Layout> rhs;
    Sides<T, Layout> dst;
    int width, height;
    Count<manySides> count;

    OktResult check() const {
        // A system needs at least as many rows as columns; `width == height` is allowed and opens
        // the way to the register solvers.
        return firstFailure(nulls(src, workBuffer, rhs, dst), counts(count), sizes(width, height),
                            strides(src, rhs, dst), offsets(src, rhs, dst), sizesMatch(width <= height));
    }
    auto contiguous() const { return allContiguous(src, rhs, dst); }
    // With width 4, height 6 and 10 vectors, one matrix gives 24 + 10 · 10 = 124, and ten matrices
    // give 240 + 100 = 340. Starting each product from `Work` keeps it from being formed in `int`.
    Work work() const { return Work{width} * height * (manyFactors ? count : 1) + (Work{width} + height) * int{count}; }
    Work scratchBytes() const { return Work{height} * sizeof(T); }

    // Knows only the order N and never looks at `height`, so it is right for square systems alone.
    template <Kernel kind, int N>
    OktResult solveInRegisters(Slice slice) const {
        constexpr int abreast = manySides ? registerLanes<T> : 1;
        // The solver receives the loader and not the loaded matrices. The `decltype` only names
        // the type of an element, one value for each object of the group, and loads nothing.
        const auto solverOf = [&](auto group) {
            const auto load = [&] { return loadMatrices<N>(views<kind>(src, group, N)); };
            return SmallSolver<T, N, std::decay_t<decltype(load()[0][0])>>(load);
        };
        // All of x is loaded before any of it is stored, so `dst` may be the same vectors as
        // `rhs`.
        const auto solveWith = [&](const auto& solver, auto group) {
            auto x = loadVectors<N>(views<kind>(rhs, group));
            solver.solve(x);
            storeVectors(views<kind>(dst, group), x);
        };
        // Each object has a factor of its own here, so every group needs a new solver.
        if constexpr (manyFactors) {
            return forEachGroup<abreast>(slice, [&](auto group) { solveWith(solverOf(group), group); });
        } else if constexpr (manySides) {
            // All vectors share matrix 0, so its solver is built once per slice, from a group of
            // one, and then meets vectors that are a whole register abreast.
            const auto solver = solverOf(Group<1>{0});
            return forEachGroup<abreast>(slice, [&](auto group) { solveWith(solver, group); });
        } else {
            // The slice of a single vector is object 0. Given a loop over it, g++ kept the call's fields in memory, by
            // wide stores that the narrow loads of each field had to wait for.
            solveWith(solverOf(Group<1>{0}), Group<1>{0});
            return oktStatusOk;
        }
    }

    template <Kernel kind>
    OktResult solveInMemory(Slice slice) const {
        // Both schemes are template arguments of the steps below, so they must be constants.
        constexpr AlignedLanes reflectionSum = (manyFactors ? manyFactorSums : oneFactorSums).template at<T>(kind);
        constexpr RowSum rowScheme = (manySides ? manySideRowSums : oneSideRowSums).template at<T>(kind);
        const DenseVector<T> y = denseVector(workBuffer);
        // The first step must finish before the second reads y. It takes `height` elements of the
        // right-hand side, while the second needs only `width` and writes as many to `dst`.
        return forEachObject(slice, [&](Index i) {
            const auto factor = view<kind>(src, i, width);
            applyReflections<reflectionSum>(factor, view<kind>(rhs, i), y, width, height);
            substituteBack<rowScheme>(factor, y, view<kind>(dst, i), width);
        });
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // The condition keeps systems with more rows than columns out of the fixed sizes: 4
        // columns and 6 rows arrive as `anySize` and are solved in memory.
        return withSize(width, width == height, [&]<int N>(Size<N>) {
            if constexpr (N != anySize)
                return solveInRegisters<kind, N>(slice);
            else
                return solveInMemory<kind>(slice);
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmQRBackSubst_mv_32f,   (Solves<Matrix, Vector, float,  Standard>));
OKTM_FUNCTION(oktmQRBackSubst_mv_32f_P, (Solves<Matrix, Vector, float,  ElementPointers>));
OKTM_FUNCTION(oktmQRBackSubst_mv_64f,   (Solves<Matrix, Vector, double, Standard>));
OKTM_FUNCTION(oktmQRBackSubst_mv_64f_P, (Solves<Matrix, Vector, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mva_32f,   (Solves<Matrix, Vectors, float,  Standard>),        {2800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mva_32f_L, (Solves<Matrix, Vectors, float,  ObjectPointers>),  {1800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mva_32f_P, (Solves<Matrix, Vectors, float,  ElementPointers>), {1800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mva_64f,   (Solves<Matrix, Vectors, double, Standard>),        {2800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mva_64f_L, (Solves<Matrix, Vectors, double, ObjectPointers>),  {1800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mva_64f_P, (Solves<Matrix, Vectors, double, ElementPointers>), {1800});

// Vector i goes with matrix i, and `count` is the number of both.
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mava_32f,   (Solves<Matrices, Vectors, float,  Standard>),        {2800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mava_32f_L, (Solves<Matrices, Vectors, float,  ObjectPointers>),  {1800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mava_32f_P, (Solves<Matrices, Vectors, float,  ElementPointers>), {1800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mava_64f,   (Solves<Matrices, Vectors, double, Standard>),        {2800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mava_64f_L, (Solves<Matrices, Vectors, double, ObjectPointers>),  {1800});
OKTM_ARRAY_FUNCTION(oktmQRBackSubst_mava_64f_P, (Solves<Matrices, Vectors, double, ElementPointers>), {1800});
// clang-format on

} // namespace oktm
