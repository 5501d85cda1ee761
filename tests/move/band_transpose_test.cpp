// Which stores a transpose uses depends on the machine's cache, so this test compiles the code against a made-up one.
#include "move/band_transpose.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>

namespace oktm {

static int cacheBytes = 0;

// Answers the code under test with whatever size a case has set.
void oktGetMaxCacheSizeB(int* bytes) { *bytes = cacheBytes; }

namespace {

TEST(BandTranspose, BypassesTheCacheOnlyForWhatOutgrowsIt) {
    cacheBytes = 1 << 20;
    EXPECT_FALSE(arrayOutgrowsCache(32, 32, 96));
    EXPECT_TRUE(arrayOutgrowsCache(32, 32, 97));
    // This product is near 2^93 and would wrap in 64 bits.
    EXPECT_TRUE(arrayOutgrowsCache(INT_MAX, INT_MAX, INT_MAX));
    EXPECT_FALSE(matrixOutgrowsCache(256, 512));
    EXPECT_TRUE(matrixOutgrowsCache(256, 513));
    // Far more elements than 256 x 513, yet within the limit, so the product alone does not
    // decide.
    EXPECT_FALSE(matrixOutgrowsCache(128, 100000));
    cacheBytes = 1;
    // Even a cache of one byte leaves a limit of 32 x 32 x 16.
    EXPECT_FALSE(arrayOutgrowsCache(32, 32, 16));
    EXPECT_TRUE(arrayOutgrowsCache(32, 32, 17));
    cacheBytes = 0;
    EXPECT_FALSE(arrayOutgrowsCache(1000, 1000, 1000));
    EXPECT_FALSE(matrixOutgrowsCache(10000, 10000));
}

TEST(BandTranspose, BypassingStoresGiveTheSameResult) {
    constexpr int height = 131;
    for (const int width : {1, 16, 7}) {
        std::vector<float> source(width * height), result(source.size() + 1, -1);
        std::iota(source.begin(), source.end(), 0.0F);
        const auto src = denseMatrix(std::as_const(source).data(), width);
        // Two bytes off the float grid, so no element is aligned; the spare element of result
        // holds the overhang.
        const auto dst = denseMatrix(addBytes(result.data(), 2), height);
        q7_ownm_Transpose_32s(src, dst, width, height, true);
        for (int k = 0; k < width * height; ++k)
            ASSERT_EQ(dst(k % width, k / width), source[k]) << width;
    }
}

} // namespace
} // namespace oktm
