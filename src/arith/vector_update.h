// Updates of one vector view by a multiple of another: the inner step of elimination and of reflection.
#pragma once

#include "arith/row.h"

namespace oktm {

/// y(k) ← y(k) − factor·x(k) for k = begin … end − 1. Every element rounds as it would alone, in lanes or not.
///
/// Blocks of four are counted from the end, which stays where it is from one step of an elimination or a reduction to
/// the next: a wide load that straddled two recent stores would have to wait for both. A wide load also waits for the
/// single stores that it overlaps, so a caller whose vectors were just written element by element may ask for blocks
/// only in ranges of `shortestBlocked` elements or more.
template <Index shortestBlocked = 4, class View, class Source>
void subtractMultiple(const View& y, typename View::Element factor, const Source& x, Index begin, Index end) {
    constexpr int block = 4;
    if constexpr (View::isContiguous && Source::isContiguous)
        // The first test is a constant, so that the default compiles to no test at all.
        if (shortestBlocked <= block || end - begin >= shortestBlocked)
            for (; end - block >= begin; end -= block)
                storeRow(y, loadRow<block>(y, end - block) - factor * loadRow<block>(x, end - block), end - block);
    for (Index k = begin; k < end; ++k)
        y(k) -= factor * x(k);
}

} // namespace oktm
