// dst = A·x, or A·x + y, for any size and layout: each element is summed from +0 in order, and y is added last.
#pragma once

#include "arith/lane_sum.h"
#include "frame/entry.h"

namespace oktm::vector_product {

/// The products of the first `rows` rows of a with x, side by side: a lane sum of scaled columns.
template <int rows, Lanes shape = Lanes{}>
auto sumColumns(const auto& a, const auto& x, Index length, Index head = 0) {
    return laneSum<shape>([&](At<1> at) { return loadRow<rows>(a.column(at.k)) * at(x); }, length, head);
}

/// An element of y is read just before that of dst is written, so the two may be one vector.
template <class A, class X, class Dst, class... Y>
OKTM_KERNEL void multiplyInOrder(const A a, Index height, Index length, const X x, const Dst dst, const Y... y) {
    const auto multiplyRows = [&]<int rows>(Size<rows>, Index first) {
        storeRow(dst, (sumColumns<rows>(a.from(first, 0), x, length) + ... + loadRow<rows>(y, first)), first);
    };
    constexpr Size<4> together;
    Index first = 0;
    for (; first + together <= height; first += together)
        multiplyRows(together, first);
    for (; first < height; ++first)
        multiplyRows(Size<1>{}, first);
}

} // namespace oktm::vector_product
