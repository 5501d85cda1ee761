// Several short dot products at once. The products are formed where the elements lie and then transposed, which takes
// half the shuffles of transposing both factors and none of the horizontal additions that would fix one grouping.
#pragma once

#include "arith/row.h"
#include "arith/sum.h"

namespace oktm::vector_product {

/// Elements k and k + 1 of two rows, side by side; k is 0 or 2.
inline __m128 pairsAt(int k, __m128 a, __m128 b) { return k == 0 ? _mm_movelh_ps(a, b) : _mm_movehl_ps(b, a); }
inline __m256d pairsAt(int, __m128d a, __m128d b) { return simd::join(a, b); }
inline __m256d pairsAt(int k, __m256d a, __m256d b) {
    return k == 0 ? _mm256_permute2f128_pd(a, b, 0x20) : _mm256_permute2f128_pd(a, b, 0x31);
}

/// Column k of one, two or four rows of one, two or four elements. The compiler shares what columns have in common.
template <class T, int width, std::size_t height>
Row<T, height> columnOf(const std::array<Row<T, width>, height>& rows, int k) {
    const bool isOdd = k % 2 == 1;
    if constexpr (width == 1 || height == 1) {
        return Row<T, height>::of([&](int r) { return rows[r][k]; });
    } else if constexpr (std::is_same_v<T, double> && height == 2) {
        const auto pair = [&](int r) { return __m128d{rows[r][k - isOdd], rows[r][k - isOdd + 1]}; };
        return {isOdd ? _mm_unpackhi_pd(pair(0), pair(1)) : _mm_unpacklo_pd(pair(0), pair(1)), {}};
    } else {
        const auto pairs = [&](int r, int s) {
            return pairsAt(k - isOdd, rows[r % height].head, rows[s % height].head);
        };
        if constexpr (std::is_same_v<T, double>)
            return {isOdd ? _mm256_unpackhi_pd(pairs(0, 2), pairs(1, 3)) : _mm256_unpacklo_pd(pairs(0, 2), pairs(1, 3)),
                    {}};
        else
            return {isOdd ? _mm_shuffle_ps(pairs(0, 1), pairs(2, 3), _MM_SHUFFLE(3, 1, 3, 1))
                          : _mm_shuffle_ps(pairs(0, 1), pairs(2, 3), _MM_SHUFFLE(2, 0, 2, 0)),
                    {}};
    }
}

/// The row of a(j)·b(j) for j below `count`, where a(j) and b(j) are contiguous views of N elements.
template <int count, int N, SumTree tree>
auto shortDots(const auto& a, const auto& b) {
    const auto multiply = [&]<int width>(Size<width>, Index first) {
        Rows<typename decltype(a(0))::Element, count, width> products;
        repeat(Size<count>{},
               [&](Index j) { products[j] = loadRow<width>(a(j), first) * loadRow<width>(b(j), first); });
        return products;
    };
    constexpr int split = N < 4 ? 2 : 4;
    const auto left = multiply(Size<split>{}, 0);
    if constexpr (N == split) {
        return sum<tree>([&](int k) { return columnOf(left, k); });
    } else {
        const auto right = multiply(Size<N - split>{}, split);
        return sum<tree>([&](int k) { return k < split ? columnOf(left, k) : columnOf(right, k - split); });
    }
}

} // namespace oktm::vector_product
