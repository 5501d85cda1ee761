// Whether a product writes its results past the cache depends on the machine's cache, so this test compiles the
// products against a made-up one.
#include "product/matrix/products.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

namespace oktm {

// The cache size that the made-up machine reports. It is shared by the tests, so each sets it
// before asking for a decision or running a kernel.
static int cacheBytes = 0;

void oktGetMaxCacheSizeB(int* bytes) { *bytes = cacheBytes; }

namespace matrix_product {
namespace {

/// Elements of every size and sign, so that a product's order of summation shows in its bits.
template <class T>
std::vector<T> mixedValues(std::size_t size) {
    std::vector<T> values(size);
    // The fixed seed makes each run use the same values, and the unsigned state wraps around on
    // overflow by definition.
    std::uint32_t state = 12345;
    for (T& x : values) {
        state = state * 1664525 + 1013904223;
        // The shift leaves 24 bits, which fit an int without a sign. The numerator lies between
        // -1000 and 1000, and the divisor is a power of two up to 2 to the 22nd.
        x = T(int(state >> 8) % 2001 - 1000) / T(1 << (state % 23));
    }
    return values;
}

/// A destination with guard elements on both sides: `shift` elements off the 16-byte boundary.
template <class T>
struct Destination {
    // Two 16-byte units, which are 8 floats or 4 doubles, so that the guard itself does not move
    // the results off the boundary.
    static constexpr int guard = 16 / sizeof(T) * 2;
    // Exactly representable in both types, so the guards can be compared with ==.
    static constexpr T untouched = T(-7.25);
    std::vector<T> memory;
    int shift;

    Destination(std::size_t size, int shift) : memory(size + 2 * guard + shift, untouched), shift(shift) {}

    // With a shift of 0 the results are aligned only if the vector's own storage starts on a
    // 16-byte boundary.
    T* results() { return memory.data() + guard + shift; }
    bool guardsHold() const {
        const auto holds = [&](std::size_t i) { return std::bit_cast<T>(memory[i]) == untouched; };
        // The shifted elements belong to the front guard.
        for (std::size_t i = 0; i < std::size_t(guard + shift); ++i)
            if (!holds(i))
                return false;
        for (std::size_t i = memory.size() - guard; i < memory.size(); ++i)
            if (!holds(i))
                return false;
        return true;
    }
};

/// The square products of a call, as its contiguous kernel runs them on one slice of the whole call.
template <int N, class Call>
void multiply(const Call& call) {
    constexpr Kernel kind = Kernel::contiguous;
    const Objects<kind, typename Call::Destination> c{call.dst, N};
    // The slice runs from 0 to count on the calling thread, and chain is the plain order of
    // summation.
    call.template multiplyFixedOrder<kind, N, Grouping::chain>(call.src1.template objects<kind>(),
                                                               call.src2.template objects<kind>(), c, {0, call.count});
}

template <class T, int N, Letters left, Letters right>
void expectStreamingKeepsTheBits() {
    SCOPED_TRACE(testing::Message() << sizeof(T) * 8 << "-bit, order " << N << ", arrays " << left.isArray
                                    << right.isArray);
    using Call = Products<T, left, right, Standard>;
    constexpr int object = N * N * sizeof(T), row = N * sizeof(T), element = sizeof(T), count = 1500;
    // The second source has one element more because product starts it at element 1, which keeps
    // it off the 16-byte boundary.
    const std::vector<T> a = mixedValues<T>(std::size_t{count} * N * N), b = mixedValues<T>(a.size() + 1);
    const std::size_t size = a.size();
    // The operand argument only carries its type. An array operand takes the distance between
    // objects first, a single one has none.
    const auto source = []<class Operand>(Operand, const T* data) {
        if constexpr (isArray<Operand>)
            return Operand{data, object, row, element};
        else
            return Operand{data, row, element};
    };
    // The calls differ in nothing but the destination, so a difference in the results can come
    // only from how they are stored.
    const auto product = [&](T* dst) {
        return Call{{source(decltype(Call::src1.operand){}, a.data()), N, N},
                    {source(decltype(Call::src2.operand){}, b.data() + 1), N, N},
                    {dst, object, row, element},
                    {count}};
    };
    const auto streams = [&](const Call& call) {
        return streamsResults<T, N>(call.src1.operand, call.src2.operand, call.dst, call.count, call.bytes());
    };

    cacheBytes = 0; // no answer: ordinary stores
    Destination<T> ordinary(size, 0);
    const Call usual = product(ordinary.results());
    ASSERT_FALSE(streams(usual));
    multiply<N>(usual);

    // Every call outgrows a cache of one byte, which leaves alignment to decide.
    cacheBytes = 1;
    // A shift of one element, 4 or 8 bytes, must send the kernel back to ordinary stores.
    for (const int shift : {0, 1}) {
        Destination<T> result(size, shift);
        const Call call = product(result.results());
        EXPECT_EQ(streams(call), shift == 0) << "shift " << shift;
        multiply<N>(call);
        // Comparing memory rather than values tells -0.0 from +0.0 as well.
        EXPECT_EQ(std::memcmp(result.results(), ordinary.results(), size * sizeof(T)), 0) << "shift " << shift;
        EXPECT_TRUE(result.guardsHold()) << "shift " << shift;
    }
}

TEST(StreamingProducts, GiveTheBitsOfOrdinaryStoresAtAnyAlignment) {
    expectStreamingKeepsTheBits<float, 4, ma, ma>();
    expectStreamingKeepsTheBits<float, 4, ma, ta>();
    expectStreamingKeepsTheBits<float, 4, m, ma>();
    expectStreamingKeepsTheBits<float, 4, ta, m>();
    expectStreamingKeepsTheBits<double, 4, ma, ma>();
    expectStreamingKeepsTheBits<double, 4, ta, ta>();
    expectStreamingKeepsTheBits<double, 6, ma, ma>();
    expectStreamingKeepsTheBits<double, 6, ma, t>();
}

TEST(StreamingProducts, OnlyForBatchesThatOutgrowTheCacheAndTouchNoSource) {
    using Call = Products<float, ma, ma, Standard>;
    // Strides are in bytes, but a region is counted in floats: 2 * 1024 * 16 of them hold 2048
    // objects, twice what most of the calls use.
    constexpr int object = 64, row = 16, element = 4, count = 1024, region = 2 * count * 16;
    alignas(16) static float memory[3 * region + 16];
    float *const a = memory, *const b = memory + region, *const c = memory + 2 * region;
    const auto streams = [&](const float* x, const float* y, float* z, int n, int rowStride = 16,
                             int objectStride = 64) {
        const Call call{x, object, row, element,      4,         4,       y, object, row, element,
                        4, 4,      z,   objectStride, rowStride, element, n};
        // Only the decision is asked for and no product runs, so a count may reach beyond the
        // memory.
        return streamsResults<float, 4>(call.src1.operand, call.src2.operand, call.dst, call.count, call.bytes());
    };
    // The call reads and writes 3 × 64 bytes an object: 1024 objects, 192 KiB, take three quarters of 256 KiB.
    cacheBytes = 256 * 1024;
    EXPECT_FALSE(streams(a, b, c, count));
    // One more object makes 1025 * 192 = 196800 bytes, just over the limit of 196608; reaching the
    // limit exactly is not enough.
    EXPECT_TRUE(streams(a, b, c, count + 1));
    cacheBytes = 0;
    EXPECT_FALSE(streams(a, b, c, 100 * count)) << "with no cache size";
    cacheBytes = 1;
    EXPECT_TRUE(streams(a, b, c, count));
    // 682 objects take 130944 bytes, just under 128 KiB. Even a cache of one byte does not make so
    // small a call stream.
    EXPECT_FALSE(streams(a, b, c, 682)) << "small calls keep to the cache";
    EXPECT_FALSE(streams(a, b, a, count)) << "in place";
    EXPECT_FALSE(streams(a, b, b - 4, count)) << "overlapping the last row of a source";
    EXPECT_FALSE(streams(b, a, a + count * 16 - 4, count)) << "overlapping the first row of a source";
    // The destination fills the gap between the sources exactly, so it touches both ends without
    // sharing an element.
    EXPECT_TRUE(streams(a, a + 2 * count * 16, a + count * 16, count)) << "between two sources";
    EXPECT_FALSE(streams(a, b, c + 2, count)) << "off the 16-byte boundary";
    EXPECT_FALSE(streams(a, b, c, count, 2 * row, 2 * object)) << "with gaps between rows";
    // The rows within an object are packed here, but 64 bytes lie unused after each object.
    EXPECT_FALSE(streams(a, b, c, count, row, 2 * object)) << "with gaps between objects";
}

} // namespace
} // namespace matrix_product
} // namespace oktm
