// Partial pivoting as the eliminations of LU, the determinant and inversion share it: the choice of a pivot, and the
// exchange of rows.
#pragma once

#include "arith/lanewise.h"

#include <cmath>

namespace oktm {

/// The first of the positions begin … end − 1 whose candidate has the largest magnitude. A NaN at `begin` stays the
/// choice, and a later one never becomes it. Pivots are as good as random, so this selects and does not branch.
template <class Candidate>
Index firstLargest(Index begin, Index end, const Candidate& candidate) {
    Index choice = begin;
    auto largest = std::abs(candidate(begin));
    for (Index k = begin + 1; k < end; ++k) {
        const auto magnitude = std::abs(candidate(k));
        choice += (k - choice) & -Index{magnitude > largest};
        largest = magnitude > largest ? magnitude : largest;
    }
    return choice;
}

/// The exchange of objects abreast, each of which has its own pivot.
template <class Value>
void exchangeWhere(const auto& condition, Value& x, Value& y) {
    const Value oldX = x;
    x = select(condition, y, x);
    y = select(condition, oldX, y);
}

} // namespace oktm
