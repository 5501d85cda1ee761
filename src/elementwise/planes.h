// The map over a struct of arrays: element pointers whose objectStride is the element size. The elements (r, c) of all
// objects then lie in one run, the plane (r, c), and whole registers can go across the objects.
#pragma once

#include "elementwise/term.h"

namespace oktm {

/// A source whose planes start at the elements of the view `first`. Unless it `varies` from object to object, each
/// plane is that one element, repeated.
template <class View, bool varies>
struct Planes {
    View first;

    template <class T>
    auto stream(Index r, Index c) const {
        if constexpr (varies)
            return MemoryStream<T>{first.address(r, c)};
        else
            return ConstantStream<T>{first(r, c)};
    }

    /// The memory of plane (r, c) over `count` objects. A scalar has none.
    Span span(Index r, Index c, Index count) const {
        if constexpr (requires { first.address(r, c); })
            return Span::of(first.address(r, c), varies ? count : 1);
        else
            return {};
    }

    /// Whether writing `plane`, the destination's plane (r, c), changes no element of this source but the one that each
    /// result is made from.
    bool survives(Span plane, Index r, Index c, Index height, Index width, Index count) const {
        for (Index p = 0; p < height; ++p)
            for (Index q = 0; q < width; ++q)
                if (const Span read = span(p, q, count); read.meets(plane)) [[unlikely]]
                    if (!(varies && p == r && q == c && read.begin == plane.begin))
                        return false;
        return true;
    }
};

template <Letter letter, class T>
auto planesOf(const Term<letter, T, ElementPointers>& term, Index begin, Index height, Index width) {
    if constexpr (letter == Letter::ca) {
        return Planes<MatrixView<T>, true>{{objectAddress(term.operand, begin), 0, 0}};
    } else {
        auto first = term.template at<Kernel::scattered>(begin, height, width);
        return Planes<decltype(first), varies(letter)>{first};
    }
}

/// Whether going plane by plane gives the result of going object by object. A plane of d is held against each plane of
/// an operand only if it meets their hull, which spares operands in blocks of their own a test of every pair.
bool planesAreIndependent(const auto& a, const auto& b, const auto& d, Index height, Index width, Index count) {
    Span hullOfA, hullOfB, writtenSoFar;
    for (Index r = 0; r < height; ++r) {
        for (Index c = 0; c < width; ++c) {
            hullOfA.extendOver(a.span(r, c, count));
            hullOfB.extendOver(b.span(r, c, count));
        }
    }
    for (Index r = 0; r < height; ++r) {
        for (Index c = 0; c < width; ++c) {
            const Span plane = d.span(r, c, count);
            const auto survives = [&](const auto& planes, Span hull) {
                return !hull.meets(plane) || planes.survives(plane, r, c, height, width, count);
            };
            if (!survives(a, hullOfA) || !survives(b, hullOfB) || !survives(d, writtenSoFar))
                return false;
            writtenSoFar.extendOver(plane);
        }
    }
    return true;
}

/// Maps `count` objects plane by plane, unless operands overlap so that the result would differ from that of going
/// object by object. Returns whether it did.
template <class T>
OKTM_KERNEL bool mapPlanes(auto operation, auto a, auto b, Planes<TableMatrixView<T>, true> written, Index height,
                           Index width, Index count) {
    if (!planesAreIndependent(a, b, written, height, width, count))
        return false;
    const TableMatrixView<T> d = written.first;
    for (Index r = 0; r < height; ++r)
        for (Index c = 0; c < width; ++c)
            mapLongRun(operation, a.template stream<T>(r, c), b.template stream<T>(r, c), d.address(r, c), count);
    return true;
}

/// Maps a slice of a call plane by plane if it can, and if that pays. Returns whether it did.
bool mapAsPlanes(const auto& call, Slice slice) {
    // The test for overlap may hold every plane against every other, which short planes do not repay.
    constexpr Index objectsForEachPlane = 4;
    const Index height = call.extent.height, width = call.extent.width;
    const auto planes = [&](const auto& term) { return planesOf(term, slice.begin, height, width); };
    return slice.size() / objectsForEachPlane >= height * width && isStructOfArrays(call.src.x.operand) &&
           isStructOfArrays(call.src.y.operand) && isStructOfArrays(call.dst.operand) &&
           mapPlanes(call.src.operation, planes(call.src.x), planes(call.src.y), planes(call.dst), height, width,
                     slice.size());
}

} // namespace oktm
