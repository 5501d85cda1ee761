// One row for each exported function. The macros only make names; the logic is in dispatch.h.
//
//     oktmAdd_vava_32f                 exported stub: jumps through the slot oktmAdd_vava_32f_arraddr
//     q7_oktmAdd_vava_32f              packs the arguments into a call, checks it, weighs it
//     q7_ownOMP_oktmAdd_vava_32f       above the threshold: one slice of the objects for each thread
//     q7_ownoktmAdd_vava_32f[_S2]      the kernels: picks the size once, walks the slice
//
// Rows stand inside namespace oktm, and the type of the call stands in brackets because it may hold commas.
#pragma once

#include "frame/dispatch.h"

#include <string_view>

/// Marks a function that a profile should show by name, with everything that it calls compiled into it.
#if defined(OKTM_CHECKED_BUILD)
#define OKTM_KERNEL [[gnu::noinline]]
#else
#define OKTM_KERNEL [[gnu::noinline, gnu::flatten]]
#endif

#if defined(__CET__)
#define OKTM_BRANCH_TARGET "endbr64\n"
#else
#define OKTM_BRANCH_TARGET ""
#endif

/// Exports `name` as a jump through its constant slot to q7_<name>. The slot has the type of the public prototype, so
/// an implementation that does not fit it is rejected.
#define OKTM_ENTRY(name)                                                                                               \
    [[gnu::used]] static decltype(&::name) const name##_arraddr asm(#name "_arraddr") = q7_##name;                     \
    asm(".pushsection .text\n"                                                                                         \
        ".balign 8\n"                                                                                                  \
        ".globl " #name "\n"                                                                                           \
        ".type " #name ", @function\n" #name ":\n" OKTM_BRANCH_TARGET "jmp *" #name "_arraddr(%rip)\n"                 \
        ".size " #name ", . - " #name "\n"                                                                             \
        ".popsection")

#define OKTM_UNWRAP(...) __VA_ARGS__

/// The kernels of a function, and <name>_kernel, which chooses between them. The general-stride kernel of an _L
/// function ends in _LS2 and that of any other in _S2; the compiler drops the kernels that are never chosen.
/// No store through the data pointers reaches the call, and `__restrict__` says so, so its fields stay in registers.
#define OKTM_KERNELS(name, Call)                                                                                       \
    using name##_call = OKTM_UNWRAP Call;                                                                              \
    OKTM_KERNEL static OktResult q7_own##name(const name##_call& __restrict__ call, Slice slice) {                     \
        return runKernel<firstKind<name##_call>>(call, slice);                                                         \
    }                                                                                                                  \
    OKTM_KERNEL static OktResult q7_own##name##_S2(const name##_call& __restrict__ call, Slice slice) {                \
        return runKernel<secondKind<name##_call>>(call, slice);                                                        \
    }                                                                                                                  \
    OKTM_KERNEL static OktResult q7_own##name##S2(const name##_call& __restrict__ call, Slice slice) {                 \
        return runKernel<secondKind<name##_call>>(call, slice);                                                        \
    }                                                                                                                  \
    static constexpr auto name##_kernel = chooseKernel < name##_call, q7_own##name,                                    \
                          std::string_view(#name).ends_with("_L") ? q7_own##name##S2 : q7_own##name##_S2 >

/// A function that always runs on the calling thread:
///     OKTM_FUNCTION(oktmTrace_m_32f, (Traces<Matrix, float, Standard>));
#define OKTM_FUNCTION(name, Call)                                                                                      \
    OKTM_KERNELS(name, Call);                                                                                          \
    template <class... Arguments>                                                                                      \
    [[gnu::flatten]] static OktResult q7_##name(Arguments... arguments) {                                              \
        return dispatch<name##_kernel>(name##_call{arguments...});                                                     \
    }                                                                                                                  \
    OKTM_ENTRY(name)

/// A function with a parallel frame. The last argument gives its Thresholds: {1500} or {.contiguous = …, .strided = …}.
#define OKTM_ARRAY_FUNCTION(name, Call, ...)                                                                           \
    OKTM_KERNELS(name, Call);                                                                                          \
    [[gnu::noinline]] static OktResult q7_ownOMP_##name(const name##_call& call) {                                     \
        return parallelFrame<name##_call, name##_kernel>(call);                                                        \
    }                                                                                                                  \
    template <class... Arguments>                                                                                      \
    [[gnu::flatten]] static OktResult q7_##name(Arguments... arguments) {                                              \
        constexpr Thresholds thresholds = __VA_ARGS__;                                                                 \
        return dispatch<name##_kernel, q7_ownOMP_##name, thresholds>(name##_call{arguments...});                       \
    }                                                                                                                  \
    OKTM_ENTRY(name)

/// A function with no kernels, whose implementation is one ordinary function of its arguments:
///
///     OKTM_PLAIN_FUNCTION(oktmLen_v3_32f, length<3>);
#define OKTM_PLAIN_FUNCTION(name, ...)                                                                                 \
    template <class... Arguments>                                                                                      \
    OKTM_KERNEL static OktResult q7_##name(Arguments... arguments) {                                                   \
        return __VA_ARGS__(arguments...);                                                                              \
    }                                                                                                                  \
    OKTM_ENTRY(name)
