// The sums of squares of small square matrices, for one matrix or several abreast. They differ only in their grouping.
#pragma once

#include "solve/norm/squares.h"

#include <tuple>

namespace oktm {

/// A matrix without gaps, all of whose offsets are constants.
template <class T, int N>
using PackedMatrix = MatrixView<const T, Size<N * sizeof(T)>, Adjacent<T>>;

/// The matrices of a group, of order N.
template <int N, class View, std::size_t width>
struct SquaredGroup {
    static constexpr int order = N;
    using T = typename View::Element;
    using Value = Abreast<T, width>;

    std::array<View, width> matrices;

    /// The squares, numbered row after row, in one grouping.
    template <SumTree grouping>
    Value all() const {
        if constexpr (std::is_same_v<View, PackedMatrix<T, N>>) {
            return sum<grouping>([&](int k) {
                const int first = pieceHolding(k, N * N);
                return sumPieces<"0">([&](const View& a, int) { return a.address(0, first); })[k - first];
            });
        } else {
            const auto a = loadMatrices<N>(matrices);
            return sum<grouping>([&](int k) { return square(a[k / N][k % N]); });
        }
    }

    template <SumTree down>
    Value column(int c) const {
        if constexpr (width == 1 || N == 3) {
            const auto a = loadMatrices<N>(matrices);
            return sum<down>([&](int r) { return square(a[r][c]); });
        } else {
            const int first = pieceHolding(c, N);
            return sumPieces<down>([&](const View& a, int r) { return a.address(r, first); })[c - first];
        }
    }

    /// Each column in the grouping `down`, and the columns in the grouping `across`.
    template <SumTree down, SumTree across>
    Value byColumns() const {
        return sum<across>([&](int c) { return column<down>(c); });
    }

    /// Of doubles: the even columns, row after row, in one grouping, plus the odd columns in the same.
    template <SumTree grouping>
    Value byParity() const {
        const auto halves = sumPieces<grouping>([](const View& a, int k) { return a.address(2 * k / N, 2 * k % N); });
        return halves[0] + halves[1];
    }

    static constexpr int pieceSize = registerLanes<T> / 2;

    /// Where the piece with element k of a run begins. The last piece overlaps its neighbour, to end with the run.
    static int pieceHolding(int k, int length) { return std::min(k - k % pieceSize, length - pieceSize); }

    /// Sums the squares of the 16-byte pieces at address(matrix, k), element by element. Adding first, two matrices to
    /// a register, and only then sorting the sums into lanes saves nearly all the shuffles.
    template <SumTree grouping>
    SmallVector<Value, pieceSize> sumPieces(const auto& address) const {
        if constexpr (width == 1) {
            const auto sums =
                sum<grouping>([&](int k) { return square(Row<T, pieceSize>::load(address(matrices[0], k))); });
            return arrayOf<pieceSize>([&](Index j) { return sums[j]; });
        } else {
            auto sums = arrayOf<pieceSize>([&](Index l) {
                return sum<grouping>([&](int k) {
                    const auto piece = [&](Index object) {
                        return simd::load<pieceSize>(address(matrices[object], k));
                    };
                    return square(Value{simd::join(piece(l), piece(l + pieceSize)), {}});
                });
            });
            std::apply([](auto&... rows) { simd::transposeHalves(rows.head...); }, sums);
            return sums;
        }
    }
};

template <int N, class View, std::size_t width>
SquaredGroup<N, View, width> squaresOf(const std::array<View, width>& matrices) {
    return {matrices};
}

/// One contiguous single-precision matrix, alone or among the last of an array.
template <class Q>
auto contiguousFloatSum(const Q& q) {
    if constexpr (Q::order == 2)
        return q.template all<"(23)(01)">();
    else if constexpr (Q::order == 3)
        return q.template byColumns<"012", "012">();
    else if constexpr (Q::order == 4)
        return q.template byColumns<"(01)(23)", "(02)(13)">();
    else
        return q.template byColumns<"(01)(23)4", "(02)(13)4">();
}

/// One single-precision matrix with general strides.
template <class Q>
auto stridedFloatSum(const Q& q) {
    if constexpr (Q::order == 4)
        return q.template byColumns<"0123", "(01)(23)">();
    else if constexpr (Q::order == 5)
        return q.template all<"((054afeko)(169bgjl))((27chm)(38din))">();
    else
        return contiguousFloatSum(q);
}

/// Single-precision matrices of orders 3 and 4 in whole runs of four.
template <class Q>
auto floatRunSum(const Q& q) {
    if constexpr (Q::order == 3)
        return q.template all<"((018)(23))((45)(67))">();
    else
        return q.template byColumns<"(01)(23)", "(01)(23)">();
}

/// Single-precision arrays of order 6, by whether all their rows start at multiples of 16 bytes.
template <bool rowsAligned>
auto floatOrder6Sum(const auto& q) {
    const auto even = [&](int c) { return q.template column<"024">(c); };
    const auto odd = [&](int c) { return q.template column<"135">(c); };
    if constexpr (rowsAligned) {
        return q.template byColumns<"(01)(23)(45)", "(02)(13)">() + ((even(4) + odd(4)) + (even(5) + odd(5)));
    } else {
        const auto g = [&](int c) { return q.template column<"(015)(234)">(c); };
        return ((g(0) + even(4)) + (g(2) + odd(4))) + ((g(1) + even(5)) + (g(3) + odd(5)));
    }
}

/// Contiguous double-precision arrays. At order 3 this is for whole pairs of objects.
template <class Q>
auto doubleArraySum(const Q& q) {
    if constexpr (Q::order == 3)
        return q.template all<"((018)(25))((34)(67))">();
    else if constexpr (Q::order == 4)
        return q.template byParity<"((01)(23))((45)(67))">();
    else if constexpr (Q::order == 5)
        return q.template byColumns<"(01)(23)4", "(01)(23)4">();
    else
        return q.template byParity<"(((01)(23))(gh)((45)(67))) (((89)(ab))((cd)(ef)))">();
}

/// The object of order 3 that the pairs leave over.
double unpairedDoubleSum(const auto& q) { return q.template byColumns<"012", "021">(); }

/// Order 3 in arrays with general strides or object pointers.
auto stridedOrder3Sum(const auto& q) { return q.template all<"012 435 867">(); }

} // namespace oktm
