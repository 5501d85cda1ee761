// The orders of summation that the contiguous products share.
//
// A product of any size forms its sums in blocks. In a full block each sum fills one register. A short block, the one
// to three sums that are left over, takes 16 terms at a step and gives its registers to fewer sums.
#pragma once

#include "arith/lane_sum.h"

namespace oktm {

/// A sum of a full block: one register of lanes.
template <class T>
inline constexpr Lanes fullBlockLanes{.width = registerLanes<T>};

/// Sum number `place` of a short block of `sums`. A lone sum has 16 lanes, the first of two has two registers, and
/// every other has one. Even that differs from a full block, because up to 15 terms fall to the tail.
template <class T>
constexpr Lanes shortBlockLanes(int sums, int place) {
    constexpr int width = registerLanes<T>, step = 16;
    const int sets = sums == 1 ? step / width : sums == 2 && place == 0 ? 2 : 1;
    return {width, sets, step};
}

} // namespace oktm
