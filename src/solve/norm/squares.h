// What the two norms share: squares, their long sums, and the walk that takes the roots.
#pragma once

#include "arith/abreast.h"
#include "arith/lane_sum.h"
#include "arith/lanewise.h"
#include "arith/sum.h"
#include "frame/entry.h"
#include "frame/group.h"

namespace oktm {

auto square(const auto& x) { return x * x; }

/// `start` plus the squares of a vector. If `aligned`, the lanes begin at a 32-byte boundary of x or of its table.
template <Lanes lanes, bool aligned, class View>
auto addSquares(typename View::Element start, const View& x, Index length) {
    return laneSum<lanes>([&](auto at) { return square(at(x)); }, length, aligned ? alignmentHeadOf(x) : 0, start);
}

/// Writes the root of sumOfSquares(group) for groups of `width` objects, and for the rest one by one. A root takes as
/// long for a full register as for one number, and longer than the rest of a small norm.
template <int width, class T, class Sum>
OktResult storeNorms(T* result, Slice slice, const Sum& sumOfSquares) {
    return forEachGroup<width>(slice,
                               [&](auto group) { storeResults(result, group, squareRoot(sumOfSquares(group))); });
}

/// The objects of a slice that make whole runs of `length`, counted from its start, and the others. Some kernels sum
/// the two kinds in different orders.
struct Runs {
    Slice whole, rest;

    Runs(Slice slice, Index length)
        : whole{slice.begin, slice.end - slice.size() % length}, rest{whole.end, slice.end} {}
};

} // namespace oktm
