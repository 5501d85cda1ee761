// The call behind every product of two matrices: single or array on either side, plain or transposed, in any layout.
#pragma once

#include "product/matrix/orders.h"
#include "product/matrix/square_arrays.h"

namespace oktm::matrix_product {

using namespace squares;

/// What the letters of a function's name say of one source.
struct Letters {
    Use use;
    bool isArray;
};

inline constexpr Letters m{Use::plain, false}, t{Use::transposed, false};
inline constexpr Letters ma{Use::plain, true}, ta{Use::transposed, true};

template <class T, class Layout, bool isArray>
using MatrixOrMatrices = std::conditional_t<isArray, Matrices<T, Layout>, Matrix<T, Layout>>;

/// A source and its sizes as stored, in argument order.
template <class T, class Layout, Letters letters>
struct Factor {
    using Operand = MatrixOrMatrices<const T, Layout, letters.isArray>;
    static constexpr bool isTransposed = letters.use == Use::transposed;
    Operand operand;
    // The sizes stay as stored even for a transposed source: one of width 3 and height 2 then
    // counts as 3 rows of 2 columns.
    int width, height;

    int rows() const { return isTransposed ? width : height; }
    int columns() const { return isTransposed ? height : width; }
    // The product starts from Work so that it is not formed in int. A single matrix counts once,
    // however many products the call makes.
    Work elements(int count) const { return Work{width} * height * (letters.isArray ? count : 1); }

    /// With run-time strides a transpose is a swap of the two, so all four forms have the same type and share code.
    template <Kernel kind>
    auto objects() const {
        if constexpr (kind == Kernel::strided && isTransposed) {
            Objects<kind, Operand> swapped{operand, height};
            // Element (r, k) of the transpose is the stored element (k, r), so strides of 64
            // between rows and 4 between elements become 4 and 64, and the stored height serves as
            // the width. Only this copy is changed; the factor keeps its own strides.
            std::swap(swapped.operand.rowStride, swapped.operand.elementStride);
            return swapped;
        } else {
            return Objects<kind, Operand, letters.use>{operand, width};
        }
    }
};

// check() has to succeed before run(), which tests nothing itself: were src1.columns() larger than
// src2.rows(), the sums would read beyond the last row of src2.
template <class T, Letters left, Letters right, class Layout, Orders orders = Orders{}>
struct Products {
    static constexpr bool isArray = left.isArray || right.isArray;
    using Destination = MatrixOrMatrices<T, Layout, isArray>;

    Factor<T, Layout, left> src1;
    Factor<T, Layout, right> src2;
    Destination dst;
    Count<isArray> count;

    OktResult check() const {
        const auto& a = src1.operand;
        const auto& b = src2.operand;
        return firstFailure(nulls(a, b, dst), counts(count), sizes(src1.width, src1.height, src2.width, src2.height),
                            sizesMatch(src1.columns() == src2.rows()), strides(a, b, dst), offsets(a, b, dst));
    }
    auto contiguous() const { return allContiguous(src1.operand, src2.operand, dst); }
    // Counts the elements touched, not the multiplications: one 4×4 matrix times 100 of them gives
    // 16 + 1600 + 1600 = 3216, which is 12864 bytes in float.
    Work work() const {
        return src1.elements(count) + src2.elements(count) + Work{src1.rows()} * src2.columns() * int{count};
    }

    /// All that the call reads and writes.
    Work bytes() const { return work() * Work{sizeof(T)}; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        auto a = src1.template objects<kind>();
        auto b = src2.template objects<kind>();
        Objects<kind, Destination> c{dst, src2.columns()};
        const ProductShape shape{src1.rows(), src2.columns(), src1.columns()};
        const bool isSquare = shape.rows == shape.depth && shape.columns == shape.depth;
        withSize(shape.depth, isSquare, [&]<int N>(Size<N>) {
            // Every kind other than contiguous, the scattered one included, takes the strided
            // groupings.
            constexpr Squares groupings = kind == Kernel::contiguous ? orders.contiguous : orders.strided;
            // Entry 0 is for order 3 and entry 3 for order 6. Order 2 has no entry, so it arrives
            // as anySize and takes groupingOfOrder2, unless the kernel goes by columns: then it
            // joins the general path, which keeps that order of writes.
            if constexpr (N != anySize)
                multiplyFixedOrder<kind, N, groupings[N - 3]>(a, b, c, slice);
            else if (isSquare && shape.depth == 2 && !goesByColumns<kind>)
                multiplyFixedOrder<kind, 2, groupingOfOrder2>(a, b, c, slice);
            else
                forEachObject(slice, [&](Index i) { multiplyAnySize<kind>(a[i], b[i], c[i], shape); });
        });
        return oktStatusOk;
    }

    /// Outside orders 3 to 6 some kernels write their result column by column, which shows where entries of the
    /// destination's table name the same element.
    template <Kernel kind>
    static constexpr bool goesByColumns =
        kind == Kernel::scattered&& left.use == Use::transposed&& right.use == Use::transposed;

    template <Kernel kind, int N, Grouping grouping>
    void multiplyFixedOrder(const auto& a, const auto& b, const auto& c, Slice slice) const {
        if constexpr (kind == Kernel::scattered && isArray) {
            multiplyScatteredSquares<T, N, grouping>(a, b, c, slice);
        } else if constexpr (kind == Kernel::strided) {
            multiplyStridedSquares<N, grouping>(a, b, c, slice);
        } else if constexpr (streamsWhole<T, N> && isArray && std::is_same_v<Layout, Standard>) {
            // The test uses the count and bytes of the whole call, not of the slice, so all slices
            // choose alike. At order 4 in float, streaming needs a row stride of 16 and an object
            // stride of 64.
            if (streamsResults<T, N>(a.operand, b.operand, c.operand, count, bytes()))
                streamSquares<N, grouping>(a, b, c, slice);
            else
                multiplySquares<N, grouping>(a, b, c, slice);
        } else {
            multiplySquares<N, grouping>(a, b, c, slice);
        }
    }

    template <Kernel kind>
    static void multiplyAnySize(const auto& a, const auto& b, const auto& c, const ProductShape& shape) {
        if constexpr (kind == Kernel::contiguous) {
            static constexpr RowSchedules schedules = orders.inLanes ? rowSchedules<T>(left.use, right.use) : plainRows;
            multiplyInLanes<T, left.use, right.use>(a, b, c, shape, schedules);
        } else if constexpr (goesByColumns<kind>) {
            // Since c = a · b means cᵀ = bᵀ · aᵀ, the factors change places, and 2×3 by 3×4 is
            // computed as 4×3 by 3×2. Writing cᵀ by rows fills c by columns.
            multiplyInOrder(transposed(b), transposed(a), transposed(c), transposed(shape));
        } else {
            multiplyInOrder(a, b, c, shape);
        }
    }
};

} // namespace oktm::matrix_product
