// Shortcuts for contiguous arrays without gaps, where registers can be filled across the ends of rows and objects.
//
// They serve overlapping operands only where that makes no difference or no result is promised.
#pragma once

#include "elementwise/term.h"
#include "frame/group.h"

namespace oktm {

bool allObjectsAbut(const auto& call, Index height, Index width) {
    return call.src.x.objectsAbut(height, width) && call.src.y.objectsAbut(height, width) &&
           call.dst.objectsAbut(height, width);
}

constexpr bool canStream(Letter x) { return x == Letter::c || x == Letter::va || x == Letter::ma; }

/// Maps a slice of a call as one long vector if it is one. Returns whether it did.
bool mapAsOneRun(const auto& call, Slice slice) {
    constexpr Index shortestRun = 64; // Fewer elements are done sooner object by object.
    const Index height = call.extent.height, width = call.extent.width;
    if (!allObjectsAbut(call, height, width) || slice.size() * height * width < shortestRun)
        return false;
    const auto first = [&](const auto& term) {
        return term.template at<Kernel::contiguous>(slice.begin, height, width);
    };
    const auto x = streamOfRow(first(call.src.x), 0);
    const auto y = streamOfRow(first(call.src.y), 0);
    auto* const dst = first(call.dst).first;
    if (x.trails(dst) || y.trails(dst))
        return false;
    mapLongRun(call.src.operation, x, y, dst, slice.size() * height * width);
    return true;
}

/// Objects i … i + objects − 1 of a term as the formula uses them, packed into one row.
template <int objects, int height, int width, class Source>
auto pack(const Source& term, Index i) {
    constexpr int size = height * width;
    using Packed = Row<typename Source::Element, objects * size>;
    if constexpr (Source::letter == Letter::va || Source::letter == Letter::ma) {
        return Packed::load(objectAddress(term.operand, i));
    } else if constexpr (Source::letter == Letter::ta) {
        const auto object = transposed(denseMatrix(objectAddress(term.operand, i), height));
        return Packed::of([&](int k) { return object(k / width, k % width); });
    } else if constexpr (Source::letter == Letter::ca) {
        const Index first = groupAt<objects>(i).first;
        return Packed::of([&](int k) { return constantAt(term.operand, first + k / size); });
    } else {
        return Packed::of([&](int k) {
            return term.template at<Kernel::contiguous>(i + k / size, height, width)(k % size / width, k % width);
        });
    }
}

/// Maps whole groups of `objects` from the start of the slice, each as one row. Returns the first object left over.
template <int objects, int height, int width, class Call>
Index mapPacked(const Call& call, Slice slice) {
    using Packed = Row<typename Call::Element, objects * height * width>;
    const auto reader = [&]<class Source>(const Source& term) {
        if constexpr (varies(Source::letter))
            return [&term](Index i) { return pack<objects, height, width>(term, i); };
        else
            return [held = pack<objects, height, width>(term, 0)](Index) { return held; };
    };
    const auto x = reader(call.src.x);
    const auto y = reader(call.src.y);
    Index i = slice.begin;
    for (; i + objects <= slice.end; i += objects)
        Packed::map(call.src.operation, x(i), y(i)).store(objectAddress(call.dst.operand, i));
    return i;
}

/// With both sources transposed, it is half the work to transpose the result.
template <int order, class Call>
Index mapPackedAndTranspose(const Call& call, Slice slice) {
    using Packed = Row<typename Call::Element, order * order>;
    forEachObject(slice, [&](Index i) {
        const auto stored = [&](const auto& term) { return Packed::load(objectAddress(term.operand, i)); };
        const Packed result = Packed::map(call.src.operation, stored(call.src.x), stored(call.src.y));
        Packed::of([&](int k) {
            return result[k % order * order + k / order];
        }).store(objectAddress(call.dst.operand, i));
    });
    return slice.end;
}

/// Whether a single vector lies within the slice's results, so that it may change from one object to the next.
template <int length, class Source, class T>
bool isOverwritten(const Source& term, const T* results, Slice slice) {
    if constexpr (Source::letter == Letter::v)
        return Span::of(term.operand.data, length).meets(Span::of(results, slice.size() * length));
    else
        return false;
}

/// Maps as many objects of size 3 to 6 as it can and as pays in packed form. Returns the first object left over.
template <int height, int width, class Call>
Index mapPackedObjects(const Call& call, Slice slice) {
    using T = typename Call::Element;
    constexpr Letter x = Call::X::letter, y = Call::Y::letter;
    constexpr int size = height * width, transposes = (x == Letter::ta) + (y == Letter::ta);

    // As many objects as a register has lanes fill `size` registers exactly, and up to 3×3 they all fit at once.
    if constexpr (Call::isStandard && size <= 9 && transposes == 0 && !(canStream(x) && canStream(y))) {
        const T* const results = objectAddress(call.dst.operand, slice.begin);
        if (slice.size() >= registerLanes<T> && allObjectsAbut(call, height, width) &&
            !isOverwritten<size>(call.src.x, results, slice) && !isOverwritten<size>(call.src.y, results, slice))
            return mapPacked<registerLanes<T>, height, width>(call, slice);
    }

    // One transposed source has to be gathered, which beyond two registers and a bit loses to unzipping its rows.
    constexpr int mostGatheredBytes = 72;
    if constexpr (height > 1 && (transposes != 1 || size * sizeof(T) <= mostGatheredBytes)) {
        if (call.src.x.rowsAbut(height, width) && call.src.y.rowsAbut(height, width) &&
            call.dst.rowsAbut(height, width)) {
            if constexpr (transposes == 2)
                return mapPackedAndTranspose<width>(call, slice);
            else
                return mapPacked<1, height, width>(call, slice);
        }
    }
    return slice.begin;
}

} // namespace oktm
