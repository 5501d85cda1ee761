// What the QR factorisation and its solves have in common.
#pragma once

#include "arith/lane_sum.h"
#include "arith/term_order.h"
#include "frame/view.h"

namespace oktm::qr {

/// Every column has a reflection, except the last of a square matrix.
inline Index reflectionCount(Index width, Index height) { return std::min(width, height - 1); }

/// A lane sum along the scratch vector. From `alignedFrom` terms on, a head brings the lanes to a 32-byte boundary.
struct AlignedLanes {
    Lanes shape;
    int alignedFrom = 0;

    template <class T>
    Index head(DenseVector<T> scratch, Index terms) const {
        return terms >= alignedFrom ? alignmentHeadOf(scratch) : 0;
    }
};

} // namespace oktm::qr
