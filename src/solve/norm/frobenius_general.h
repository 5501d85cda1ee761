// The sums of squares of matrices of any shape.
#pragma once

#include "solve/norm/squares.h"

namespace oktm {

struct MatrixShape {
    Index width, height;
    bool denseRows; ///< each row begins one element stride after the last element of the row before
};

/// Calls step(x, length) for the matrix as one long vector if its rows are dense, and otherwise for each row.
void forEachStretch(const auto& a, MatrixShape shape, auto&& step) {
    const Index stretches = shape.denseRows ? 1 : shape.height;
    const Index length = shape.denseRows ? shape.width * shape.height : shape.width;
    for (Index r = 0; r < stretches; ++r)
        step(a.row(r), length);
}

/// Each stretch is a lane sum that starts from the total of those before it.
template <Lanes lanes, bool aligned, class View>
OKTM_KERNEL auto sumByStretches(const View a, MatrixShape shape) {
    typename View::Element total = 0;
    forEachStretch(a, shape,
                   [&](const auto& x, Index length) { total = addSquares<lanes, aligned>(total, x, length); });
    return total;
}

/// One 16-byte accumulator that all stretches share. Blocks of two registers go round its lanes; the first head(x)
/// elements of a stretch, and those that fill no block, go to lane 0.
template <class View>
auto sumInCarriedLanes(const View& a, MatrixShape shape, const auto& head) {
    using T = typename View::Element;
    constexpr int width = registerLanes<T> / 2;
    Row<T, width> lanes{};
    forEachStretch(a, shape, [&](const auto& x, Index length) {
        const auto term = [&](auto at) { return square(at(x)); };
        Index k = std::min<Index>(head(x), length);
        lanes.head[0] = addInOrder(lanes[0], term, 0, k);
        for (; k + 2 * width <= length; k += 2 * width)
            lanes = lanes + term(At<width>{k}) + term(At<width>{k + width});
        lanes.head[0] = addInOrder(lanes[0], term, k, length);
    });
    return lanes;
}

inline std::uintptr_t addressOf(const auto& x) { return reinterpret_cast<std::uintptr_t>(x.first); }

/// Contiguous floats in the standard layout. One long vector leads in to a 16-byte boundary; separate rows do not.
OKTM_KERNEL inline float contiguousSum(const DenseMatrix<const float> a, MatrixShape shape) {
    const auto head = [&](const auto& x) { return shape.denseRows ? -(addressOf(x) / sizeof(float)) % 4 : 0; };
    return foldByHalves(sumInCarriedLanes(a, shape, head));
}

/// Contiguous doubles in an array in the standard layout. Every stretch leads in.
OKTM_KERNEL inline double contiguousSum(const DenseMatrix<const double> a, MatrixShape shape) {
    return foldByHalves(sumInCarriedLanes(a, shape, [](const auto& x) { return addressOf(x) % 16 != 0; }));
}

/// One matrix of floats that are strided or not aligned to their size: no lead-in, and lanes fold in adjacent pairs.
template <class View>
float gatheredSum(const View& a, MatrixShape shape) {
    const auto lanes = sumInCarriedLanes(a, shape, [](const auto&) { return 0; });
    return sum<"(01)(23)">([&](int l) { return lanes[l]; });
}

/// Element pointers: the terms of the lane sum are the sums of adjacent pairs, and an odd element comes last.
template <Lanes lanes, class T>
T sumByPairs(const TableMatrixView<const T>& a, Index elements) {
    const TableVectorView<const T> evens{a.table, a.offset, 2}, odds{a.table + 1, a.offset, 2};
    const T pairs = laneSum<lanes>([&](auto at) { return square(at(evens)) + square(at(odds)); }, elements / 2);
    return elements % 2 == 0 ? pairs : pairs + square(evens(elements / 2));
}

// Narrow matrices of any height add row after row to a running sum, which is the term s of these groupings.

// clang-format off
inline constexpr SumTree separateRowGroupings[] = {"s012", "s0123", "s01234", "s012345"};
inline constexpr SumTree denseRowGroupings[]    = {"012s", "0123s", "4s0123", "5s01234"};
// clang-format on

/// Adds row r of matrices abreast, W wide, to their running sums.
template <int W, SumTree grouping, class Value>
Value addRow(const Value& total, const auto& matrices, Index r) {
    const auto x = loadVectors<W>(rowOfEach(matrices, r));
    return sum<grouping>([&](int k) { return k < W ? square(x[k]) : total; });
}

/// The rows in whole blocks go round `blockRows` partial sums, each row summed as `inBlock` from +0, and those fold by
/// halves. The other rows follow one by one. With `blockRows` 0 there are no blocks.
template <int W, SumTree grouping, int blockRows = 0, SumTree inBlock = grouping, class View, std::size_t width>
auto sumByRows(const std::array<View, width>& matrices, Index height) {
    using Value = Abreast<typename View::Element, width>;
    Value total{};
    Index r = 0;
    if constexpr (blockRows > 0) {
        if (height >= blockRows) {
            SmallVector<Value, blockRows> partial{};
            for (; r + blockRows <= height; r += blockRows)
                repeat(Size<blockRows>{},
                       [&](Index l) { partial[l] = partial[l] + addRow<W, inBlock>(Value{}, matrices, r + l); });
            constexpr SumTree byHalves = blockRows == 4 ? "(02)(13)" : "((04)(26))((15)(37))";
            total = sum<byHalves>([&](int l) { return partial[l]; });
        }
    }
    for (; r < height; ++r)
        total = addRow<W, grouping>(total, matrices, r);
    return total;
}

/// Three columns of doubles with general strides and object pointers: even and odd rows have a running sum each.
template <class View>
double sumByRowPairs(const std::array<View, 1>& matrix, MatrixShape shape) {
    constexpr SumTree sumLast = denseRowGroupings[0], sumFirst = separateRowGroupings[0];
    double even = 0, odd = 0;
    for (Index r = 0; r + 1 < shape.height; r += 2) {
        even = shape.denseRows ? addRow<3, sumLast>(even, matrix, r) : addRow<3, sumFirst>(even, matrix, r);
        odd = addRow<3, sumLast>(odd, matrix, r + 1);
    }
    return shape.height % 2 == 0 ? even + odd : addRow<3, sumFirst>(even + odd, matrix, shape.height - 1);
}

} // namespace oktm
