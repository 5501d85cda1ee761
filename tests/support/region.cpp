/*
 * Maps memory without access, then opens either the whole interior or just the pages that hold
 * elements, and fills them with a NaN pattern. The opened windows, kept in ascending address
 * order, are the state that the later methods share. `remember` takes two snapshots of them and
 * must come first: `changed` compares an element with one snapshot, `excuse` updates the other,
 * and `intact` compares whole windows with that other one.
 */
#include "support/region.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace rig {
namespace {

constexpr std::ptrdiff_t page = 4096, sparseFrom = std::ptrdiff_t{1} << 28;

std::byte* pageOf(std::byte* address) { return address - reinterpret_cast<std::uintptr_t>(address) % page; }

} // namespace

Region::Region(std::span<const std::ptrdiff_t> offsets, int elementSize, int phase) : elementSize_(elementSize) {
    const std::ptrdiff_t extent = offsets.empty() ? 0 : *std::max_element(offsets.begin(), offsets.end()) + elementSize;
    // The 128 spare bytes let `base_` move down by up to 63 for the phase and still lie in the
    // opened pages.
    const std::ptrdiff_t inner = (extent + 128 + page - 1) / page * page;
    void* const start = mmap(nullptr, inner + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    mapping_ = {static_cast<std::byte*>(start), static_cast<std::size_t>(inner + 2 * page)};

    std::byte* const guard = mapping_.data() + page + inner;
    base_ = guard - extent;
    // With an extent of 100, `base_` starts at 28 modulo 64, so phase 1 moves it down by 27, which
    // leaves 27 bytes between the last element and the guard page.
    if (phase >= 0)
        base_ -= (reinterpret_cast<std::uintptr_t>(base_) - phase) % 64;

    if (extent < sparseFrom) {
        open(mapping_.data() + page, guard);
        return;
    }
    std::vector<std::ptrdiff_t> sorted(offsets.begin(), offsets.end());
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t k = 0; k < sorted.size();) {
        std::byte *const begin = pageOf(base_ + sorted[k]), *end = begin;
        // The window grows while the next element starts no later than the page after it. Its end
        // follows from the element's last byte, as an element may straddle two pages.
        for (; k < sorted.size() && base_ + sorted[k] < end + page; ++k)
            end = pageOf(base_ + sorted[k] + elementSize - 1) + page;
        open(begin, end);
    }
}

Region::~Region() { munmap(mapping_.data(), mapping_.size()); }

void Region::open(std::byte* begin, std::byte* end) {
    if (mprotect(begin, end - begin, PROT_READ | PROT_WRITE) != 0)
        throw std::bad_alloc();
    windows_.push_back({{begin, end}, {}, {}});

    // Each region has its own payload, so that a gap copied from one to another shows too.
    static thread_local std::uint32_t payload = 0;
    payload = payload % 0xfffff + 1;
    const std::uint64_t high = elementSize_ == 4 ? 0x7f800000 + payload : 0x7ff00000 + payload % 0x7ffff;
    const std::uint64_t canary = high << 32 | (elementSize_ == 4 ? high : 0);
    // The fill starts at a page boundary, but elements count from `base_`. If that is 3 modulo 8,
    // rotating by 24 bits puts the first byte of the canary at addresses that are 3 modulo 8.
    const std::uint64_t inPhase = std::rotl(canary, 8 * static_cast<int>(reinterpret_cast<std::uintptr_t>(base_) % 8));
    std::memcpy(begin, &inPhase, 8);
    for (std::ptrdiff_t filled = 8; filled < end - begin; filled *= 2)
        std::memcpy(begin + filled, begin, std::min(filled, end - begin - filled));
}

void Region::remember() {
    for (Window& window : windows_) {
        window.before.assign(window.memory.data(), window.memory.data() + window.memory.size());
        // `changed` keeps comparing with `before`, so an excused element still counts as changed.
        window.excused = window.before;
    }
}

std::size_t Region::windowOf(const std::byte* element) const {
    const auto isBefore = [&](const Window& window) { return window.memory.data() <= element; };
    // The last window that starts at or before the element. The element must lie in a window: an
    // address below the first would give an index of −1, wrapped.
    return std::partition_point(windows_.begin(), windows_.end(), isBefore) - windows_.begin() - 1;
}

bool Region::changed(const std::byte* element) const {
    const Window& window = windows_[windowOf(element)];
    return std::memcmp(element, &window.before[element - window.memory.data()], elementSize_) != 0;
}

void Region::excuse(const std::byte* element) {
    Window& window = windows_[windowOf(element)];
    std::memcpy(&window.excused[element - window.memory.data()], element, elementSize_);
}

bool Region::intact() const {
    return std::all_of(windows_.begin(), windows_.end(), [](const Window& window) {
        return std::memcmp(window.memory.data(), window.excused.data(), window.memory.size()) == 0;
    });
}

void Region::seal(std::span<const std::ptrdiff_t> offsets) {
    // Poisoning comes first, since it covers the elements too.
    for (const Window& window : windows_)
        ASAN_POISON_MEMORY_REGION(window.memory.data(), window.memory.size());
    for (const std::ptrdiff_t offset : offsets)
        ASAN_UNPOISON_MEMORY_REGION(base_ + offset, elementSize_);
}

void Region::unseal() {
    for (const Window& window : windows_)
        ASAN_UNPOISON_MEMORY_REGION(window.memory.data(), window.memory.size());
}

} // namespace rig
