#include "core/platform.h"

#include <omp.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace oktm {

int ownGetNumThreads() { return omp_get_max_threads(); }

void oktGetMaxCacheSizeB(int* bytes) {
    long largest = 0;
#ifdef _SC_LEVEL1_DCACHE_SIZE
    for (const int level :
         {_SC_LEVEL1_DCACHE_SIZE, _SC_LEVEL2_CACHE_SIZE, _SC_LEVEL3_CACHE_SIZE, _SC_LEVEL4_CACHE_SIZE})
        largest = std::max(largest, sysconf(level));
#endif
    *bytes = static_cast<int>(std::min<long>(largest, INT_MAX));
}

ScratchBlock::ScratchBlock(std::size_t bytes)
    : data_(bytes > 0 ? static_cast<std::byte*>(omp_alloc(bytes, omp_null_allocator)) : nullptr) {}

ScratchBlock::~ScratchBlock() {
    if (data_)
        omp_free(data_, omp_null_allocator);
}

} // namespace oktm
