/*
 * Runs the fuzz target as ordinary tests, on the files of the corpus directory and on three-byte
 * inputs that step through the function table.
 */
#include "fuzz/any_function.h"
#include "support/functions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rig {
namespace {

TEST(Fuzz, ReplaysTheCorpus) {
    for (const auto& entry : std::filesystem::directory_iterator(OKTM_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        callAnyFunction(bytes);
        // Stops at the first failing file, since the failure stays set and would be blamed on
        // later ones.
        ASSERT_FALSE(HasFailure()) << entry.path();
    }
}

// The first two bytes choose the function.
TEST(Fuzz, SamplesEveryFunction) {
    // For k = 300 the input is 1, 44 and the sample; later choices follow from these bytes.
    for (std::size_t k = 0; k < allFunctions().size() && !HasFailure(); ++k)
        for (std::uint8_t sample = 0; sample < 8; ++sample)
            callAnyFunction(std::vector{std::uint8_t(k / 256), std::uint8_t(k % 256), sample});
}

} // namespace
} // namespace rig
