// A product is formed tile by tile. A tile is up to four rows of the result by up to two registers of its columns.
// Its elements advance together, so a load from a serves a whole row of the tile and a load from b a whole column.
#include "product/matrix/general.h"

#include "frame/entry.h"

namespace oktm {
namespace {

constexpr int blockHeight = 4;

template <class T, int height, int width>
struct Tile {
    Rows<T, height, width> rows;

    /// Adds the terms k = begin, begin + step, … below `end`, in that order.
    void addTerms(const auto& a, const auto& b, Index begin, Index end, Index step) {
        for (Index k = begin; k < end; k += step) {
            const auto factors = loadRow<width>(b.row(k));
            repeat(Size<height>{}, [&](Index r) { rows[r] = rows[r] + a(r, k) * factors; });
        }
    }

    void add(const Tile& other) {
        repeat(Size<height>{}, [&](Index r) { rows[r] = rows[r] + other.rows[r]; });
    }

    void assign(const Tile& other) {
        repeat(Size<height>{}, [&](Index r) { rows[r] = other.rows[r]; });
    }

    void clear() {
        repeat(Size<height>{}, [&](Index r) { rows[r] = Row<T, width>::filled(0); });
    }

    /// Becomes the lane sum of the terms below `end`. Finished subtrees wait on a stack, and after lane l as many
    /// pairs of them are complete as l has trailing one bits.
    void sumLanes(const auto& a, const auto& b, Index end, const LaneSchedule& schedule) {
        Tile waiting[std::bit_width(unsigned{LaneSchedule::maxLanes})];
        Tile* top = waiting;
        for (int l = 0; l < schedule.lanes; ++l) {
            clear();
            addTerms(a, b, schedule.firstTerms[l], end, schedule.lanes);
            for (int bits = l; bits % 2 != 0; bits /= 2)
                add(*--top);
            top++->assign(*this);
        }
    }
};

/// Splits 0 … length − 1 into runs of `size`, and what is left into a few shorter ones: calls run(Size, first).
template <int size>
void forEachRun(Index length, const auto& run, Index first = 0) {
    for (; length - first >= size; first += size)
        run(Size<size>{}, first);
    if constexpr (size > 1)
        if (first < length)
            forEachRun<(size > 4 ? size / 2 : size - 1)>(length, run, first);
}

/// The first `height` rows of c. Without a schedule the sums are plain.
template <int height, class A, class B, class C>
OKTM_KERNEL void multiplyRows(const A& left, const B& right, const C& result, Index firstRow, const ProductShape& shape,
                              const auto&... schedule) {
    using T = typename C::Element;
    // Where the rows of b are gathered element by element, that is the bottleneck and a wider tile gains nothing.
    constexpr int widest = (decltype(right.row(0))::isContiguous ? 2 : 1) * registerLanes<T>;
    const A a = left.from(firstRow, 0);
    const B b = right;
    const C c = result.from(firstRow, 0);
    const Index depth = shape.depth;
    forEachRun<widest>(shape.columns, [&]<int width>(Size<width>, Index column) {
        Tile<T, height, width> tile;
        tile.clear();
        const Index inLanes = (0 + ... + (depth & -schedule.step));
        if (inLanes > 0)
            (tile.sumLanes(a, b.from(0, column), inLanes, schedule), ...);
        tile.addTerms(a, b.from(0, column), inLanes, depth, 1);
        storeRows(c.from(0, column), tile.rows);
    });
}

} // namespace

template <class T, class RowStep, class ColumnStep>
void multiplyInLanes(const MatrixView<const T>& a, const MatrixView<const T, RowStep, ColumnStep>& b,
                     const DenseMatrix<T>& c, const ProductShape& shape, const RowSchedules& schedules) {
    Index r = 0;
    for (; shape.rows - r >= blockHeight; r += blockHeight)
        multiplyRows<blockHeight>(a, b, c, r, shape, schedules.block);
    switch (shape.rows - r) {
    case 3: return multiplyRows<3>(a, b, c, r, shape, schedules.three);
    case 1: return multiplyRows<1>(a, b, c, r, shape, schedules.lone);
    case 2:
        if (schedules.firstOfTwo.lanes == schedules.secondOfTwo.lanes || shape.depth < schedules.firstOfTwo.step)
            return multiplyRows<2>(a, b, c, r, shape, schedules.firstOfTwo);
        multiplyRows<1>(a, b, c, r, shape, schedules.firstOfTwo);
        multiplyRows<1>(a, b, c, r + 1, shape, schedules.secondOfTwo);
    }
}

template <class Source, class Destination>
void multiplyInOrder(const Source& a, const Source& b, const Destination& c, const ProductShape& shape) {
    // Entries of a table may name the same element. The last in row-major order wins, so tables go row by row.
    constexpr int tallest = HasTable<Destination> ? 1 : blockHeight;
    forEachRun<tallest>(shape.rows,
                        [&]<int height>(Size<height>, Index r) { multiplyRows<height>(a, b, c, r, shape); });
}

// clang-format off
template void multiplyInLanes(const MatrixView<const float>&,  const DenseMatrix<const float>&,                   const DenseMatrix<float>&,  const ProductShape&, const RowSchedules&);
template void multiplyInLanes(const MatrixView<const double>&, const DenseMatrix<const double>&,                  const DenseMatrix<double>&, const ProductShape&, const RowSchedules&);
template void multiplyInLanes(const MatrixView<const float>&,  const MatrixView<const float, Adjacent<float>>&,   const DenseMatrix<float>&,  const ProductShape&, const RowSchedules&);
template void multiplyInLanes(const MatrixView<const double>&, const MatrixView<const double, Adjacent<double>>&, const DenseMatrix<double>&, const ProductShape&, const RowSchedules&);
template void multiplyInOrder(const MatrixView<const float>&,       const MatrixView<const float>&,       const MatrixView<float>&,       const ProductShape&);
template void multiplyInOrder(const MatrixView<const double>&,      const MatrixView<const double>&,      const MatrixView<double>&,      const ProductShape&);
template void multiplyInOrder(const TableMatrixView<const float>&,  const TableMatrixView<const float>&,  const TableMatrixView<float>&,  const ProductShape&);
template void multiplyInOrder(const TableMatrixView<const double>&, const TableMatrixView<const double>&, const TableMatrixView<double>&, const ProductShape&);
// clang-format on

} // namespace oktm
