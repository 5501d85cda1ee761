// dst = A·x for contiguous arrays of small shapes that have no groupings of their own, such as 2 × 2 and 3 × 4.
//
// Where blocks.h takes two such objects as a pair, they make one block, too short to look at an address. Its lanes then
// come to a fixed grouping, which runs as straight-line code, about three times as fast.
#pragma once

#include "product/vector/square.h"

namespace oktm::vector_product {

/// Calls path(Size<n>) if n lies in first … last.
template <int first, int last>
void withSizeIn(Index n, const auto& path) {
    if (n == first)
        path(Size<first>{});
    else if constexpr (first < last)
        withSizeIn<first + 1, last>(n, path);
}

template <class T>
constexpr SumTree pairedGrouping(int length) {
    return length == 2 ? "_01" : (registerLanes<T> == 8 ? grouped::asEightLanes : grouped::asFourLanes)[length].sum;
}

constexpr bool hasSquarePath(int height, int length) { return height == length && length >= 3; }

/// Multiplies the pairs of a slice if A, as it is used, has 2 to 4 rows of 2 to 6 elements. Returns what is left.
template <Use use, class T, class Layout>
Slice multiplySmallPairs(Slice slice, const Vectors<T, Layout>& dst, const auto& matrices, Index height, Index length,
                         const auto& vectors) {
    constexpr Kernel kind = Kernel::contiguous;
    const Slice pairs{slice.begin, slice.end - slice.size() % 2};
    withSizeIn<2, 4>(height, [&]<int M>(Size<M>) {
        withSizeIn<2, 6>(length, [&]<int N>(Size<N>) {
            if constexpr (!hasSquarePath(M, N)) {
                const auto multiply = band<N, 0, M, pairedGrouping<T>(N), kind, use>(matrices);
                const auto x = vectorsOf<N, kind>(vectors);
                forEachObject(pairs, [&](Index i) { storeRow(view<kind>(dst, i), multiply(i, x(i))); });
                slice.begin = pairs.end;
            }
        });
    });
    return slice;
}

} // namespace oktm::vector_product
