// The scratch block and the status merge of the parallel frame, seen through inversion of order 2, which needs both.
#include "support/rig.h"

#include <omp.h>

#include <algorithm>
#include <cmath>

namespace rig {
namespace {

constexpr int count = 1000;

Call inversions(int threads, const std::vector<int>& singular = {}) {
    Call call(function("Invert_ma_64f"), {dense, count, threads});
    Batch a;
    // Powers of two have exact inverses, which allows the tolerance of 0 in expectInvertedExcept.
    for (int i = 0; i < count; ++i)
        a.push_back(diagonal({1, std::ldexp(1, i % 50)}));
    for (const int i : singular)
        a[i] = Matrix(2, 2);
    call.in("src", a);
    call.scratch(5).out("dst", 2, 2).set("order", 2);
    return call;
}

/// Expects the inverses of all objects but those of the given ranges, which must be untouched.
void expectInvertedExcept(const Call& call, const std::vector<Slice>& skipped) {
    const Batch actual = call.get("dst");
    for (int i = 0; i < count; ++i) {
        const bool isSkipped = std::ranges::any_of(skipped, [&](Slice s) { return s.begin <= i && i < s.end; });
        ASSERT_TRUE(isSkipped ? call.untouched("dst", i) : near(actual[i], diagonal({1, std::ldexp(1, -(i % 50))}), 0))
            << "object " << i;
    }
}

TEST(ParallelScratch, OnlyTheCallingThreadAloneUsesTheWorkBuffer) {
    // With more threads than objects the call runs on the calling thread, just as with one thread.
    for (const int threads : {1, 4, count + 1}) {
        Call call = inversions(threads);
        ASSERT_EQ(call.run(), oktStatusOk);
        EXPECT_EQ(call.untouched("workBuffer"), threads == 4) << call;
        expectInvertedExcept(call, {});
    }
}

TEST(ParallelScratch, ATeamOfOneTakesAllObjectsAndStillItsOwnScratch) {
    Call call = inversions(4, {600});
    const int levels = omp_get_max_active_levels();
    // Zero active levels make a parallel region run with one thread. It gets a single slice of all
    // 1000 objects, so the failure at 600 leaves the rest untouched, not just those up to 750.
    omp_set_max_active_levels(0);
    EXPECT_EQ(call.run(), oktStatusSingular);
    omp_set_max_active_levels(levels);
    EXPECT_TRUE(call.untouched("workBuffer"));
    expectInvertedExcept(call, {{600, count}});
}

TEST(ParallelScratch, AFailedAllocationFallsBackToTheCallingThread) {
    // A pool of one byte with a null fallback makes larger allocations fail instead of turning to
    // default memory.
    omp_alloctrait_t traits[] = {{omp_atk_pool_size, 1}, {omp_atk_fallback, omp_atv_null_fb}};
    const omp_allocator_handle_t exhausted = omp_init_allocator(omp_default_mem_space, 2, traits);
    const omp_allocator_handle_t usual = omp_get_default_allocator();
    Call call = inversions(4, {600});
    omp_set_default_allocator(exhausted);
    EXPECT_EQ(call.run(), oktStatusSingular);
    // Restored before the allocator is destroyed, so that the default never names a destroyed one.
    omp_set_default_allocator(usual);
    omp_destroy_allocator(exhausted);
    EXPECT_FALSE(call.untouched("workBuffer"));
    expectInvertedExcept(call, {{600, count}});
}

TEST(StatusMerge, EachFailingSliceStopsByItself) {
    Call call = inversions(4, {260, 990});
    EXPECT_EQ(call.run(), oktStatusSingular);
    // Four slices of 250: the second stops at 260 and leaves the rest up to 500, the last stops at
    // 990, and the other two finish.
    expectInvertedExcept(call, {{260, 500}, {990, count}});
}

} // namespace
} // namespace rig
