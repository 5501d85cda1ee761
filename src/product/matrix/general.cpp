// How a product of any size is cut into tiles.
#include "product/matrix/general.h"

#include "frame/entry.h"
#include "product/matrix/tile.h"

namespace oktm::matrix_product {
namespace {

constexpr int blockHeight = 4;

/// Calls run(Size, first) for runs that cover 0 … length − 1. Runs are as long as they can be: `size`, then half of
/// that down to `exactUpTo`, then whatever is left.
template <int size, int exactUpTo = size>
void forEachRun(Index length, const auto& run, Index first = 0) {
    for (; length - first >= size; first += size)
        run(Size<size>{}, first);
    if constexpr (size > 1)
        if (first < length)
            forEachRun<(size > exactUpTo ? size / 2 : size - 1), exactUpTo>(length, run, first);
}

/// Puts the total of the lanes into a cleared tile, and returns how many terms that covers.
template <class T, int height, int width, class B>
Index sumLanes(Tile<T, height, width>& tile, const auto& a, const B& b, Index depth, const LaneSchedule& schedule) {
    const Index covered = depth & -schedule.step;
    if (covered == 0 || schedule.lanes == 1)
        return 0;
    if constexpr (hasContiguousColumns<B>)
        tile.sumDotProducts(a, b, covered, schedule);
    else if (covered == registerLanes<T> && schedule.lanes == registerLanes<T>)
        tile.sumOneStep(a, b);
    else
        tile.sumLaneByLane(a, b, covered, schedule);
    return covered;
}

/// The `height` rows of c from r on. Without a schedule the sums are plain.
template <int height, class A, class B, class C>
OKTM_KERNEL void multiplyRows(const A& left, const B& right, const C& result, Index r, const ProductShape& shape,
                              const auto&... schedule) {
    using T = typename C::Element;
    // Two registers of b where they can be loaded whole; four dot products; or one register that has to be gathered.
    constexpr int widest = hasContiguousRows<B> ? 2 * registerLanes<T> : hasContiguousColumns<B> ? 4 : registerLanes<T>;
    auto a = left.from(r, 0);
    auto b = right.from(0, 0);
    auto c = result.from(r, 0);
    const Index depth = shape.depth;
    forEachRun<widest, hasContiguousRows<B> ? registerLanes<T> : 4>(
        shape.columns, [&]<int width>(Size<width>, Index column) {
            Tile<T, height, width> tile;
            tile.clear();
            const Index covered = (0 + ... + sumLanes(tile, a, b.from(0, column), depth, schedule));
            tile.addTerms(a, b.from(0, column), covered, depth, 1);
            storeRows(c.from(0, column), tile.rows);
        });
}

template <int tallest = blockHeight>
void multiplyTiles(const auto& a, const auto& b, const auto& c, const ProductShape& shape, const auto&... schedule) {
    forEachRun<tallest>(
        shape.rows, [&]<int height>(Size<height>, Index r) { multiplyRows<height>(a, b, c, r, shape, schedule...); });
}

/// Forgets which step of a view is the element size, for a factor that is read one element at a time.
template <class T, class RowStep, class ColumnStep>
MatrixView<T> withAnySteps(const MatrixView<T, RowStep, ColumnStep>& a) {
    return {a.first, a.rowStep, a.columnStep};
}

/// A band of rows that share their lanes, in the way that lets one factor or both be loaded by the register.
template <class A, class B>
void multiplyBand(const A& a, const B& b, const auto& c, const ProductShape& shape, const LaneSchedule& schedule) {
    if constexpr (hasContiguousRows<B>)
        multiplyTiles(withAnySteps(a), b, c, shape, schedule);
    else if constexpr (hasContiguousRows<A>)
        multiplyTiles(a, b, c, shape, schedule);
    else
        multiplyTiles(transposed(b), transposed(a), transposed(c), transposed(shape), schedule);
}

/// Whether the rows of a result, or else its columns, keep clear of one another.
template <class T>
bool hasDistinctElements(const MatrixView<T>& c, const ProductShape& shape) {
    return c.rowStep > (shape.columns - 1) * c.columnStep || c.columnStep > (shape.rows - 1) * c.rowStep;
}

} // namespace

template <class T, Use left, Use right>
OKTM_KERNEL void multiplyInLanes(const ContiguousFactor<T, left>& a, const ContiguousFactor<T, right>& b,
                                 const DenseMatrix<T>& c, const ProductShape& shape, const RowSchedules& schedules) {
    const auto band = [&](Index first, Index rows, const LaneSchedule& schedule) {
        multiplyBand(a.from(first, 0), b, c.from(first, 0), {rows, shape.columns, shape.depth}, schedule);
    };
    const Index leftover = shape.rows % blockHeight, inBlocks = shape.rows - leftover;
    if (inBlocks > 0)
        band(0, inBlocks, schedules.block);
    if (leftover == 3) {
        band(inBlocks, 3, schedules.three);
    } else if (leftover == 1) {
        band(inBlocks, 1, schedules.lone);
    } else if (leftover == 2 && schedules.twoAreAlike(shape.depth)) {
        band(inBlocks, 2, schedules.firstOfTwo);
    } else if (leftover == 2) {
        band(inBlocks, 1, schedules.firstOfTwo);
        band(inBlocks + 1, 1, schedules.secondOfTwo);
    }
}

template <class Source, class Destination>
OKTM_KERNEL void multiplyInOrder(const Source& a, const Source& b, const Destination& c, const ProductShape& shape) {
    // Of two results for one place the last in row-major order wins, which only tiles of one row ensure.
    if constexpr (!HasTable<Destination>)
        if (hasDistinctElements(c, shape))
            return multiplyTiles(a, b, c, shape);
    multiplyTiles<1>(a, b, c, shape);
}

// clang-format off
#define OKTM_INSTANTIATE_IN_LANES(T, left, right)                                                                      \
    template void multiplyInLanes<T, left, right>(const ContiguousFactor<T, left>&, const ContiguousFactor<T, right>&, \
                                                  const DenseMatrix<T>&, const ProductShape&, const RowSchedules&)
#define OKTM_INSTANTIATE_IN_ORDER(T, View)                                                                             \
    template void multiplyInOrder(const View<const T>&, const View<const T>&, const View<T>&, const ProductShape&)

OKTM_INSTANTIATE_IN_LANES(float,  Use::plain,      Use::plain);
OKTM_INSTANTIATE_IN_LANES(float,  Use::plain,      Use::transposed);
OKTM_INSTANTIATE_IN_LANES(float,  Use::transposed, Use::plain);
OKTM_INSTANTIATE_IN_LANES(float,  Use::transposed, Use::transposed);
OKTM_INSTANTIATE_IN_LANES(double, Use::plain,      Use::plain);
OKTM_INSTANTIATE_IN_LANES(double, Use::plain,      Use::transposed);
OKTM_INSTANTIATE_IN_LANES(double, Use::transposed, Use::plain);
OKTM_INSTANTIATE_IN_LANES(double, Use::transposed, Use::transposed);
OKTM_INSTANTIATE_IN_ORDER(float,  MatrixView);
OKTM_INSTANTIATE_IN_ORDER(float,  TableMatrixView);
OKTM_INSTANTIATE_IN_ORDER(double, MatrixView);
OKTM_INSTANTIATE_IN_ORDER(double, TableMatrixView);
// clang-format on

} // namespace oktm::matrix_product
