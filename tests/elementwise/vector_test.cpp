/*
 * Checks sums of two arrays of integer vectors. One helper stores the sources, declares the
 * destination and returns the expected sums, and the tests for results, argument checks and the
 * fork threshold share it.
 */
#include "support/rig.h"

namespace rig {
namespace {

Batch prepareSums(Call& call, int length) {
    const Batch a = call.in("src1", length, 1, integers), b = call.in("src2", length, 1, integers);
    call.out("dst", length, 1).set("length", length);
    Batch sums;
    // Formed without rounding to the function's type, which is right only while the sums are exact
    // in float.
    for (int i = 0; i < call.count(); ++i)
        sums.push_back(a[i] + b[i]);
    return sums;
}

TEST(VectorSums, AddInEveryLayout) {
    for (const Function& add : functions("Add_vava_.*")) {
        for (const int length : {1, 3, 4, 5, 6, 7, 37}) {
            forEachScenario(add, 2000 / length, [&](Call& call) {
                const Batch sums = prepareSums(call, length);
                ASSERT_EQ(call.run(), oktStatusOk) << call;
                EXPECT_TRUE(sameBits(call.get("dst"), sums)) << call;
            });
        }
    }
}

TEST(VectorSums, CheckTheirArguments) {
    for (const Function& add : functions("Add_vava_.*"))
        expectCheckOrder(add, usualCheckOrder, [](Call& call) { prepareSums(call, 3); });
}

TEST(VectorSums, ForkAboveTheirThreshold) {
    // The same limit as in the row for vava_32f in map_test.cpp.
    expectThreshold(function("Add_vava_32f"), dense, 400, [](Call& call) { prepareSums(call, 4); });
}

} // namespace
} // namespace rig
