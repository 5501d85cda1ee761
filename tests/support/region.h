// Memory that notices stray accesses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rig {

/// A mapping between two guard pages. Of a large one, only the pages that hold an element are accessible.
/// Everything starts out as canaries: signalling NaNs, so that even a sum that is stored back changes them.
class Region {
public:
    /// Room for elements at the given byte offsets. Offset 0 lies at `phase` modulo 64 or, for a negative phase, so
    /// that the last element ends at the guard page.
    Region(std::span<const std::ptrdiff_t> offsets, int elementSize, int phase);
    ~Region();
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    std::byte* base() const { return base_; }

    /// Remembers the contents, for `changed` and `intact`.
    void remember();
    bool changed(const std::byte* element) const;
    /// Accepts the present value of an element as if it had been remembered.
    void excuse(const std::byte* element);
    /// Whether all but the excused elements are as remembered.
    bool intact() const;

    /// Under AddressSanitizer, makes even a read of anything but the given elements an error, until `unseal`.
    void seal(std::span<const std::ptrdiff_t> offsets);
    void unseal();

private:
    struct Window {
        std::span<std::byte> memory;
        std::vector<std::byte> before, excused;
    };

    std::size_t windowOf(const std::byte* element) const;
    void open(std::byte* begin, std::byte* end);

    int elementSize_;
    std::span<std::byte> mapping_;
    std::byte* base_;
    std::vector<Window> windows_;
};

} // namespace rig
