// The map over a struct of arrays: element pointers whose objectStride is the element size. The elements (r, c) of all
// objects then lie in one run, the plane (r, c), and whole registers can go across the objects.
#pragma once

#include "elementwise/map.h"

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

    /// Whether writing `count` elements at `plane`, the destination's plane (r, c), changes no element of this source
    /// but the one that each result is made from.
    template <class T>
    bool survives(const T* plane, Index r, Index c, Index height, Index width, Index count) const {
        bool clash = false;
        if constexpr (requires { first.address(r, c); })
            for (Index p = 0; p < height; ++p)
                for (Index q = 0; q < width; ++q)
                    if (overlap<T>(first.address(p, q), varies ? count : 1, plane, count)) [[unlikely]]
                        clash |= !(varies && p == r && q == c && first.address(p, q) == plane);
        return !clash;
    }
};

/// Maps `count` objects plane by plane, unless operands overlap so that the result would differ from that of going
/// object by object. Returns whether it did.
template <class T>
OKTM_KERNEL bool mapPlanes(auto operation, auto a, auto b, TableMatrixView<T> d, Index height, Index width,
                           Index count) {
    const Planes<TableMatrixView<T>, true> written{d};
    for (Index r = 0; r < height; ++r) {
        for (Index c = 0; c < width; ++c) {
            const auto survives = [&](const auto& planes) {
                return planes.survives(d.address(r, c), r, c, height, width, count);
            };
            if (!survives(a) || !survives(b) || !survives(written))
                return false;
        }
    }
    for (Index r = 0; r < height; ++r)
        for (Index c = 0; c < width; ++c)
            mapLongRun(operation, a.template stream<T>(r, c), b.template stream<T>(r, c), d.address(r, c), count);
    return true;
}

} // namespace oktm
