// Arrays whose objects lie back to back, row after row: their elements, in the order of a pass object by object, row
// by row, are one run of equal steps, and a pass may go along it in one loop.
#pragma once

#include "frame/operand.h"

namespace oktm {

/// Whether the objects of a standard-layout operand lie back to back, each with rows of `width` elements that do.
/// Tables of pointers never do.
template <class Operand>
bool objectsAdjoin(const Operand& a, Index width, Index height) {
    if constexpr (HasTable<Operand>) {
        return false;
    } else {
        const Index row = width * a.elementStride;
        if constexpr (HasRowStride<Operand>)
            if (a.rowStride != row)
                return false;
        return a.objectStride == height * row;
    }
}

/// Objects begin … of such an operand as one vector.
template <class T, template <class, class> class Shape>
VectorView<T> asOneRun(const Shape<T, Standard>& a, Index begin) {
    return {objectAddress(a, begin), a.elementStride};
}

} // namespace oktm
