// The map of one object: d(r, c) = operation(a(r, c), b(r, c)). A vector is a matrix of one row.
//
// Every path gives the same bits. Paths differ in the order of their reads and writes, which shows where the
// destination overlaps a source: sizes 3 to 6 follow a Sweep, and all others go element by element, row after row.
#pragma once

#include "elementwise/run.h"

namespace oktm {

/// The view of a constant as a matrix of any size.
template <class T>
struct Filled {
    T value;

    T operator()(Index, Index) const { return value; }
    Filled from(Index, Index) const { return *this; }
    friend Filled transposed(const Filled& a) { return a; }
};

template <int height, int width, class T>
Rows<T, height, width> loadRows(const Filled<T>& a) {
    Rows<T, height, width> rows;
    repeat(Size<height>{}, [&](Index r) { rows[r] = Row<T, width>::filled(a.value); });
    return rows;
}

/// The order in which an object of size 3 to 6 is mapped: block after block, each read in full before it is written.
struct Sweep {
    static constexpr int all = 6;

    int rows, columns;          ///< of a block
    bool downColumns = false;   ///< the sweep is over the transpose of the result
    bool rereadsSingle = false; ///< the single operand of an array form is read for each object, not once for a slice

    bool operator==(const Sweep&) const = default;
};

// clang-format off
inline constexpr Sweep byElement        {1,          1};
inline constexpr Sweep byPair           {1,          2};
inline constexpr Sweep byRow            {1,          Sweep::all};
inline constexpr Sweep byColumn         {1,          Sweep::all, true};
inline constexpr Sweep byTwoRows        {2,          Sweep::all};
inline constexpr Sweep atOnce           {Sweep::all, Sweep::all};
inline constexpr Sweep atOnceDownColumns{Sweep::all, Sweep::all, true};
// clang-format on

constexpr Sweep rereadingSingle(Sweep sweep) {
    sweep.rereadsSingle = true;
    return sweep;
}

/// Reads the top left height × width elements of both sources, then writes those of the destination row after row.
template <int height, int width, class Destination>
void mapBlock(auto operation, const auto& a, const auto& b, const Destination& d) {
    using T = typename Destination::Element;
    if constexpr (hasContiguousRows<Destination> && width > 1) {
        const auto x = loadRows<height, width>(a), y = loadRows<height, width>(b);
        OKTM_UNROLL
        for (int r = 0; r < height; ++r)
            storeRow(d.row(r), Row<T, width>::map(operation, x[r], y[r]));
    } else {
        // Gathering lone elements into registers would cost more shuffles than it saves operations.
        T results[height * width];
        OKTM_UNROLL
        for (int k = 0; k < height * width; ++k)
            results[k] = operation(a(k / width, k % width), b(k / width, k % width));
        OKTM_UNROLL
        for (int k = 0; k < height * width; ++k)
            d(k / width, k % width) = results[k];
    }
}

template <Sweep sweep, int height, int width>
void mapFixed(auto operation, const auto& a, const auto& b, const auto& d) {
    if constexpr (sweep.downColumns) {
        mapFixed<Sweep{sweep.rows, sweep.columns}, width, height>(operation, transposed(a), transposed(b),
                                                                  transposed(d));
    } else {
        constexpr int rows = std::min(sweep.rows, height), columns = std::min(sweep.columns, width);
        constexpr int bottom = height / rows * rows, right = width / columns * columns;
        OKTM_UNROLL
        for (int r = 0; r < bottom; r += rows) {
            OKTM_UNROLL
            for (int c = 0; c < right; c += columns)
                mapBlock<rows, columns>(operation, a.from(r, c), b.from(r, c), d.from(r, c));
            if constexpr (right < width)
                mapBlock<rows, width - right>(operation, a.from(r, right), b.from(r, right), d.from(r, right));
        }
        if constexpr (bottom < height)
            mapFixed<sweep, height - bottom, width>(operation, a.from(bottom, 0), b.from(bottom, 0), d.from(bottom, 0));
    }
}

/// Moves a strided view on by one column. Left in the know, the optimiser would work out the offsets of all elements
/// ahead of the objects, and fetch each from the stack: five loads for an element instead of two.
template <class View>
void stepRight(View& a) {
    a = a.from(0, 1);
    if constexpr (requires { a.first; })
        asm("" : "+r"(a.first));
}

/// A strided square, element by element and row after row.
template <int order>
void mapStridedSquare(auto operation, const auto& a, const auto& b, const auto& d) {
    repeat(Size<order>{}, [&](Index r) {
        auto x = a.from(r, 0);
        auto y = b.from(r, 0);
        auto z = d.from(r, 0);
        repeat(Size<order>{}, [&](Index) {
            z(0, 0) = operation(x(0, 0), y(0, 0));
            stepRight(x);
            stepRight(y);
            stepRight(z);
        });
    });
}

void mapElements(auto operation, const auto& a, const auto& b, const auto& d, Index height, Index width) {
    for (Index r = 0; r < height; ++r)
        forEachInPairs(0, width, [&](Index c) { d(r, c) = operation(a(r, c), b(r, c)); });
}

// clang-format off
template <class T> MemoryStream<T>   streamOfRow(const DenseMatrix<const T>& a, Index r) { return {a.address(r, 0)}; }
template <class T> ConstantStream<T> streamOfRow(const Filled<T>& a, Index)              { return {a.value}; }

template <class T> bool rowsAbut(const DenseMatrix<T>& a, Index width) { return a.rowStep == width * Adjacent<T>{}; }
template <class T> bool rowsAbut(const Filled<T>&, Index)              { return true; }

template <class View> concept HasStreamableRows = requires(View a) { streamOfRow(a, 0); };
// clang-format on

/// As mapElements, with each row as a run, or the whole matrix if no operand leaves room between its rows.
OKTM_KERNEL void mapRows(auto operation, auto a, auto b, auto d, Index height, Index width) {
    if (rowsAbut(a, width) && rowsAbut(b, width) && rowsAbut(d, width)) {
        width *= height;
        height = 1;
    }
    for (Index r = 0; r < height; ++r)
        mapRun(operation, streamOfRow(a, r), streamOfRow(b, r), d.address(r, 0), width);
}

} // namespace oktm
