// When results are written past the cache, and the stores that do it.
//
// A store that bypasses the cache saves the read of the line it fills, but leaves nothing behind for the next reader.
// That pays only for results that the cache would have lost before anyone read them.
#pragma once

#include "arith/row.h"
#include "core/platform.h"
#include "frame/work.h"

#include <immintrin.h>

namespace oktm {

/// 0 when it is not known.
inline Index largestCacheBytes() {
    int bytes = 0;
    oktGetMaxCacheSizeB(&bytes);
    return bytes;
}

/// How much of the cache a call may take before its results are lost from it.
enum class CacheShare {
    threeQuarters, ///< a call's own arrays: other data and the cache's ways claim the rest
    whole,         ///< one matrix, which is swept once
};

/// Whether a call that reads and writes `bytes` in all outgrows its share of the largest cache. Small calls do not ask.
/// Sources count as well as results: they pass through the same cache and push out the earlier results.
inline bool outgrowsCache(Work bytes, CacheShare share = CacheShare::threeQuarters) {
    constexpr Index fitsEveryCache = 128 * Index{1024};
    const Index cache = bytes.amount > fitsEveryCache ? largestCacheBytes() : 0;
    const Index room = share == CacheShare::whole ? cache : cache - cache / 4;
    return cache != 0 && bytes.amount > room;
}

namespace simd {

inline void stream(float* to, __m128 x) { _mm_stream_ps(to, x); }
inline void stream(double* to, __m128d x) { _mm_stream_pd(to, x); }

/// In two halves, so that 16-byte alignment is enough.
template <class T, class Wide>
void stream(T* to, Wide x) requires(sizeof(Wide) == 32) {
    stream(to, lowHalf(x));
    stream(to + registerLanes<T> / 2, highHalf(x));
}

} // namespace simd

/// Whether a row of N elements of T goes out in whole 16-byte stores: from an address on a 16-byte boundary, nothing
/// but its own elements is written.
template <class T, int N>
inline constexpr bool streamsWhole = N * sizeof(T) % 16 == 0;

/// Stores a row past the cache, at an address on a 16-byte boundary. Until an sfence the store is ordered after no
/// other, so a thread that has streamed must fence before its results are read elsewhere.
template <class T, int N>
void streamRow(T* to, const Row<T, N>& row) requires streamsWhole<T, N> {
    simd::stream(to, row.head);
    if constexpr (Row<T, N>::hasTail)
        streamRow(to + Row<T, N>::headSize, row.tail);
}

} // namespace oktm
