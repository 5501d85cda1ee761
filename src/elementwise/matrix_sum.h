// The families of matrix addition and subtraction.
#pragma once

#include "elementwise/call.h"

namespace oktm {

struct MatrixAddition {
    template <class>
    using Operation = Plus;

    static constexpr Sweep sweep(Path path) {
        if (path.kind == Kernel::scattered)
            return path.x == Letter::ma && path.y == Letter::t ? rereadingSingle(byElement) : atOnceDownColumns;
        if (path.kind == Kernel::strided)
            return rereadingSingle(byElement);
        if (path.isArray())
            return byTwoRows; // Transposed operands are unzipped two rows at a time.
        return path.size == 6 ? byElement : isTransposed(path.y) ? byColumn : byRow;
    }
};

struct MatrixSubtraction {
    template <class>
    using Operation = Minus;

    static constexpr Sweep sweep(Path path) {
        if (path.kind == Kernel::scattered)
            return atOnceDownColumns;
        if (path.kind == Kernel::strided)
            return rereadingSingle(byElement);
        if (path.isArray())
            return byTwoRows;
        if (isTransposed(path.x) && isTransposed(path.y))
            return path.isFloat ? byElement : byColumn;
        if (!path.isFloat)
            return byRow;
        const bool plain = !isTransposed(path.x) && !isTransposed(path.y);
        if (plain && (path.size == 3 || (path.size == 4 && path.isAligned)))
            return atOnce;
        return path.size == 6 ? byTwoRows : byRow;
    }
};

template <Letter x, Letter y, class T, class Layout, CheckOrder order = CheckOrder::usual>
using MatrixAdd = Map<MatrixAddition, x, y, T, Layout, order>;

template <Letter x, Letter y, class T, class Layout, CheckOrder order = CheckOrder::usual>
using MatrixSub = Map<MatrixSubtraction, x, y, T, Layout, order>;

// Matrix arrays stay on the calling thread while their work estimate is below 2000, and contiguous single-precision
// ones in the standard layout while it is below 3000.
inline constexpr Thresholds below2000{2000 - 1};
inline constexpr Thresholds below3000{.contiguous = 3000 - 1, .strided = 2000 - 1};

} // namespace oktm
