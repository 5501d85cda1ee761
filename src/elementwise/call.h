// The call that every element-wise function makes: dst = operation(x, y), for the letters x and y of its name.
//
// A family of functions provides:
//
//     template <class T> using Operation;           see operation.h; its fields are the call's scales
//     static constexpr Sweep sweep(Path);           the order of reads and writes at sizes 3 to 6
//
// A slice takes the first of these that its memory allows:
//
//     objects back to back                          one long vector            dense.h, run.h
//     element pointers into a struct of arrays      a vector for each (r, c)   planes.h
//     size 3 to 6, no room between rows             packed into registers      dense.h
//     size 3 to 6                                   the family's sweep         map.h
//     any other size                                row by row                 map.h
#pragma once

#include "elementwise/dense.h"
#include "elementwise/operation.h"
#include "elementwise/planes.h"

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
// clang-format on

template <class Family, Letter x, Letter y, class T, class Layout, CheckOrder checkOrder = CheckOrder::usual>
struct Map {
    using Element = T;
    using Operation = typename Family::template Operation<T>;
    using X = Term<x, const T, Layout>;
    using Y = Term<y, const T, Layout>;
    static constexpr bool isStandard = std::is_same_v<Layout, Standard>;
    static constexpr bool inArray = varies(x) || varies(y), onMatrices = isMatrix(x) || isMatrix(y);
    static constexpr Letter result =
        onMatrices ? (inArray ? Letter::ma : Letter::m) : (inArray ? Letter::va : Letter::v);

    Sources<X, Y, Operation, isConstant(x)> src;
    Term<result, T, Layout> dst;
    ExtentOf<decltype(dst.operand)> extent;
    Count<inArray> count;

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
        if constexpr (!inArray)
            slice = {0, 1}; // It is that already; saying so removes the loops.
        else if (mapAcrossObjects<kind>(slice))
            return oktStatusOk;
        return withSize(extent.width, !onMatrices || extent.height == extent.width, [&]<int N>(Size<N>) {
            if constexpr (N == anySize) {
                return mapAnySize<kind>(slice);
            } else {
                constexpr Sweep usual = sweep(kind, N, false), ifAligned = sweep(kind, N, true);
                if constexpr (ifAligned != usual)
                    if (src.x.rowsAreAligned() && src.y.rowsAreAligned() && dst.rowsAreAligned())
                        return mapFixedSize<kind, N, ifAligned>(slice);
                return mapFixedSize<kind, N, usual>(slice);
            }
        });
    }

private:
    static constexpr Sweep sweep(Kernel kind, int size, bool isAligned) {
        return Family::sweep({x, y, kind, size, std::is_same_v<T, float>, std::is_same_v<Layout, ObjectPointers>,
                              isAligned && kind == Kernel::contiguous && isStandard});
    }

    /// Maps the slice as long runs that pay no heed to where objects end, if its memory allows. Returns whether it did.
    template <Kernel kind>
    bool mapAcrossObjects([[maybe_unused]] Slice slice) const {
        if constexpr (inArray && kind == Kernel::scattered)
            return mapAsPlanes(*this, slice);
        else if constexpr (kind == Kernel::contiguous && isStandard && canStream(x) && canStream(y))
            return mapAsOneRun(*this, slice);
        else
            return false;
    }

    template <Kernel kind, int N, Sweep order>
    OktResult mapFixedSize(Slice slice) const {
        constexpr int height = onMatrices ? N : 1;
        if constexpr (inArray && kind == Kernel::contiguous) {
            slice.begin = mapPackedObjects<height, N>(*this, slice);
            if (slice.size() == 0)
                return oktStatusOk;
        }
        constexpr bool holds = inArray && !order.rereadsSingle;
        const Reader<holds && isSingle(x), kind, height, N, X> a{src.x};
        const Reader<holds && isSingle(y), kind, height, N, Y> b{src.y};
        return forEachObject(slice, [&](Index i) {
            const auto d = dst.template at<kind>(i, height, N);
            if constexpr (kind == Kernel::strided && onMatrices && order.rows == 1 && order.columns == 1)
                mapStridedSquare<N>(src.operation, a[i], b[i], d);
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
