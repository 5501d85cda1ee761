// The test rig: what every family's tests include. A family's test is a pattern for its functions and a formula.
#pragma once

#include "support/call.h"

namespace rig {

using CallStep = std::function<void(Call&)>;

/// Runs `test` on a fresh call in every spacing, on one thread. It stops early once the test has failed.
void forEachSpacing(const Function& function, const CallStep& test);

/// Runs `test` on `count` objects and a team of threads, with contiguous and with strided operands, and expects that
/// the call enters its parallel frame. A function on single objects is skipped.
void forEachTeam(const Function& function, int count, const CallStep& test);

/// Both of the above. `forkingCount` is any count whose work estimate is above the function's thresholds.
void forEachScenario(const Function& function, int forkingCount, const CallStep& test);

/// Expects that a call made by `prepare` stays on the calling thread with `lastSerialCount` objects, and enters its
/// parallel frame with one more.
void expectThreshold(const Function& function, const Spacing& spacing, int lastSerialCount, const CallStep& prepare);

/// Spoils the valid call that `prepare` makes in every way, one argument and two at a time, and expects the status of
/// the check that comes first in `order`, with nothing written.
///
/// `order` lists null, count, size, mismatch, stride and offset. A word may be narrowed: objectStride takes those
/// strides out of stride, and src:offset takes the offset of the operand src out of offset. Each of `mismatches` is a
/// parameter with a positive value that makes the sizes disagree.
void expectCheckOrder(const Function& function, const std::string& order, const CallStep& prepare,
                      const Call::Overrides& mismatches = {});

inline const std::string usualCheckOrder = "null count size mismatch stride offset";

} // namespace rig
