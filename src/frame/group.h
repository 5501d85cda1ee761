// Walking a slice in groups of objects that are worked on abreast.
#pragma once

#include "arith/abreast.h"
#include "frame/operand.h"
#include "frame/parallel.h"

#include <algorithm>

namespace oktm {

/// The objects first … first + width − 1.
template <int width>
struct Group {
    Index first;
};

/// The group at object i. Hiding i from the optimiser keeps it from giving each element of each object a running
/// pointer of its own: there are hundreds, and they would all live on the stack.
template <int width>
Group<width> groupAt(Index i) {
    asm("" : "+r"(i));
    return {i};
}

/// The views of a group's objects, or the one view of an operand that is a single object. A matrix needs its width.
template <Kernel kind, class Operand, int width>
auto views(const Operand& operand, Group<width> group, auto... matrixWidth) {
    constexpr int count = isArray<Operand> ? width : 1;
    return arrayOf<count>([&](Index l) { return view<kind>(operand, group.first + l, matrixWidth...); });
}

/// Writes one number for each object of a group into a dense array of results.
template <class T, int width>
void storeResults(T* results, Group<width> group, const Abreast<T, width>& values) {
    if constexpr (width == 1)
        denseVector(results)(group.first) = values;
    else
        storeRow(denseVector(results), values, group.first);
}

/// Calls step(Group<width>) for as many whole groups as the slice holds, and step(Group<1>) for each object left.
template <int width, class Step>
OktResult forEachGroup(Slice slice, Step&& step) {
    if constexpr (width > 1)
        for (; slice.size() >= width; slice.begin += width)
            step(groupAt<width>(slice.begin));
    return forEachObject(slice, [&](Index i) { step(groupAt<1>(i)); });
}

/// The same for work that can fail. attempt(group) either completes all its objects or returns false having written
/// nothing. Those objects, like the ones that fill no group, then go to alone(i), and its first failure ends the slice.
template <int width, class Attempt, class Alone>
OktResult forEachGroup(Slice slice, Attempt&& attempt, Alone&& alone) {
    if constexpr (width == 1) {
        return forEachObject(slice, alone);
    } else {
        for (Index i = slice.begin; i < slice.end; i += width) {
            const Slice group{i, std::min(i + width, slice.end)};
            if (group.size() == width && attempt(groupAt<width>(i))) [[likely]]
                continue;
            if (const OktResult status = forEachObject(group, alone); status != oktStatusOk)
                return status;
        }
        return oktStatusOk;
    }
}

/// The same where an attempt is only a short cut: an object that is left alone gets an attempt of its own, and goes to
/// thorough(i) only if that gives up too.
template <int width, class Attempt, class Thorough>
OktResult attemptEachGroup(Slice slice, Attempt&& attempt, Thorough&& thorough) {
    return forEachGroup<width>(slice, attempt,
                               [&](Index i) { return attempt(groupAt<1>(i)) ? oktStatusOk : thorough(i); });
}

} // namespace oktm
