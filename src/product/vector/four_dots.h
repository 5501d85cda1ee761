// Four short dot products at once. The products are formed where the elements lie and then transposed, which takes
// half the shuffles of transposing both factors and none of the horizontal additions that would fix one grouping.
#pragma once

#include "arith/row.h"
#include "arith/sum.h"

namespace oktm {

/// The columns of four rows of up to four elements.
template <class T, int width>
Rows<T, width, 4> columnsOf(const Rows<T, 4, width>& rows) {
    const auto r0 = rows[0].head, r1 = rows[1].head, r2 = rows[2].head, r3 = rows[3].head;
    Rows<T, 4> columns;
    if constexpr (width == 1) {
        columns[0].head = simd::Register<T, 4>{r0, r1, r2, r3};
    } else if constexpr (std::is_same_v<T, float>) {
        const __m128 left01 = _mm_movelh_ps(r0, r1), right01 = _mm_movehl_ps(r1, r0);
        const __m128 left23 = _mm_movelh_ps(r2, r3), right23 = _mm_movehl_ps(r3, r2);
        columns[0].head = _mm_shuffle_ps(left01, left23, _MM_SHUFFLE(2, 0, 2, 0));
        columns[1].head = _mm_shuffle_ps(left01, left23, _MM_SHUFFLE(3, 1, 3, 1));
        columns[2].head = _mm_shuffle_ps(right01, right23, _MM_SHUFFLE(2, 0, 2, 0));
        columns[3].head = _mm_shuffle_ps(right01, right23, _MM_SHUFFLE(3, 1, 3, 1));
    } else if constexpr (width == 2) {
        const __m256d even = simd::join(r0, r2), odd = simd::join(r1, r3);
        columns[0].head = _mm256_unpacklo_pd(even, odd);
        columns[1].head = _mm256_unpackhi_pd(even, odd);
    } else {
        const __m256d left02 = _mm256_permute2f128_pd(r0, r2, 0x20), right02 = _mm256_permute2f128_pd(r0, r2, 0x31);
        const __m256d left13 = _mm256_permute2f128_pd(r1, r3, 0x20), right13 = _mm256_permute2f128_pd(r1, r3, 0x31);
        columns[0].head = _mm256_unpacklo_pd(left02, left13);
        columns[1].head = _mm256_unpackhi_pd(left02, left13);
        columns[2].head = _mm256_unpacklo_pd(right02, right13);
        columns[3].head = _mm256_unpackhi_pd(right02, right13);
    }
    Rows<T, width, 4> wanted;
    repeat(Size<width>{}, [&](Index k) { wanted[k] = columns[k]; });
    return wanted;
}

/// a(j)·b(j) for j = 0 … 3, where a(j) and b(j) are contiguous views of N elements.
template <int N, SumTree tree>
auto fourDots(const auto& a, const auto& b) {
    using T = typename decltype(a(0))::Element;
    Rows<T, N, 4> terms;
    const auto multiply = [&]<int width>(Size<width> size, Index first) {
        Rows<T, 4, width> products;
        repeat(Size<4>{}, [&](Index j) { products[j] = loadRow<width>(a(j), first) * loadRow<width>(b(j), first); });
        const auto columns = columnsOf<T, width>(products);
        repeat(size, [&](Index k) { terms[first + k] = columns[k]; });
    };
    constexpr int leading = N < 4 ? 2 : 4;
    multiply(Size<leading>{}, 0);
    if constexpr (N > leading)
        multiply(Size<N - leading>{}, leading);
    return sum<tree>([&](int k) { return terms[k]; });
}

} // namespace oktm
