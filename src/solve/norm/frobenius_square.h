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
    static constexpr int lanes = registerLanes<T>, pieceSize = lanes / 2;
    static constexpr bool isPacked = std::is_same_v<View, PackedMatrix<T, N>>;

    std::array<View, width> matrices;

    /// The squares, numbered row after row, in one grouping.
    template <SumTree grouping>
    Value all() const {
        if constexpr (isPacked) {
            return sum<grouping>([&](int k) {
                const int first = pieceHolding(k, N * N);
                return sumPieces<"0">([&](const View& a, int) { return a.address(0, first); })[k - first];
            });
        } else {
            const auto a = loadMatrices<N>(matrices);
            return sum<grouping>([&](int k) { return square(a[k / N][k % N]); });
        }
    }

    /// Each column in the grouping `down`, and the columns in the grouping `across`.
    template <SumTree down, SumTree across>
    Value byColumns() const {
        if constexpr (width == 1 || N == 3) {
            const auto a = loadMatrices<N>(matrices);
            return sum<across>([&](int c) { return sum<down>([&](int r) { return square(a[r][c]); }); });
        } else if constexpr (N == pieceSize) {
            const auto columns = sumPieces<down>([](const View& a, int r) { return a.address(r, 0); });
            return sum<across>([&](int c) { return columns[c]; });
        } else {
            const auto columns = sumRows([](const auto& row) { return sum<down>(row); });
            const auto lastColumns = sumPieces<down>([](const View& a, int r) { return a.address(r, N - pieceSize); });
            return sum<across>([&](int c) { return c < lanes ? columns[c] : lastColumns[c - (N - pieceSize)]; });
        }
    }

    /// Of doubles: the even columns, row after row, in one grouping, plus the odd columns in the same.
    template <SumTree grouping>
    Value byParity() const {
        const auto halves = sumPieces<grouping>([](const View& a, int k) { return a.address(2 * k / N, 2 * k % N); });
        return halves[0] + halves[1];
    }

    /// The lanes of add(row) for each matrix, where row(r) is a whole register of the squares that begin row r.
    /// Loads are what limits orders 5 and 6, and this takes the fewest.
    SmallVector<Value, lanes> sumRows(const auto& add) const {
        const auto sums = arrayOf<width>(
            [&](Index l) { return add([&](int r) { return square(leadingElements(matrices[l], r)); }); });
        if constexpr (width == 1) {
            return arrayOf<lanes>([&](Index j) { return sums[0][j]; });
        } else {
            const auto halves = [&](auto half) {
                return sorted(arrayOf<pieceSize>([&](Index l) {
                    return Value{simd::join(half(sums[l].head), half(sums[l + pieceSize].head)), {}};
                }));
            };
            const auto low = halves([](auto x) { return simd::lowHalf(x); });
            const auto high = halves([](auto x) { return simd::highHalf(x); });
            return arrayOf<lanes>([&](Index j) { return j < pieceSize ? low[j] : high[j - pieceSize]; });
        }
    }

    /// A row that is shorter than a register runs on into the next one if there is no gap.
    static Row<T, lanes> leadingElements(const View& a, int r) {
        if (isPacked && r < N - 1)
            return Row<T, lanes>::load(a.address(r, 0));
        return {simd::load<std::min(N, lanes)>(a.address(r, 0)), {}};
    }

    /// From the pieces of matrices l and l + pieceSize in register l, to element j of all pieces in register j.
    static SmallVector<Value, pieceSize> sorted(SmallVector<Value, pieceSize> pieces) {
        std::apply([](auto&... rows) { simd::transposeHalves(rows.head...); }, pieces);
        return pieces;
    }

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
            return sorted(arrayOf<pieceSize>([&](Index l) {
                return sum<grouping>([&](int k) {
                    const auto piece = [&](Index object) {
                        return simd::load<pieceSize>(address(matrices[object], k));
                    };
                    return square(Value{simd::join(piece(l), piece(l + pieceSize)), {}});
                });
            }));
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

/// Single-precision arrays of order 6, by whether all their rows start at multiples of 16 bytes. Sums 0 to 3 are those
/// columns. Columns 4 and 5 add their even and their odd rows apart, and make either two sums or four.
template <bool rowsAligned>
auto floatOrder6Sum(const auto& q) {
    const auto sums = q.sumRows([](const auto& row) -> Row<float, 8> {
        constexpr int highHalf = 0xF0;
        const __m256 even = sum<"024">(row).head, odd = sum<"135">(row).head;
        if constexpr (rowsAligned) {
            return {_mm256_blend_ps(sum<"(01)(23)(45)">(row).head, even + odd, highHalf), {}};
        } else {
            const __m256 evenThenOdd = _mm256_shuffle_ps(even, odd, _MM_SHUFFLE(1, 0, 1, 0));
            return {_mm256_blend_ps(sum<"(015)(234)">(row).head, evenThenOdd, highHalf), {}};
        }
    });
    constexpr SumTree across = rowsAligned ? "(02)(13)(45)" : "((04)(26))((15)(37))";
    return sum<across>([&](int k) { return sums[k]; });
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
