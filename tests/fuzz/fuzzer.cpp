/*
 * Turns a failed gtest expectation into an abort, which libFuzzer records as a crash.
 */
#include "fuzz/any_function.h"

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rig::callAnyFunction({data, size});
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}
