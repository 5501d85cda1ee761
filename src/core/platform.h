// What the library asks of the machine it runs on.
#pragma once

#include <cstddef>

namespace oktm {

/// How many threads a call may use: the OpenMP runtime's maximum, so OMP_NUM_THREADS and omp_set_num_threads apply;
/// but 1 for good in the child of a fork(), where the runtime's pool is gone.
int ownGetNumThreads();

/// Stores the size in bytes of the largest processor cache, or 0 when the system does not tell.
void oktGetMaxCacheSizeB(int* bytes);

/// An uninitialised block from the OpenMP runtime's default allocator, held for the length of a scope.
class ScratchBlock {
public:
    explicit ScratchBlock(std::size_t bytes);
    ~ScratchBlock();
    ScratchBlock(const ScratchBlock&) = delete;
    ScratchBlock& operator=(const ScratchBlock&) = delete;

    /// Null when no bytes were asked for, or when they could not be had.
    std::byte* data() const { return data_; }

private:
    std::byte* data_;
};

} // namespace oktm
