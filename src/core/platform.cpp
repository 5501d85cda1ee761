#include "core/platform.h"

#include <omp.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>

namespace oktm {
namespace {

/// Set in the child of a fork(), and never cleared. The OpenMP runtime's pool does not survive fork(): one runtime's
/// child waits for ever on a team that it no longer has, so a child runs every call on its calling thread instead.
/// The handler runs on the child's only thread before fork() returns there, which then sees the store in program order,
/// as do the threads that it starts later through pthread_create: relaxed order is enough. A lock-free store is all
/// that the handler does, for in the child of a threaded process only async-signal-safe work is allowed.
std::atomic<bool> inForkedChild{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void noteForkedChild() { inForkedChild.store(true, std::memory_order_relaxed); }

/// Registered once, when the library is loaded. Only a lack of memory makes it fail, and children then fork teams.
[[maybe_unused]] const int forkHandlerStatus = pthread_atfork(nullptr, nullptr, noteForkedChild);

} // namespace

int ownGetNumThreads() { return inForkedChild.load(std::memory_order_relaxed) ? 1 : omp_get_max_threads(); }

namespace {

/// The largest cache that the kernel lists for the first processor, in bytes, or 0. Its sizes read "32768K".
long largestListedCache() {
    long largest = 0;
    for (int index = 0;; ++index) {
        char name[64];
        std::snprintf(name, sizeof name, "/sys/devices/system/cpu/cpu0/cache/index%d/size", index);
        std::FILE* file = std::fopen(name, "r");
        if (!file)
            return largest;
        long size = 0;
        char unit = 0;
        if (std::fscanf(file, "%ld%c", &size, &unit) >= 1)
            largest = std::max(largest, unit == 'K' ? size << 10 : unit == 'M' ? size << 20 : size);
        std::fclose(file);
    }
}

/// What the C library reads from the processor. A virtual machine may show it a cache that no core has: one seen here
/// said 256 MiB where each core reaches 32 MiB.
long largestReportedCache() {
    long largest = 0;
#ifdef _SC_LEVEL1_DCACHE_SIZE
    for (const int level :
         {_SC_LEVEL1_DCACHE_SIZE, _SC_LEVEL2_CACHE_SIZE, _SC_LEVEL3_CACHE_SIZE, _SC_LEVEL4_CACHE_SIZE})
        largest = std::max(largest, sysconf(level));
#endif
    return largest;
}

} // namespace

/// The operating system's answer where it gives one, asked once: calls that weigh their stores ask every time. Threads
/// that ask at once all find the same answer, so any of them may keep it.
void oktGetMaxCacheSizeB(int* bytes) {
    static std::atomic<long> known{-1};
    long largest = known.load(std::memory_order_relaxed);
    if (largest < 0) {
        const long listed = largestListedCache();
        largest = listed > 0 ? listed : largestReportedCache();
        known.store(largest, std::memory_order_relaxed);
    }
    *bytes = static_cast<int>(std::min<long>(largest, INT_MAX));
}

ScratchBlock::ScratchBlock(std::size_t bytes)
    : data_(bytes > 0 ? static_cast<std::byte*>(omp_alloc(bytes, omp_null_allocator)) : nullptr) {}

ScratchBlock::~ScratchBlock() {
    if (data_)
        omp_free(data_, omp_null_allocator);
}

} // namespace oktm
