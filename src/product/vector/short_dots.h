// Several short dot products at once. The products are formed where the elements lie and then transposed, which takes
// half the shuffles of transposing both factors and none of the horizontal additions that would fix one grouping.
#pragma once

#include "arith/abreast.h"
#include "arith/sum.h"

namespace oktm::vector_product {

/// Elements k and k + 1 of two rows, side by side; k is 0 or 2.
inline __m128 pairsAt(int k, __m128 a, __m128 b) { return k == 0 ? _mm_movelh_ps(a, b) : _mm_movehl_ps(b, a); }
inline __m256d pairsAt(int, __m128d a, __m128d b) { return simd::join(a, b); }
inline __m256d pairsAt(int k, __m256d a, __m256d b) {
    return k == 0 ? _mm256_permute2f128_pd(a, b, 0x20) : _mm256_permute2f128_pd(a, b, 0x31);
}

/// Two neighbouring columns of up to four rows, halfway through their transposition.
template <class T, int height>
struct ColumnPair {
    simd::Register<T, 4> u, v;

    /// Columns k and k + 1.
    static ColumnPair of(const auto& rows, int k) {
        const auto pairs = [&](int r, int s) {
            return pairsAt(k, rows[simd::elementInLane<T, height>(r)].head,
                           rows[simd::elementInLane<T, height>(s)].head);
        };
        if constexpr (std::is_same_v<T, double>)
            return {pairs(0, 2), pairs(1, 3)};
        else
            return {pairs(0, 1), pairs(2, 3)};
    }

    Row<T, height> column(int k) const {
        if constexpr (std::is_same_v<T, double>)
            return {k == 1 ? _mm256_unpackhi_pd(u, v) : _mm256_unpacklo_pd(u, v), {}};
        else
            return {k == 1 ? _mm_shuffle_ps(u, v, _MM_SHUFFLE(3, 1, 3, 1))
                           : _mm_shuffle_ps(u, v, _MM_SHUFFLE(2, 0, 2, 0)),
                    {}};
    }

    ColumnPair operator+(const ColumnPair& other) const { return {u + other.u, v + other.v}; }
};

/// Column k of up to four rows of one, two or four elements. The compiler shares what columns have in common.
template <class T, int width, std::size_t height>
Row<T, height> columnOf(const std::array<Row<T, width>, height>& rows, int k) {
    const bool isOdd = k % 2 == 1;
    if constexpr (width == 1 || height == 1) {
        return Row<T, height>::of([&](int r) { return rows[r][k]; });
    } else if constexpr (std::is_same_v<T, double> && height == 2) {
        const auto pair = [&](int r) { return __m128d{rows[r][k - isOdd], rows[r][k - isOdd + 1]}; };
        return {isOdd ? _mm_unpackhi_pd(pair(0), pair(1)) : _mm_unpacklo_pd(pair(0), pair(1)), {}};
    } else {
        return ColumnPair<T, height>::of(rows, k - isOdd).column(k % 2);
    }
}

/// Whether a grouping is (evens)(odds) with both halves alike, as (024)(135) is. Its terms can be added two columns at
/// a time, and only the last pair needs to be taken apart.
constexpr bool addsColumnsInPairs(SumTree tree) {
    const int half = tree.lastItem(tree.length);
    bool alike = 2 * half == tree.length;
    for (int c = 0; alike && c < half; ++c) {
        const char left = tree.text[c], right = tree.text[half + c];
        alike = left == '(' || left == ')' ? right == left : SumTree::term(left) % 2 == 0 && right == left + 1;
    }
    return alike;
}

inline constexpr SumTree adjacentPairs = "(01)(23)";

/// Whether a grouping begins with (01)(23) as a sum of its own, as (01)(23)4 and (01)(23)(45) do, and (01)(23)45 does
/// not.
constexpr bool beginsWithAdjacentPairs(SumTree tree) {
    constexpr int length = adjacentPairs.length;
    bool begins = tree.length == length || (tree.length > length && tree.lastItem(tree.length) == length);
    for (int c = 0; begins && c < length; ++c)
        begins = tree.text[c] == adjacentPairs.text[c];
    return begins;
}

/// (p(0) + p(1)) + (p(2) + p(3)) for each of four rows of four double products. Neighbours are added while the rows
/// are still half transposed, which takes six shuffles where four columns would take eight.
inline Row<double, 4> adjacentPairSums(const std::array<Row<double, 4>, 4>& products) {
    const auto pairsOf = [&](int r) {
        const __m256d a = products[r].head, b = products[r + 1].head;
        return _mm256_add_pd(_mm256_unpacklo_pd(a, b), _mm256_unpackhi_pd(a, b));
    };
    const __m256d upper = pairsOf(0), lower = pairsOf(2);
    const __m256d first = _mm256_insertf128_pd(upper, _mm256_castpd256_pd128(lower), 1);
    const __m256d second = _mm256_permute2f128_pd(upper, lower, 0x31);
    return {_mm256_add_pd(first, second), {}};
}

/// The row of a(j)·b(j) for j below `count`, where a(j) and b(j) are contiguous views of N elements.
template <int count, int N, SumTree tree>
auto shortDots(const auto& a, const auto& b) {
    const auto multiply = [&]<int width>(Size<width>, Index first) {
        return arrayOf<count>([&](Index j) { return loadRow<width>(a(j), first) * loadRow<width>(b(j), first); });
    };
    // The products of the first elements and of the last. At lengths 2 and 4 the first are all, and `right` is unused.
    constexpr int split = N < 4 ? 2 : 4, rest = N > split ? N - split : split;
    const auto left = multiply(Size<split>{}, 0);
    const auto right = multiply(Size<rest>{}, N - rest);
    using Element = typename decltype(a(0))::Element;
    if constexpr (std::is_same_v<Element, double> && count == 4 && split == 4 && beginsWithAdjacentPairs(tree)) {
        const auto pairSums = adjacentPairSums(left);
        if constexpr (tree.length == adjacentPairs.length)
            return pairSums;
        else
            return pairSums + sum<tree, adjacentPairs.length>([&](int k) { return columnOf(right, k - split); });
    } else if constexpr (addsColumnsInPairs(tree) && count > 1) {
        using Pair = ColumnPair<Element, count>;
        const Pair halves =
            sum<tree, 0, tree.length / 2>([&](int k) { return k < split ? Pair::of(left, k) : Pair::of(right, 0); });
        return halves.column(0) + halves.column(1);
    } else {
        return sum<tree>([&](int k) { return k < split ? columnOf(left, k) : columnOf(right, k - split); });
    }
}

} // namespace oktm::vector_product
