// A process that has used a team, and forks.
#include <gtest/gtest.h>
#include <oktm.h>
#include <omp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int team = 4;

/// 3x3 products of ones, each of whose elements is 3.
class ProductsOfOnes {
public:
    static constexpr int count = 200'000, bytes = 9 * sizeof(float);

    /// Whether the call succeeds and gives 3 everywhere.
    bool run() {
        std::fill(dst_.begin(), dst_.end(), 0.0F);
        const OktResult status = oktmMul_mama_32f(ones_.data(), bytes, 12, 4, 3, 3, ones_.data(), bytes, 12, 4, 3, 3,
                                                  dst_.data(), bytes, 12, 4, count);
        return status == oktStatusOk && std::all_of(dst_.begin(), dst_.end(), [](float x) { return x == 3; });
    }

private:
    std::vector<float> ones_ = std::vector<float>(9 * count, 1.0F), dst_ = std::vector<float>(9 * count);
};

/// Shows the caller how a call was split. Matrix 0 is not positive definite, which stops only its own slice: the next
/// slices factorise their identities, and the objects between stay as they were.
class SliceProbe {
public:
    /// Divisible by every team size up to 8.
    static constexpr int count = 4200, bytes = 9 * sizeof(double);

    SliceProbe() {
        for (int i = 1; i < count; ++i)
            for (int d = 0; d < 3; ++d)
                src_[9 * i + 4 * d] = 1;
    }

    /// The index of the first object after 0 that was factorised, or count if none was: the size of the first slice.
    int firstSlice() {
        std::fill(dst_.begin(), dst_.end(), -7.0);
        if (oktmCholeskyDecomp_ma_64f(src_.data(), bytes, 24, 8, dst_.data(), bytes, 24, 8, 3, count) !=
            oktStatusNotPositiveDefinite)
            return -1;
        int i = 1;
        while (i < count && dst_[9 * i] == -7)
            ++i;
        return i;
    }

private:
    std::vector<double> src_ = std::vector<double>(9 * count), dst_ = std::vector<double>(9 * count);
};

/// Waits for the child for some seconds, far longer than its calls take, and kills it if it is still running.
/// Returns its exit status, 128 + the signal that ended it, or -1 if it was still running.
int exitStatusWithin(pid_t child, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The runtime's pool does not survive fork(), so the child runs every call on its calling thread; the parent keeps its
// team.
TEST(Fork, TheChildRunsEachCallOnItsOwnThreadAndTheParentKeepsItsTeam) {
    omp_set_num_threads(team);
    ProductsOfOnes products;
    SliceProbe probe;
    ASSERT_TRUE(products.run());
    ASSERT_EQ(probe.firstSlice(), SliceProbe::count / team);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only the exit status speaks from here: 1 for a wrong product, 2 for a call that was split.
        const bool productsRight = products.run(), split = probe.firstSlice() != SliceProbe::count;
        _exit(!productsRight ? 1 : split ? 2 : 0);
    }
    EXPECT_EQ(exitStatusWithin(child, std::chrono::seconds(10)), 0)
        << "-1: the child hung, 1: wrong products, 2: a split call";

    EXPECT_TRUE(products.run());
    EXPECT_EQ(probe.firstSlice(), SliceProbe::count / team);
}

} // namespace
