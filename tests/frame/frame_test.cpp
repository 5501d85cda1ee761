/*
 * Checks the version record, the saturating work amount, and the parallel frame that divides
 * objects among threads. The frame is seen from outside through calls that add vectors, whose sums
 * are simple enough for a wrong slice or rounding mode to show in the destination.
 */
#include "frame/work.h"
#include "support/rig.h"

#include <cfenv>
#include <climits>
#include <cstring>

namespace rig {
namespace {

TEST(Version, IsOneConstantRecord) {
    const OktVersionRecord& record = *oktmGetLibVersion();
    EXPECT_EQ(&record, oktmGetLibVersion());
    EXPECT_EQ(std::tuple(record.majorVersion, record.minorVersion, record.updateVersion, record.buildNumber),
              std::tuple(7, 1, 1, 37466));
    // Four bytes, so the zeros after the text are compared as well.
    EXPECT_EQ(std::memcmp(record.cpuTag, "q7\0", 4), 0);
    EXPECT_STREQ(record.libraryName, "oktm AVX (q7)");
    EXPECT_STREQ(record.versionText, "7.1.1 (r37466)");
    EXPECT_STREQ(record.buildDateText, "Sep 24 2012");
}

TEST(Work, Saturates) {
    using oktm::Work;
    // (2^31 - 1)^2 + 1 still fits in 64 bits; a third such factor does not, and the 1 added
    // afterwards must not wrap the saturated amount.
    EXPECT_EQ((Work{INT_MAX} * INT_MAX + 1).amount, 0x3fffffff00000002);
    EXPECT_EQ((Work{INT_MAX} * INT_MAX * INT_MAX + 1).amount, Work::saturated);
}

TEST(ParallelFrame, SlicesMayStartBeyond2GiB) {
    for (const Function& add : functions("Add_vava_.*")) {
        Call call(add, {farObjects, 9, 4});
        const Batch a = call.in("src1", 200, 1, integers), b = call.in("src2", 200, 1, integers);
        ASSERT_EQ(call.out("dst", 200, 1).set("length", 200).run(), oktStatusOk) << call;
        EXPECT_TRUE(call.enteredFrame()) << call;
        for (int i = 0; i < call.count(); ++i)
            EXPECT_TRUE(sameBits(call.get("dst")[i], a[i] + b[i])) << call;
    }
}

TEST(ParallelFrame, WorkersBorrowTheCallersRoundingMode) {
    constexpr int count = 2000;
    Call call(function("Add_vava_32f"), {dense, count, 4});
    call.in("src1", column({1}));
    call.in("src2", column({0x1p-30}));
    call.out("dst", 1, 1).set("length", 1);
    // The sum 1 + 2^-30 lies between 1 and the next float, 1 + 2^-23, so the mode alone decides
    // it. The last round would show a worker that kept the upward mode.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_TONEAREST}) {
        std::fesetround(mode);
        ASSERT_EQ(call.run(), oktStatusOk);
        EXPECT_TRUE(sameBits(call.get("dst"), Batch(count, column({mode == FE_UPWARD ? 1 + 0x1p-23 : 1}))));

        // The application's own regions find the pool as they left it.
        std::fesetround(FE_TONEAREST);
        int roundedUp = 0;
#pragma omp parallel num_threads(4) reduction(+ : roundedUp)
        {
            // volatile keeps the compiler from folding the sum under its own rounding mode.
            volatile float tiny = 0x1p-30F;
            roundedUp += 1 + tiny > 1;
        }
        EXPECT_EQ(roundedUp, 0);
    }
}

} // namespace
} // namespace rig
