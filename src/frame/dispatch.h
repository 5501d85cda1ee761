// The decisions between an entry point and its kernel: checks, choice of kernel, calling thread or team.
//
// A call is an aggregate of a function's arguments, in their order, with these members:
//
//     OktResult check() const;                          the argument checks, in their order
//     auto contiguous() const;                          allContiguous(operands…); left out by a call with one kernel
//     template <Kernel kind> OktResult run(Slice) const;    the work on some of its objects
//     count                                             left out by a call on single objects
//     Work work() const;                                the work estimate, if the call has a parallel frame
//     Work scratchBytes() const;                        the size of `workBuffer`, if each thread needs its own
#pragma once

#include "frame/check.h"
#include "frame/parallel.h"

#include <concepts>

namespace oktm {

// clang-format off
template <class Call> concept HasTwoKernels = requires(const Call& call) { { call.contiguous() } -> std::same_as<bool>; };
template <class Call> concept IsScattered   = requires(const Call& call) { { call.contiguous() } -> std::same_as<NoElementStrides>; };
// clang-format on

/// The kind of the kernel that has no suffix to its name.
template <class Call>
inline constexpr Kernel firstKind = HasTwoKernels<Call> ? Kernel::contiguous
                                    : IsScattered<Call> ? Kernel::scattered
                                                        : Kernel::strided;

template <class Call>
inline constexpr Kernel secondKind = HasTwoKernels<Call> ? Kernel::strided : firstKind<Call>;

template <Kernel kind, class Call>
OktResult runKernel(const Call& call, Slice slice) {
    // The call is read in place, each field by a load as wide as the store that wrote it, which the store forwards at
    // once. A copy would read it in 16-byte pieces, which wait until the narrower stores of the entry point reach the
    // cache, so that no call could overlap the one before.
    return call.template run<kind>(slice);
}

template <class Call, KernelFunction<Call> first, KernelFunction<Call> second>
OktResult chooseKernel(const Call& call, Slice slice) {
    if constexpr (HasTwoKernels<Call>)
        if (!call.contiguous())
            return second(call, slice);
    return first(call, slice);
}

template <class Call>
Slice allObjects(const Call& call) {
    if constexpr (requires { call.count; })
        return {0, call.count};
    else
        return {0, 1};
}

/// A function that always runs on the calling thread.
template <auto kernel, class Call>
OktResult dispatch(const Call& call) {
    if (const OktResult status = call.check(); status != oktStatusOk) [[unlikely]]
        return status;
    return kernel(call, allObjects(call));
}

/// A function whose implementation does the work itself, with no kernels:
///
///     OKTM_PLAIN_FUNCTION(oktmExtract_v_32f, perform<Extraction<…>>);
template <class Call>
OktResult perform(auto... arguments) {
    return dispatch<chooseKernel<Call, runKernel<firstKind<Call>, Call>, runKernel<secondKind<Call>, Call>>>(
        Call{arguments...});
}

/// A function that hands calls above its threshold to its parallel frame.
template <auto kernel, auto frame, Thresholds thresholds, class Call>
OktResult dispatch(const Call& call) {
    if (const OktResult status = call.check(); status != oktStatusOk) [[unlikely]]
        return status;
    int threshold = thresholds.contiguous;
    if constexpr (thresholds.strided != thresholds.contiguous)
        threshold = call.contiguous() ? thresholds.contiguous : thresholds.strided;
    return call.work().amount > threshold ? frame(call) : kernel(call, allObjects(call));
}

} // namespace oktm
