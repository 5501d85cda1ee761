// Names for the instances of a general-size algorithm, which single matrices and arrays of all layouts share.
#pragma once

#include "frame/entry.h"

/// Makes the kernel `name` of `algorithm` for one type of source view, and the overload of <algorithm>Kernel that calls
/// it. Views come by value, so that stores through them cannot change them.
#define OKTM_NAMED_INSTANCE(name, algorithm, Source)                                                                   \
    OKTM_KERNEL OktResult name(const Source src, const auto... rest) { return algorithm(src, rest...); }               \
    OktResult algorithm##Kernel(const Source& src, const auto&... rest) { return name(src, rest...); }                 \
    static_assert(true)
