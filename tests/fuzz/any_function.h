// The fuzz target: bytes choose a function, its geometry, its data and, now and then, bad arguments.
#pragma once

#include <cstdint>
#include <span>

namespace rig {

/// Makes the call that the bytes describe. The running test fails on a stray write, on any write before an argument
/// error, and on a status that is unknown or that does not fit the arguments.
void callAnyFunction(std::span<const std::uint8_t> bytes);

} // namespace rig
