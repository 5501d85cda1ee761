#include "core/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace oktm {
namespace {

/// The sizes in bytes of the caches that the kernel lists for the first processor, such as "48K" or "32768K".
std::set<long> listedCaches() {
    std::set<long> sizes;
    const std::filesystem::path caches = "/sys/devices/system/cpu/cpu0/cache";
    for (int index = 0; std::filesystem::exists(caches / ("index" + std::to_string(index))); ++index) {
        std::string size;
        std::ifstream(caches / ("index" + std::to_string(index)) / "size") >> size;
        const long scale = size.back() == 'K' ? 1024 : size.back() == 'M' ? 1024 * 1024 : 1;
        sizes.insert(std::stol(size) * scale);
    }
    return sizes;
}

TEST(Platform, ReportsTheLargestCacheThatTheKernelLists) {
    int bytes = 0;
    oktGetMaxCacheSizeB(&bytes);
    const std::set<long> listed = listedCaches();
    if (listed.empty())
        EXPECT_GE(bytes, 0);
    else
        EXPECT_EQ(bytes, *listed.rbegin());
    // Asked again, it gives the same.
    int again = 0;
    oktGetMaxCacheSizeB(&again);
    EXPECT_EQ(again, bytes);
}

} // namespace
} // namespace oktm
