/*
 * Checks the Euclidean norm functions against a model that adds squares in the grouping each
 * kernel uses. The model squares the elements in the function's own type, picks a grouping by
 * length, layout and spacing, and the root of its sum is the expected result. A second test finds
 * out which objects get the approximate root, using sums too small or too large for a float. The
 * last one covers argument checks and the threshold for forking.
 */
#include "support/rig.h"
#include "support/summation.h"

#include <cmath>

namespace rig {
namespace {

Batch prepare(Call& call, int n) {
    const Batch x = call.in("src", n, 1, reals);
    call.out("result", 1, 1).set("length", n);
    return x;
}

template <class T>
T sumOfSquares(const Call& call, const Matrix& x, bool inRunOfFour) {
    constexpr bool isFloat = sizeof(T) == 4;
    const Function& f = call.function();
    const int n = x.size();
    const bool array = f.has("count");
    std::vector<T> q;
    // Narrowing to T before squaring makes the squares round as they do in the kernel's type.
    for (const double element : x.values)
        q.push_back(static_cast<T>(element) * static_cast<T>(element));
    // The digits of a grouping are indices into q. For n = 4 without contiguous data, "0312" adds
    // q[3] to q[0], then q[1], then q[2].
    if (n >= 3 && n <= 6) {
        if (!call.isContiguous())
            return groupedSum(std::array{"012", "0312", "04123", "051234"}[n - 3], q);
        if (!isFloat || (array && n == 6))
            return groupedSum(std::array{"021", "(02)(13)", "024(13)", "024(135)"}[n - 3], q);
        // Three entries are enough: arrays of six floats have returned above, and a slice of one
        // object has no run of four, since 1 - 1 % 4 = 0.
        if (inRunOfFour)
            return groupedSum(std::array{"012", "0123", "02(13)4"}[n - 3], q);
        return groupedSum(std::array{"012", "01(23)", "01(23)4", "01(23)(45)"}[n - 3], q);
    }
    const void* const base = call.storage("src").pointer();
    // The head is that of the pointer table, hence steps of 8 bytes even for floats.
    if (f.layout() == 'P')
        return laneSum(isFloat ? LaneShape{8} : LaneShape{4, 2, array ? 8 : 16}, q, headOf(base, 8));
    if (f.layout() == 'L' && !call.isContiguous())
        return laneSum(isFloat ? LaneShape{8} : LaneShape{2, 2, 8}, q);
    return laneSum(isFloat ? LaneShape{8, 2} : LaneShape{4, 4}, q,
                   !array && call.isContiguous() ? headOf(base, sizeof(T)) : 0);
}

TEST(EuclideanNorm, KeepsTheRoundingOfEachKernel) {
    for (const Function& f : functions("L2Norm_.*")) {
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 13, 45}) {
            // Zero demands equality; the one exception has an approximate root.
            const double tolerance = n == 3 && f.matches("L2Norm_va_32f_P") ? 4 * f.epsilon() : 0;
            for (int trial = 0; trial < (f.has("count") ? 1 : 5); ++trial) {
                // For n = 2 this gives 751 objects, one more than the threshold tested below.
                forEachScenario(f, 1500 / n + 1, [&](Call& call) {
                    const Batch x = prepare(call, n);
                    ASSERT_EQ(call.run(), oktStatusOk) << call;
                    const Batch results = call.get("result");
                    for (const auto [begin, end] : call.slices()) {
                        for (int i = begin; i < end; ++i) {
                            // In a slice from 0 to 11 the objects 0 to 7 are in runs of four, and
                            // 8 to 10 are left over.
                            const bool inRun = i < end - (end - begin) % 4;
                            const double expected = f.isFloat() ? std::sqrt(sumOfSquares<float>(call, x[i], inRun))
                                                                : std::sqrt(sumOfSquares<double>(call, x[i], inRun));
                            ASSERT_NEAR(results[i][0], expected, tolerance * expected) << i << ": " << call;
                        }
                    }
                });
            }
        }
    }
}

// The approximate root gives away its objects by flushing a tiny sum to zero.
TEST(EuclideanNorm, ApproximatesWholeBlocksOfElementPointerVectors) {
    // Objects from begin up to end must come out as zero. They form whole blocks of eight: 16 of
    // 19, 488 of 495. From 496 objects on, the phase of the result matters: phase 4 puts seven
    // objects before the blocks, and phase 1 leaves no blocks at all.
    const struct {
        int count, resultPhase, begin, end;
    } cases[] = {{7, 0, 0, 0}, {19, 4, 0, 16}, {495, 1, 0, 488}, {496, 4, 7, 495}, {496, 1, 0, 0}};
    for (const auto [count, resultPhase, begin, end] : cases) {
        Call call(function("L2Norm_va_32f_P"), {dense, count});
        call.in("src", column({1e-20, 0, 0}));
        ASSERT_EQ(call.out("result", 1, 1, Spacing{.phase = resultPhase}).set("length", 3).run(), oktStatusOk);
        const Batch results = call.get("result");
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(results[i][0] == 0, begin <= i && i < end) << i << ": " << call;

        // The square, 1e40, is beyond the largest float of about 3.4e38, so blocks and leftovers
        // alike must give infinity.
        call.in("src", column({1e20, 0, 0}));
        ASSERT_EQ(call.run(), oktStatusOk);
        EXPECT_TRUE(sameBits(call.get("result"), Batch(count, column({INFINITY})))) << call;
    }

    // x is both the third source component and the result. Its eight objects would fill a whole
    // block, so a zero here would show that the approximate root was taken.
    std::vector<float> x(8, 1e-20F), zeros(8);
    const float* const table[] = {zeros.data(), zeros.data(), x.data()};
    ASSERT_EQ(oktmL2Norm_va_32f_P(table, 0, sizeof(float), x.data(), 3, 8), oktStatusOk);
    EXPECT_EQ(x, std::vector(8, std::sqrt(1e-20F * 1e-20F))) << "results among the sources get the exact root";
}

TEST(EuclideanNorm, ChecksItsArgumentsAndForksAboveItsThreshold) {
    for (const Function& f : functions("L2Norm_.*")) {
        expectCheckOrder(f, usualCheckOrder, [](Call& call) { prepare(call, 3); });
        if (f.has("count"))
            expectThreshold(f, dense, 750, [](Call& call) { prepare(call, 2); });
    }
}

} // namespace
} // namespace rig
