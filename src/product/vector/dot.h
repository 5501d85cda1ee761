// Dot products of a slice of objects.
#pragma once

#include "frame/entry.h"
#include "product/short_block.h"
#include "product/vector/grouping.h"
#include "product/vector/held.h"
#include "product/vector/short_dots.h"

namespace oktm::vector_product {

template <Lanes shape, class View>
OKTM_KERNEL auto dot(const View a, const View b, Index length, Index head) {
    // Each product takes both factors at the same position. The rounding depends on shape and
    // head, which decide how the terms are spread over the lanes.
    return laneSum<shape>([&](auto at) { return at(a) * at(b); }, length, head);
}

/// Vectors of N elements; contiguous ones go four at a time.
template <int N, const Groupings& groupings, Kernel kind>
void fixedDots(const auto& src1, const auto& src2, const auto& dst, Slice slice) {
    // Only N from 3 to 6 has a grouping of its own; the lookup answers any other number with that
    // for six.
    constexpr Grouping grouping = groupings[N];
    constexpr int together = 4;
    const auto second = vectorsOf<N, kind>(src2);
    Index i = slice.begin;
    const auto a = [&](Index j) { return view<kind>(src1, i + j); };
    const auto b = [&](Index j) -> decltype(auto) { return second(i + j); };
    if constexpr (kind == Kernel::contiguous)
        for (; i + together <= slice.end; i += together)
            storeRow(dst, shortDots<together, N, grouping.sum>(a, b), i);
    // Contiguous slices arrive here with at most three objects left, other kernels with all of
    // them.
    for (; i < slice.end; ++i)
        dst(i) = sum<grouping.last>([&](int k) { return a(0)(k) * b(0)(k); });
}

} // namespace oktm::vector_product
