#include "frame/parallel.h"

#include "core/platform.h"

#include <immintrin.h>
#include <omp.h>

#include <algorithm>

namespace oktm {
namespace {

/// The slices are contiguous and in thread order; the first count mod team threads take one object more.
Slice sliceOf(Index thread, Index team, Index count) {
    const Index chunk = count / team, rest = count % team;
    const Index begin = thread * chunk + std::min(thread, rest);
    return {begin, begin + chunk + (thread < rest ? 1 : 0)};
}

/// Lends a thread the caller's rounding mode, flush flags and exception masks. Pool threads otherwise keep those they
/// were born with, and one call would mix two modes.
class BorrowedControlBits {
public:
    explicit BorrowedControlBits(unsigned callers) : own_(_mm_getcsr()) { adopt(callers); }
    ~BorrowedControlBits() { adopt(own_); }
    BorrowedControlBits(const BorrowedControlBits&) = delete;
    BorrowedControlBits& operator=(const BorrowedControlBits&) = delete;

private:
    static void adopt(unsigned state) {
        constexpr unsigned exceptionFlags = _MM_EXCEPT_MASK;
        const unsigned current = _mm_getcsr();
        if (((current ^ state) & ~exceptionFlags) != 0)
            _mm_setcsr((current & exceptionFlags) | (state & ~exceptionFlags));
    }

    unsigned own_;
};

OktResult runOnTeam(const Job& job, int threads, std::byte* scratch) {
    OktResult merged = oktStatusOk;
    const unsigned callersState = _mm_getcsr();
#pragma omp parallel num_threads(threads)
    {
        // The runtime may grant fewer threads than were asked for, down to one.
        const Index thread = omp_get_thread_num(), team = omp_get_num_threads();
        const BorrowedControlBits borrowed(callersState);
        const OktResult status =
            job.run(job.call, sliceOf(thread, team, job.count), scratch + thread * job.scratchBytes.amount);
        if (status != oktStatusOk) {
            // The section has a name because the unnamed one is shared with the application, which may be inside it.
#pragma omp critical(statusMerge)
            if (merged == oktStatusOk)
                merged = status;
        }
    }
    return merged;
}

} // namespace

OktResult runInParallel(const Job& job) {
    const int threads = ownGetNumThreads();
    const Work teamBytes = job.scratchBytes * std::max(threads, 0);
    if (threads >= 2 && job.count >= threads && teamBytes.amount != Work::saturated) {
        const ScratchBlock scratch(teamBytes.amount);
        if (teamBytes.amount == 0 || scratch.data() != nullptr)
            return runOnTeam(job, threads, scratch.data());
    }
    return job.run(job.call, {0, job.count}, nullptr);
}

} // namespace oktm
