// Sizes that may be known at compile time, and loops over them.
#pragma once

#include <cstddef>
#include <type_traits>

/// Stands before a loop with a constant trip count, to make it straight-line code. Sanitizer builds keep the loops:
/// they compile several times faster and check the same accesses.
#if defined(OKTM_CHECKED_BUILD)
#define OKTM_UNROLL
#elif defined(__clang__)
#define OKTM_UNROLL _Pragma("unroll")
#else
#define OKTM_UNROLL _Pragma("GCC unroll 64")
#endif

namespace oktm {

/// Every index, stride and offset inside the library. Arguments are 32 bits wide; their products are not.
using Index = std::ptrdiff_t;

inline constexpr int anySize = 0;

/// A number of elements: the constant N, or for `anySize` a run-time value. Both convert to Index.
template <int N>
struct Size {
    constexpr operator Index() const { return N; }
};

template <>
struct Size<anySize> {
    Index value;
    constexpr operator Index() const { return value; }
};

/// Calls path(Size<N>) with N = n where n is 3 to 6, and with N = anySize otherwise or when `eligible` is false:
///
///     withSize(order, [&]<int N>(Size<N> n) { ... });
template <class Path>
decltype(auto) withSize(Index n, bool eligible, Path&& path) {
    switch (eligible ? n : anySize) {
    case 3: return path(Size<3>{});
    case 4: return path(Size<4>{});
    case 5: return path(Size<5>{});
    case 6: return path(Size<6>{});
    default: return path(Size<anySize>{n});
    }
}

template <class Path>
decltype(auto) withSize(Index n, Path&& path) {
    return withSize(n, true, path);
}

/// Calls step(k) for k = 0 … n − 1: straight-line code for a fixed size, a loop otherwise.
template <int N, class Step>
void repeat(Size<N> n, Step&& step) {
    if constexpr (N == anySize) {
        for (Index k = 0; k < n; ++k)
            step(k);
    } else {
        OKTM_UNROLL
        for (Index k = 0; k < N; ++k)
            step(k);
    }
}

/// Calls step(k) for k = begin … end − 1, two to a turn of the loop: half the overhead where a step is one element.
template <class Step>
void forEachInPairs(Index begin, Index end, Step&& step) {
    Index k = begin;
    for (; k + 1 < end; k += 2) {
        step(k);
        step(k + 1);
    }
    if (k < end)
        step(k);
}

} // namespace oktm
