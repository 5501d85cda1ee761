// The transpose of a square matrix whose rows lie back to back: a fixed permutation of N² adjacent elements.
//
// Whole 16-byte chunks come in and go out, and shuffles do the rest. Row by row the job takes up to twice as many loads
// and stores, and 32-byte stores lose more on the cache lines that they straddle than they save.
#pragma once

#include "arith/row.h"

#include <utility>

namespace oktm {

template <class T, int N>
class PackedTranspose {
public:
    static void copy(const T* src, T* dst) {
        [&]<int... chunk>(std::integer_sequence<int, chunk...>) {
            const simd::Register<T, chunkSize> chunks[] = {chunkAt<chunk * chunkSize>(src)...};
            (simd::store<chunkSize>(dst + Index{chunk} * chunkSize, chunks[chunk]), ...);
        }
        (std::make_integer_sequence<int, size / chunkSize>{});
        // An odd square leaves one element over, the last, which stays in its place.
        if constexpr (size % 2 != 0)
            simd::store<1>(dst + size - 1, simd::load<1>(src + size - 1));
    }

private:
    static constexpr int size = N * N, chunkSize = registerLanes<T> / 2;

    /// Where element k of the transpose lies in the source: in which whole chunk, and in which of its lanes.
    static constexpr int origin(int k) { return k % N * N + k / N; }
    static constexpr int chunkStart(int k) { return origin(k) - laneOf(k); }
    static constexpr int laneOf(int k) { return origin(k) % chunkSize; }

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
