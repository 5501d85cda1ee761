// The call that every element-wise function makes: dst = operation(x, y), for the letters x and y of its name.
//
// A family of functions provides:
//
//     template <class T> using Operation;           see operation.h; its fields are the call's scales
//     static constexpr Sweep sweep(Path);           the order of reads and writes at sizes 3 to 6
#pragma once

#include "elementwise/operation.h"
#include "elementwise/term.h"

namespace oktm {

/// All that the sweep of a path of fixed size can depend on.
struct Path {
    Letter x, y;
    Kernel kind;
    int size;
    bool isFloat, hasObjectPointers;
    bool isAligned; ///< standard layout, contiguous: every address, objectStride and rowStride is a multiple of 16

    constexpr bool isArray() const { return varies(x) || varies(y); }
};

enum class CheckOrder {
    usual,
    stridesFirst, ///< strides before sizes
    countLate,    ///< count after the strides, and for object pointers after the offsets too
};

/// Whether the work estimate counts a scalar as a single operand, that is as one object's worth of elements.
template <class Operation>
inline constexpr bool weighsScalar = !std::is_same_v<Operation, Times>;

// The sources and scales in argument order. A constant stands after the vector even where it is the left operand, and
// an operation without scales takes no argument.
// clang-format off
template <class X, class Y, class Operation, bool constantIsLeft, bool hasScales = !std::is_empty_v<Operation>>
struct Sources                                { X x; Y y; Operation operation; };
template <class X, class Y, class Operation>
struct Sources<X, Y, Operation, false, false> { X x; Y y; static constexpr Operation operation{}; };
template <class X, class Y, class Operation>
struct Sources<X, Y, Operation, true, false>  { Y y; X x; static constexpr Operation operation{}; };

template <bool ofMatrices> struct Extent      { int width, height; };
template <> struct Extent<false>              { int width; static constexpr int height = 1; };
// clang-format on

template <class Family, Letter x, Letter y, class T, class Layout, CheckOrder checkOrder = CheckOrder::usual>
struct Map {
    using Operation = typename Family::template Operation<T>;
    using X = Term<x, const T, Layout>;
    using Y = Term<y, const T, Layout>;
    static constexpr bool onArrays = varies(x) || varies(y), onMatrices = isMatrix(x) || isMatrix(y);
    static constexpr Letter result =
        onMatrices ? (onArrays ? Letter::ma : Letter::m) : (onArrays ? Letter::va : Letter::v);

    Sources<X, Y, Operation, isConstant(x)> src;
    Term<result, T, Layout> dst;
    Extent<onMatrices> extent;
    Count<onArrays> count;

    OktResult check() const {
        const Check null = nulls(src.x.operand, src.y.operand, dst.operand);
        const Check size = sizes(extent.width, extent.height);
        const Check stride = strides(src.x.operand, src.y.operand, dst.operand);
        const Check offset = offsets(src.x.operand, src.y.operand, dst.operand);
        if constexpr (checkOrder == CheckOrder::usual)
            return firstFailure(null, counts(count), size, stride, offset);
        else if constexpr (checkOrder == CheckOrder::stridesFirst)
            return firstFailure(null, counts(count), stride, size, offset);
        else if constexpr (std::is_same_v<Layout, ObjectPointers>)
            return firstFailure(null, size, stride, offset, counts(count));
        else
            return firstFailure(null, size, stride, counts(count), offset);
    }

    auto contiguous() const { return allContiguous(src.x.operand, src.y.operand, dst.operand); }

    /// The number of elements read and written.
    Work work() const {
        const Work object = Work{extent.width} * extent.height;
        const auto elements = [&](Letter letter) -> Work {
            if (letter == Letter::c && !weighsScalar<Operation>)
                return 0;
            return letter == Letter::ca ? Work{count} : varies(letter) ? object * Work{count} : object;
        };
        return elements(x) + elements(y) + elements(result);
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        if constexpr (!onArrays)
            slice = {0, 1}; // It is that already; saying so removes the loops.
        if (mapAcrossObjects<kind>(slice))
            return oktStatusOk;
        return withSize(extent.width, !onMatrices || extent.height == extent.width, [&]<int N>(Size<N>) {
            if constexpr (N == anySize) {
                return mapAnySize<kind>(slice);
            } else {
                constexpr Sweep usual = sweep(kind, N, false), ifAligned = sweep(kind, N, true);
                if constexpr (ifAligned != usual)
                    if (src.x.isAlignedTo(16) && src.y.isAlignedTo(16) && dst.isAlignedTo(16))
                        return mapFixedSize<kind, N, ifAligned>(slice);
                return mapFixedSize<kind, N, usual>(slice);
            }
        });
    }

private:
    /// Below this many elements, setting up runs costs more than they save.
    static constexpr Index shortestRun = 128;
    /// The test for overlap compares every plane with every other, which takes about as long as mapping this many
    /// objects for each element of one.
    static constexpr Index objectsPerPlane = 4;

    static constexpr Sweep sweep(Kernel kind, int size, bool isAligned) {
        return Family::sweep({x, y, kind, size, std::is_same_v<T, float>, std::is_same_v<Layout, ObjectPointers>,
                              isAligned && kind == Kernel::contiguous && std::is_same_v<Layout, Standard>});
    }

    /// Maps the slice as long runs that pay no heed to where objects end, if its memory allows. Returns whether it did.
    template <Kernel kind>
    bool mapAcrossObjects([[maybe_unused]] Slice slice) const {
        [[maybe_unused]] const Index height = extent.height, width = extent.width;
        if constexpr (onArrays && kind == Kernel::scattered) {
            return slice.size() / objectsPerPlane >= height * width && src.x.hasPlanes() && src.y.hasPlanes() &&
                   dst.hasPlanes() &&
                   mapPlanes(src.operation, src.x.planes(slice, height, width), src.y.planes(slice, height, width),
                             dst.template at<kind>(slice.begin, height, width), height, width, slice.size());
        } else if constexpr (onArrays && kind == Kernel::contiguous && std::is_same_v<Layout, Standard> &&
                             X::mayBeOneStream && Y::mayBeOneStream) {
            if (!dst.objectsAbut(height, width))
                return false;
            T* const first = objectAddress(dst.operand, slice.begin);
            const Index length = slice.size() * height * width;
            if (length < shortestRun || !src.x.isOneStream(slice, height, width, first) ||
                !src.y.isOneStream(slice, height, width, first))
                return false;
            typename RepeatingStream<T>::Buffer buffer; // for the single operand, of which there is one at most
            mapLongRun(src.operation, src.x.stream(slice, height, width, buffer),
                       src.y.stream(slice, height, width, buffer), first, length);
            return true;
        } else {
            return false;
        }
    }

    template <Kernel kind, int N, Sweep order>
    OktResult mapFixedSize(Slice slice) const {
        constexpr int height = onMatrices ? N : 1;
        constexpr bool outOfLine = onMatrices && kind == Kernel::strided;
        constexpr bool holds = onArrays && !order.rereadsSingle && !outOfLine;
        const Reader<holds && isSingle(x), kind, height, N, X> a{src.x};
        const Reader<holds && isSingle(y), kind, height, N, Y> b{src.y};
        return forEachObject(slice, [&](Index i) {
            const auto d = dst.template at<kind>(i, height, N);
            if constexpr (outOfLine)
                mapStridedSquare<order, N>(src.operation, a[i], b[i], d);
            else
                mapFixed<order, height, N>(src.operation, a[i], b[i], d);
        });
    }

    template <Kernel kind>
    OktResult mapAnySize(Slice slice) const {
        const Index height = extent.height, width = extent.width;
        return forEachObject(slice, [&](Index i) {
            const auto a = src.x.template at<kind>(i, height, width);
            const auto b = src.y.template at<kind>(i, height, width);
            const auto d = dst.template at<kind>(i, height, width);
            if constexpr (HasStreamableRows<decltype(a)> && HasStreamableRows<decltype(b)>)
                if (height * width >= registerLanes<T>)
                    return mapRows(src.operation, a, b, d, height, width);
            mapElements(src.operation, a, b, d, height, width);
        });
    }
};

} // namespace oktm
