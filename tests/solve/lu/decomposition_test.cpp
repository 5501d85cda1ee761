/*
 * Checks the LU decomposition functions against the scalar elimination in Eliminated, then probes
 * pivot choice, pivot thresholds and what a failed call leaves behind. A test binds a batch with
 * prepare and passes the returned matrices to expectFactors, which runs the call and compares
 * factors and pivots. Orders 3 to 6 behave differently from the rest in rounding, threshold and
 * output after a failure, so most tests treat the two groups apart.
 */
#include "solve/elimination.h"

namespace rig {
namespace {

Batch prepare(Call& call, const Batch& sources) {
    const int n = sources[0].rows;
    const Batch a = call.in("src", sources);
    call.out("pivotIndex", n, 1).out("dst", n, n).set("order", n);
    return a;
}

Batch prepare(Call& call, int n) { return prepare(call, call.in("src", n, n, regular)); }

template <class T>
void expectFactors(Call& call, const Batch& a) {
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    const int n = a[0].rows;
    const Batch factors = call.get("dst"), pivots = call.get("pivotIndex");
    for (int i = 0; i < call.count(); ++i) {
        // For orders 3 to 6 only the last step divides: for n = 5, steps 0 to 2 multiply by the
        // reciprocal of the pivot and step 3 uses quotients. The other orders use the reciprocal
        // throughout. Factor rows stay where the source had them, and the pivots tell their order.
        const Eliminated<T> expected(a[i], n >= 3 && n <= 6 ? n - 2 : n);
        ASSERT_TRUE(sameValues(factors[i], expected.a)) << "object " << i << ": " << call;
        ASSERT_TRUE(sameBits(pivots[i], column({expected.p.begin(), expected.p.end()}))) << call;
    }
}

void expectFactors(Call& call, const Batch& a) {
    call.function().isFloat() ? expectFactors<float>(call, a) : expectFactors<double>(call, a);
}

TEST(LUDecomposition, FactorsInEveryLayout) {
    for (const Function& f : functions("LUDecomp_.*"))
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 26})
            forEachScenario(f, 1000 / (n * n) + 1, [&](Call& call) { expectFactors(call, prepare(call, n)); });
}

TEST(LUDecomposition, TakesTheFirstOfEqualPivotsAndNoLaterNaNInPlace) {
    for (const Function& f : functions("LUDecomp_.*")) {
        for (const int n : {2, 3, 4, 5, 6, 7}) {
            for (const auto& [first, second] :
                 {std::pair{9.0, -9.0}, {1.0, -9.0}, {notANumber, 9.0}, {9.0, notANumber}}) {
                Matrix a = regular(n, n);
                // This must come before the two assignments below: for n = 2 the last row is row
                // 1, and `second` has to win. For larger orders it adds one more candidate, so {1,
                // −9} also tests a tie between row 1 and the last row.
                a(n - 1, 0) = 9;
                a(0, 0) = first;
                a(1, 0) = second;
                Call call(f, {padded, 9});
                const Batch seen = prepare(call, Batch(call.count(), a));
                expectFactors(call.alias("dst", "src"), seen);
            }
        }
    }
}

TEST(LUDecomposition, HasTwoThresholds) {
    for (const Function& f : functions("LUDecomp_.*")) {
        for (const int n : {1, 2, 3, 4, 5, 6, 7}) {
            const bool small = n >= 3 && n <= 6;
            // Orders 3 to 6 accept a pivot equal to their limit of twice the smallest normal
            // number. The others reject equality with epsilon, so there the accepted value is one
            // step above it.
            const double passes = small ? 2 * smallestNormal(f) : f.epsilon() * (1 + f.epsilon());
            const double fails = small ? passes * (1 - f.epsilon() / 2) : f.epsilon();
            // Each diagonal position is tried, including the last, which has no rows left to
            // eliminate. The zeros below it leave no better pivot to exchange.
            for (int k = 0; k < n; ++k) {
                Call call(f, {dense, 8});
                prepare(call, Batch(call.count(), identityWith(n, k, -passes)));
                EXPECT_EQ(call.run(), oktStatusOk) << call;
                prepare(call, Batch(call.count(), identityWith(n, k, fails)));
                EXPECT_EQ(call.run(), oktStatusSingular) << call;
            }
        }
    }
}

TEST(LUDecomposition, LeavesTheCompletedStepsAfterAFailure) {
    for (const Function& f : functions("LUDecomp_.*")) {
        // Step 0 takes row 1. Step 1 finds its best pivot in row 2, and that is too small.
        const double tiny = smallestNormal(f);
        Call small(f);
        prepare(small, {Matrix{{1, 0, 0}, {2, 0, 6}, {0, tiny, 1}}});
        // The exchange of step 1 is already in pivotIndex, but of the factors only row 1, the
        // pivot row of step 0, has reached dst; layout P has written nothing.
        EXPECT_EQ(small.run(), oktStatusSingular) << small;
        EXPECT_TRUE(sameBits(small.get("pivotIndex")[0], column({1, 2, 0}))) << small;
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(small.storage("dst").changed(0, k), k / 3 == 1 && f.layout() != 'P') << k << ": " << small;
        EXPECT_TRUE(f.layout() == 'P' || small.get("dst")[0](1, 2) == 6) << small;

        Matrix a = identity(7);
        a(1, 0) = 2, a(1, 1) = 0, a(1, 2) = 6, a(2, 1) = tiny;
        Call general(f);
        prepare(general, {a});
        EXPECT_EQ(general.run(), oktStatusSingular) << general;
        // Step 0 gives row 0 the multiplier 1 / 2 = 0.5 and the element 0 − 0.5 · 6 = −3. Unlike
        // order 3, the general form does not record the exchange of the step that fails.
        a(0, 0) = 0.5, a(0, 2) = -3;
        EXPECT_TRUE(sameBits(general.get("dst")[0], a)) << general;
        EXPECT_TRUE(sameBits(general.get("pivotIndex")[0], column({1, 0, 2, 3, 4, 5, 6}))) << general;
    }
}

TEST(LUDecomposition, StopsOnlyTheSliceOfASingularMatrix) {
    for (const Function& f : functions("LUDecomp_ma_.*"))
        for (const int n : {2, 3})
            expectStopAtSingular(f, n, [&](Call& call) { call.out("pivotIndex", n, 1).set("order", n); });
}

TEST(LUDecomposition, ChecksItsArgumentsAndForksAboveItsThreshold) {
    for (const Function& f : functions("LUDecomp_.*")) {
        expectCheckOrder(f, usualCheckOrder, [](Call& call) { prepare(call, 3); });
        if (f.has("count"))
            expectThreshold(f, dense, 250, [](Call& call) { prepare(call, 2); });
    }
}

} // namespace
} // namespace rig
