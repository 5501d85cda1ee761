// What a data error does to an array call: each slice stops at its first failing object.
#pragma once

#include "support/call.h"

namespace rig {

/// Calls visit(i) for the objects that the last run must have reached, in order. `visit` checks object i and returns
/// whether it succeeds. After one that does not, the rest of its slice is expected to be untouched in all `outputs`.
inline void forEachReachedObject(const Call& call, const std::vector<std::string>& outputs,
                                 const std::function<bool(int i)>& visit) {
    for (const Slice& slice : call.slices()) {
        int i = slice.begin;
        while (i < slice.end && visit(i))
            ++i;
        for (++i; i < slice.end; ++i)
            for (const std::string& output : outputs)
                EXPECT_TRUE(!call.function().has(output) || call.untouched(output, i))
                    << output << " of object " << i << " is written after a failure: " << call;
    }
}

} // namespace rig
