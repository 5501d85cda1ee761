// The transpose of a float matrix of any shape with contiguous rows.
//
// A band of source rows fills a short run of every destination row, so the lines that it reads stay in the cache until
// all their elements are used. A result that the cache could not keep anyway is written past it. Every road gives the
// same bits.
#pragma once

#include "arith/lane_sum.h"
#include "frame/cache.h"
#include "frame/copy.h"
#include "frame/view.h"
#include "frame/work.h"

namespace oktm {

using BandSource = DenseMatrix<const float>;
using BandDestination = DenseMatrix<float>;

/// Bytes read plus bytes written.
inline Work bytesTransposed(Index width, Index height) { return Work{2 * sizeof(float)} * width * height; }

/// Whether an array and its transposes take more than three quarters of the cache.
inline bool arrayOutgrowsCache(Index width, Index height, Index count) {
    return outgrowsCache(bytesTransposed(width, height) * count);
}

/// Whether one matrix and its transpose take more than the cache. Narrow ones do not ask.
inline bool matrixOutgrowsCache(Index width, Index height) {
    constexpr Index narrow = 128;
    return std::min(width, height) > narrow && outgrowsCache(bytesTransposed(width, height), CacheShare::whole);
}

/// One band with ordinary stores: 4 × 4 blocks through registers, then the last columns one by one.
inline void q7_owniTranspose_32s_asm(BandSource src, BandDestination dst, Index width, Index bandHeight) {
    constexpr int block = 4;
    Index c = 0;
    for (; c + block <= width; c += block) {
        Index r = 0;
        for (; r + block <= bandHeight; r += block)
            storeRows(dst.from(c, r), loadRows<block>(transposed(src.from(r, c))));
        for (; r < bandHeight; ++r)
            storeRow(dst.column(r), loadRow<block>(src.row(r), c), c);
    }
    for (; c < width; ++c) {
        const Index lead = std::min(alignmentHead(dst.address(c, 0), 16), bandHeight);
        copyVector(src.column(c), dst.row(c), lead);
        gatherIntoRow(src.column(c).from(lead), dst.row(c).from(lead), bandHeight - lead);
    }
}

/// One band with stores that bypass the cache, two destination rows at a time.
inline void q7_owniTranspose_32s_NT(BandSource src, BandDestination dst, Index width, Index bandHeight) {
    const auto stream = [&](Index r, Index c) {
        _mm_stream_si32(reinterpret_cast<int*>(dst.address(c, r)), simd::read<int>(src.address(r, c)));
    };
    for (Index c = 0; c + 1 < width; c += 2) {
        for (Index r = 0; r < bandHeight; ++r) {
            stream(r, c);
            stream(r, c + 1);
        }
    }
    if (width % 2 != 0)
        for (Index r = 0; r < bandHeight; ++r)
            stream(r, width - 1);
    _mm_sfence(); // these stores are weakly ordered
}

/// `width` and `height` are those of the source. Without `nonTemporal`, the matrix's own size decides on the stores.
[[gnu::noinline, gnu::flatten]] inline void q7_ownm_Transpose_32s(BandSource src, BandDestination dst, Index width,
                                                                  Index height, bool nonTemporal) {
    constexpr Index usualBand = 64, floatsInCacheLine = 16;
    const bool bypass = nonTemporal || matrixOutgrowsCache(width, height);
    const Index band = bypass && width % floatsInCacheLine != 0 ? height : usualBand;
    for (Index r = 0; r < height; r += band) {
        const Index rows = std::min(band, height - r);
        if (bypass)
            q7_owniTranspose_32s_NT(src.from(r, 0), dst.from(0, r), width, rows);
        else
            q7_owniTranspose_32s_asm(src.from(r, 0), dst.from(0, r), width, rows);
    }
}

} // namespace oktm
