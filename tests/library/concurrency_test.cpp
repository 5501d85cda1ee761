// Every function, called from many threads at once and with fewer threads than it asks for.
#include "support/any_call.h"

#include <omp.h>

#include <thread>

namespace rig {
namespace {

/// Square ones are symmetric and far from singular, with well separated eigenvalues.
Matrix benign(int rows, int columns) {
    Matrix a = reals(rows, columns);
    if (rows == columns)
        a = 0.1 * (a + transposed(a)) + Matrix::of(rows, rows, [](int r, int c) { return r == c ? 2 + r : 0; });
    return a;
}

/// The results of one call, large enough for a parallel frame where there is one.
Batch resultsWith(const Function& function, int threads) {
    reseed();
    Call call(function, {padded, function.has("order") ? 161 : 401, threads});
    bindAnyCall(call, {5, 5, 5}, benign);
    EXPECT_EQ(call.run(), oktStatusOk) << call;
    Batch all;
    for (const std::string& name : resultsOf(function))
        for (Matrix& object : call.get(name))
            all.push_back(std::move(object));
    return all;
}

/// Checks every `step`-th function. Some kernels round by an object's place in its slice, hence the tolerance.
void expectSerialResults(std::size_t first, std::size_t step) {
    for (std::size_t k = first; k < allFunctions().size(); k += step) {
        const Function& function = allFunctions()[k];
        const Batch serial = resultsWith(function, 1), parallel = resultsWith(function, 4);
        for (std::size_t i = 0; i < serial.size(); ++i) {
            if (!sameValues(parallel[i], serial[i])) {
                ASSERT_TRUE(near(parallel[i], serial[i], 100 * function.epsilon()))
                    << function.name << ", object " << i;
            }
        }
    }
}

TEST(Concurrency, ApplicationThreadsCallAtOnce) {
    constexpr std::size_t callers = 4;
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < callers; ++t)
        threads.emplace_back(expectSerialResults, t, callers);
}

// Without nesting, each call gets a team of one. With it, and under the thread limit that CTest sets for this program,
// calls compete for a few threads and get teams of any size below the four that they ask for.
TEST(Concurrency, CallsFromInsideAnOpenMpRegionLoseNoObject) {
    for (const int levels : {1, 2}) {
        omp_set_max_active_levels(levels);
#pragma omp parallel num_threads(3)
        expectSerialResults(3 * (levels - 1) + omp_get_thread_num(), 6);
    }
}

TEST(Concurrency, AFailureMayBeReportedInsideTheApplicationsCriticalSection) {
    Call call(function("AffineTransform3DH_mva_32f"), {dense, 200, 4});
    bindAnyCall(call, {}, [](int rows, int columns) { return Matrix(rows, columns); });
    OktResult status = oktStatusOk;
#pragma omp critical
    status = call.run();
    EXPECT_EQ(status, oktStatusZeroDivisor);
}

} // namespace
} // namespace rig
