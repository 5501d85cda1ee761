// The transpose of a small matrix whose rows lie back to back, into rows that do too: a fixed permutation of W × H
// adjacent elements.
//
// Whole 16-byte chunks come in and go out, and shuffles do the rest. Row by row the job takes up to twice as many loads
// and stores, and 32-byte stores lose more on the cache lines that they straddle than they save.
#pragma once

#include "arith/row.h"

#include <algorithm>
#include <utility>

namespace oktm {

/// `width` and `height` are those of the source.
template <class T, int width, int height = width>
class PackedTranspose {
public:
    static void copy(const T* src, T* dst) {
        if constexpr (std::is_same_v<T, float> && width == 4 && height == 4) {
            // Four rows in, interleaved by low and high elements and then by low and high pairs, four columns out.
            __m256 rows[4];
            OKTM_UNROLL
            for (int r = 0; r < 4; ++r)
                rows[r] = _mm256_castps128_ps256(simd::load<4>(src + 4 * r));
            simd::transposeHalves(rows[0], rows[1], rows[2], rows[3]);
            OKTM_UNROLL
            for (int r = 0; r < 4; ++r)
                simd::store<4>(dst + 4 * r, simd::lowHalf(rows[r]));
            return;
        }
        [&]<int... chunk>(std::integer_sequence<int, chunk...>) {
            const simd::Register<T, chunkSize> chunks[] = {chunkAt<chunk * chunkSize>(src)...};
            (simd::store<chunkSize>(dst + Index{chunk} * chunkSize, chunks[chunk]), ...);
        }
        (std::make_integer_sequence<int, size / chunkSize>{});
        // What is left after the last whole chunk goes element by element. Of an odd size that is at least the last
        // element, which stays in its place.
        [&]<int... k>(std::integer_sequence<int, k...>) {
            (simd::store<1>(dst + tail + k, simd::load<1>(src + origin(tail + k))), ...);
        }
        (std::make_integer_sequence<int, size - tail>{});
    }

private:
    static constexpr int size = width * height, chunkSize = registerLanes<T> / 2, tail = size / chunkSize * chunkSize;
    static_assert(size >= chunkSize);

    /// Where element k of the transpose lies in the source: in which chunk, and in which of its lanes. A chunk is a
    /// whole one of the source's, moved back where that would pass the end, so no load reaches beyond the matrix.
    static constexpr int origin(int k) { return k % height * width + k / height; }
    static constexpr int chunkStart(int k) { return std::min(origin(k) / chunkSize * chunkSize, size - chunkSize); }
    static constexpr int laneOf(int k) { return origin(k) - chunkStart(k); }

    /// Elements k and k + 1 of the transpose; for floats each of them twice.
    template <int k>
    static auto pairAt(const T* src) {
        const auto a = simd::load<chunkSize>(src + chunkStart(k)), b = simd::load<chunkSize>(src + chunkStart(k + 1));
        constexpr int first = laneOf(k), second = chunkSize + laneOf(k + 1);
        if constexpr (chunkSize == 2)
            return __builtin_shufflevector(a, b, first, second);
        else
            return __builtin_shufflevector(a, b, first, first, second, second);
    }

    template <int k>
    static simd::Register<T, chunkSize> chunkAt(const T* src) {
        if constexpr (chunkSize == 2)
            return pairAt<k>(src);
        else
            return _mm_shuffle_ps(pairAt<k>(src), pairAt<k + 2>(src), _MM_SHUFFLE(2, 0, 2, 0));
    }
};

} // namespace oktm
