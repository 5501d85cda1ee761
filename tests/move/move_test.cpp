/*
 * Checks the functions that move elements without arithmetic, comparing bits. prepare binds the
 * arguments of whichever family a call belongs to and returns the expected dst, so it has to run
 * before the call; the tests that select functions by pattern share it. The overlap tests call the
 * library directly on small arrays, because there the result depends on the order of reads and
 * writes.
 */
#include "support/rig.h"

#include <array>
#include <limits>

namespace rig {
namespace {

struct Shape {
    int width, height;
};

constexpr Shape shapes[] = {{1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 6},   {3, 4}, {5, 3},
                            {4, 6}, {6, 5}, {1, 7}, {9, 2}, {13, 11}, {26, 3}};

/// Random elements, among them those that arithmetic would change.
Matrix fragileBits(int rows, int columns) {
    Matrix a = reals(rows, columns);
    // Arithmetic or a plain conversion to double would quiet the signaling NaN, adding +0 would
    // lose the sign of -0.0, and flushing subnormals would clear 2^-140, which is below the
    // smallest normal float.
    const double fragile[] = {widen(std::numeric_limits<float>::signaling_NaN()), -0.0, 0x1p-140};
    // They go to elements 0, 2 and 4 as far as half the size allows: a single element gets none,
    // four elements get the first two.
    for (int k = 0; k < std::min(a.size() / 2, 3); ++k)
        a[2 * k] = fragile[k];
    return a;
}

/// Binds the arguments of any function of this family and returns what dst must hold afterwards.
Batch prepare(Call& call, Shape shape) {
    const Function& f = call.function();
    const int width = shape.width, height = f.has("length") ? 1 : shape.height;
    call.set("width", width).set("height", height).set("length", width);
    if (f.matches("LoadIdentity.*")) {
        call.out("dst", height, width);
        return Batch(call.count(), Matrix::of(height, width, [](int r, int c) { return r == c; }));
    }
    // Extract_t transposes as it reads, so its source is bound with the sides swapped: width 4 and
    // height 3 mean 4 rows of 3 in src and 3 rows of 4 in dst.
    Batch result = f.matches("Extract_t.*") ? call.in("src", width, height, fragileBits)
                                            : call.in("src", height, width, fragileBits);
    if (f.matches("(Transpose|Extract_t).*"))
        for (Matrix& object : result)
            object = transposed(object);
    call.out("dst", result[0].rows, result[0].columns);
    return result;
}

void expectMoved(const std::string& pattern, const auto& someShapes) {
    for (const Function& f : functions(pattern)) {
        for (const Shape shape : someShapes) {
            forEachSpacing(f, [&](Call& call) {
                const Batch expected = prepare(call, shape);
                ASSERT_EQ(call.run(), oktStatusOk) << call;
                EXPECT_TRUE(sameBits(call.get("dst"), expected)) << call;
                EXPECT_FALSE(call.enteredFrame()) << call;
            });
        }
    }
}

TEST(Copy, MovesEveryBit) { expectMoved("Copy_.*", std::array<Shape, 3>{{{1, 1}, {4, 3}, {7, 4}}}); }

TEST(Extract, MovesEveryBit) { expectMoved("Extract_.*", std::array<Shape, 3>{{{1, 1}, {4, 3}, {7, 4}}}); }

TEST(LoadIdentity, FillsAnyShape) { expectMoved("LoadIdentity_.*", shapes); }

TEST(Transpose, MovesEveryBit) {
    expectMoved("Transpose_ma?_.*", shapes);
    expectMoved("Transpose_m_..f", std::array<Shape, 2>{{{1, 65}, {10, 131}}}); // several bands
}

TEST(Transpose, MovesLongStructsOfArraysInWholeRegisters) {
    // Enough objects for groups of every size that the element-pointer kernels take, and some left over.
    for (const Function& f : functions("Transpose_ma_..f_P")) {
        for (const Shape shape : {Shape{3, 3}, Shape{4, 6}, Shape{13, 11}}) {
            Call call(f, {dense, 300});
            const Batch expected = prepare(call, shape);
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            EXPECT_TRUE(sameBits(call.get("dst"), expected)) << call;
        }
    }
}

TEST(Move, ChecksArgumentsInOrder) {
    const std::pair<const char*, const char*> orders[] = {
        // The first pattern that matches holds.
        {"Copy_va_32f_[LS]P", "null size count offset stride objectStride"},
        {"LoadIdentity_ma_32f_P", "null size offset count objectStride"},
        {"(Copy|LoadIdentity)_.*", "null size count stride offset objectStride"},
        {"Extract_([mt]_..f|v_64f)_P", "size null offset"},
        {"Extract_.*", "null size count offset stride"},
        {"Transpose_.*", "null count size stride offset"},
    };
    for (const Function& f : functions("(Copy|Extract|LoadIdentity)_.*|Transpose_ma?_.*")) {
        // The search has no end test, so each function selected above needs a matching row. Narrow
        // patterns stand before wide ones: Copy_va_32f_LP would also match the third row.
        const auto* order = std::begin(orders);
        while (!f.matches(order->first))
            ++order;
        expectCheckOrder(f, order->second, [](Call& call) { prepare(call, {3, 2}); });
    }
}

TEST(Move, OnlyCopyAndLoadIdentityIgnoreTheObjectStrideOfOneObject) {
    for (const Function& f : functions("(Copy|Extract|LoadIdentity|Transpose)_.a_.*")) {
        for (const char* stride : {"srcObjectStride", "dstObjectStride"}) {
            if (!f.has(stride))
                continue;
            Call call(f);
            prepare(call, {3, 2});
            // With one object there is no next one to reach, so Copy and LoadIdentity accept even
            // a stride of -2.
            EXPECT_EQ(call.run({{stride, -2}}), f.matches("(Copy|Load).*") ? oktStatusOk : oktStatusBadStride) << call;
        }
    }
}

TEST(Move, OverlappingOperandsSeeOneForwardPass) {
    std::vector<float> x{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // dst starts one element after src, so each read finds what the previous write left there, and
    // the first 1 spreads. A copy through a buffer would give 1, 1, 2, 3 and so on.
    ASSERT_EQ(oktmCopy_va_32f_SS(x.data(), 0, 4, x.data() + 1, 0, 4, 8, 1), oktStatusOk);
    EXPECT_EQ(x, std::vector<float>(9, 1));
    // The same through objects that lie back to back.
    x = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(oktmCopy_ma_32f_SS(x.data(), 16, 8, 4, x.data() + 1, 16, 8, 4, 2, 2, 2), oktStatusOk);
    EXPECT_EQ(x, std::vector<float>(9, 1));
    // And through a run long enough to go as a block, were it apart from its source.
    x.assign(301, 0);
    x[0] = 1;
    // 75 objects of 2 x 2 make 300 elements, the whole of x after its first.
    ASSERT_EQ(oktmCopy_ma_32f_SS(x.data(), 16, 8, 4, x.data() + 1, 16, 8, 4, 2, 2, 75), oktStatusOk);
    EXPECT_EQ(x, std::vector<float>(301, 1));

    // The same through an extract whose source objects lie back to back.
    x = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(oktmExtract_ma_32f(x.data(), 16, 8, 4, x.data() + 1, 2, 2, 2), oktStatusOk);
    EXPECT_EQ(x, std::vector<float>(9, 1));

    // Position 0 of both objects goes first, and overwrites position 1 of object 0 before that is read.
    x = {1, 2, 3, 4};
    // Object 0 reads x[0] and x[2], object 1 reads x[1] and x[3]. The writes run x[0] = 1, x[2] =
    // 2, x[1] = 2, x[3] = 4; object by object the result would be 1, 3, 3, 4.
    const float* const positions[] = {&x[0], &x[2]};
    ASSERT_EQ(oktmExtract_va_32f_P(positions, 0, 4, x.data(), 2, 2), oktStatusOk);
    EXPECT_EQ(x, (std::vector<float>{1, 2, 2, 4}));
}

TEST(LoadIdentity, LaterObjectsOverwriteEarlierOnesThatTheyOverlap) {
    // Dense squares, each one element after the last: every object but the last keeps only its first element, a one.
    constexpr int count = 3;
    const auto expectLaterWritesStand = [&]<class T>(int n, const auto& loadIdentity) {
        std::vector<T> x(n * n + count, T(-1));
        ASSERT_EQ(loadIdentity(x.data()), oktStatusOk) << n;
        // For n = 3 this becomes 1 1, then 1 0 0 0 1 0 0 0 1, then the -1 behind the last object,
        // which must stay untouched.
        std::vector<T> expected(count - 1, T(1));
        for (int k = 0; k < n * n; ++k)
            expected.push_back(T(k % (n + 1) == 0));
        expected.push_back(T(-1));
        EXPECT_EQ(x, expected) << "order " << n;
    };
    for (const int n : {3, 4, 5, 6}) {
        expectLaterWritesStand.operator()<float>(
            n, [&](float* x) { return oktmLoadIdentity_ma_32f(x, 4, 4 * n, 4, n, n, count); });
        expectLaterWritesStand.operator()<double>(
            n, [&](double* x) { return oktmLoadIdentity_ma_64f(x, 8, 8 * n, 8, n, n, count); });
        expectLaterWritesStand.operator()<float>(n, [&](float* x) {
            // The list needs one pointer for each of the count objects, again one element apart.
            float* const objects[] = {x, x + 1, x + 2};
            return oktmLoadIdentity_ma_32f_L(objects, 0, 4 * n, 4, n, n, count);
        });
        expectLaterWritesStand.operator()<double>(n, [&](double* x) {
            double* const objects[] = {x, x + 1, x + 2};
            return oktmLoadIdentity_ma_64f_L(objects, 0, 8 * n, 8, n, n, count);
        });
    }
}

} // namespace
} // namespace rig
