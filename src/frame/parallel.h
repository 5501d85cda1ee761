// The parallel frame: one slice of a call's objects for each thread of an OpenMP team.
#pragma once

#include "arith/size.h"
#include "frame/work.h"

#include <oktm.h>

namespace oktm {

/// The objects begin … end − 1 of a call. Some kernels round by an object's place in its slice, so the bounds of the
/// slices are part of the library's behaviour.
struct Slice {
    Index begin, end;

    Index size() const { return end - begin; }
};

/// Calls step(i) for each object of the slice. A step that returns a status ends the slice at its first failure.
template <class Step>
OktResult forEachObject(Slice slice, Step&& step) {
    for (Index i = slice.begin; i < slice.end; ++i) {
        if constexpr (std::is_void_v<decltype(step(i))>)
            step(i);
        else if (const OktResult status = step(i); status != oktStatusOk) [[unlikely]]
            return status;
    }
    return oktStatusOk;
}

/// A call as the frame sees it, with its type erased so that the library holds one parallel region.
struct Job {
    const void* call;
    /// Runs the call's kernel on a slice, with `scratch` for its workBuffer or, if that is null, with the caller's.
    OktResult (*run)(const void* call, Slice slice, std::byte* scratch);
    int count;
    Work scratchBytes; ///< for each thread
};

/// Runs the job on a team and returns the first failure that a slice reports. With fewer than two threads, fewer
/// objects than threads, or no memory for the team's scratch, it runs on the calling thread instead.
OktResult runInParallel(const Job& job);

template <class Call>
using KernelFunction = OktResult (*)(const Call&, Slice);

/// A call whose kernel needs its `workBuffer` says how large that is. Each thread then gets one of its own.
template <class Call>
concept NeedsScratch = requires(const Call& call) {
    Work{call.scratchBytes()};
};

template <class Call, KernelFunction<Call> kernel>
OktResult parallelFrame(const Call& call) {
    const auto run = [](const void* erased, Slice slice, [[maybe_unused]] std::byte* scratch) {
        Call own = *static_cast<const Call*>(erased);
        if constexpr (NeedsScratch<Call>)
            if (scratch != nullptr)
                own.workBuffer = reinterpret_cast<decltype(own.workBuffer)>(scratch);
        return kernel(own, slice);
    };
    if constexpr (NeedsScratch<Call>)
        return runInParallel({&call, run, call.count, call.scratchBytes()});
    else
        return runInParallel({&call, run, call.count, 0});
}

} // namespace oktm
