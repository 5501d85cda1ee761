// The map over a run of adjacent elements, in whole registers: a long vector, a row, or objects that lie back to back.
//
// Sources are read through streams:
//
//     template <int n> Row<T, n> next();      the next n elements
//     bool trails(const T* dst) const;        whether a block would read elements that its own first results replace
#pragma once

#include "arith/lane_sum.h"
#include "arith/row.h"
#include "frame/entry.h"

#include <cstdint>

namespace oktm {

/// A run is mapped in blocks of four registers, each read in full before it is written.
template <class T>
inline constexpr int blockLength = 4 * registerLanes<T>;

inline Index bytesBetween(const void* from, const void* to) {
    return static_cast<Index>(reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from));
}

/// A stretch of memory, by default an empty one.
struct Span {
    std::uintptr_t begin = UINTPTR_MAX, end = 0;

    template <class T>
    static Span of(const T* first, Index length) {
        const auto address = reinterpret_cast<std::uintptr_t>(first);
        return {address, address + length * sizeof(T)};
    }
    bool meets(Span other) const { return begin < other.end && other.begin < end; }
    void extendOver(Span other) { *this = {std::min(begin, other.begin), std::max(end, other.end)}; }
};

template <class T>
struct MemoryStream {
    const T* at;

    template <int n>
    Row<T, n> next() {
        at += n;
        return Row<T, n>::load(at - n);
    }
    bool trails(const T* dst) const {
        const Index distance = bytesBetween(at, dst);
        return distance > 0 && distance < blockLength<T> * Adjacent<T>{};
    }
};

template <class T>
struct ConstantStream {
    T value;

    template <int n>
    Row<T, n> next() {
        return Row<T, n>::filled(value);
    }
    bool trails(const T*) const { return false; }
};

/// dst[j] = operation(x[j], y[j]). Whatever overlaps, the result is that of taking the elements one by one, in order.
template <class T>
void mapRun(auto operation, auto x, auto y, T* dst, Index length) {
    constexpr int lanes = registerLanes<T>;
    const auto take = [&]<int n>(Size<n>) {
        Row<T, n>::map(operation, x.template next<n>(), y.template next<n>()).store(dst);
        dst += n;
        return n;
    };
    if (!x.trails(dst) && !y.trails(dst)) [[likely]] {
        // Aligned stores split no cache line, which repays the single steps if the run is long.
        if (Index head = alignmentHead(dst); length >= 2 * blockLength<T> && head != endlessHead)
            for (; head > 0; --head)
                length -= take(Size<1>{});
        while (length >= blockLength<T>)
            length -= take(Size<blockLength<T>>{});
        while (length >= lanes)
            length -= take(Size<lanes>{});
        if (length >= lanes / 2)
            length -= take(Size<lanes / 2>{});
    }
    while (length > 0)
        length -= take(Size<1>{});
}

/// mapRun out of line: one copy serves every function with the same operation and kinds of stream.
template <class T>
OKTM_KERNEL void mapLongRun(auto operation, auto x, auto y, T* dst, Index length) {
    mapRun(operation, x, y, dst, length);
}

} // namespace oktm
