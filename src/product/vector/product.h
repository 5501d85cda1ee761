// The call of every product of a matrix, or an array of them, with a vector or an array of them.
#pragma once

#include "product/vector/blocks.h"
#include "product/vector/small_shapes.h"
#include "product/vector/square.h"

namespace oktm::vector_product {

/// How a contiguous kernel takes the sizes that have no groupings.
enum class Walk { inBlocks, rowByRow };

/// The groupings and the walk are those of the contiguous kernel. Strided and scattered operands are summed in order.
template <class T, class Layout, template <class, class> class MatrixShape, template <class, class> class VectorShape,
          Use use, const Groupings& groupings, Walk walk = Walk::inBlocks>
struct MatrixVectorProducts {
    using A = MatrixShape<const T, Layout>;
    using X = VectorShape<const T, Layout>;
    static constexpr bool isBatch = isArray<A> || isArray<X>;

    A src1;
    int width1, height1;
    X src2;
    int length2;
    std::conditional_t<isBatch, Vectors<T, Layout>, Vector<T, Layout>> dst;
    Count<isBatch> count;

    int rows() const { return use == Use::plain ? height1 : width1; }
    int columns() const { return use == Use::plain ? width1 : height1; }

    OktResult check() const {
        return firstFailure(nulls(src1, src2, dst), counts(count), sizes(width1, height1, length2),
                            sizesMatch(columns() == length2), strides(src1, src2, dst), offsets(src1, src2, dst));
    }
    auto contiguous() const { return allContiguous(src1, src2, dst); }

    /// The elements of all three operands.
    Work work() const {
        const int objects = count;
        return Work{width1} * height1 * (isArray<A> ? objects : 1) + Work{length2} * (isArray<X> ? objects : 1) +
               Work{rows()} * objects;
    }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        if constexpr (!isBatch)
            slice = {0, 1}; // as it always is; said here, it spares the kernels their loops
        withSize(width1, width1 == height1, [&]<int N>(Size<N>) {
            if constexpr (N == anySize)
                runAnySize<kind>(slice);
            else
                multiplySquares<N, kind == Kernel::contiguous ? groupings : grouped::inOrder, kind, use>(slice, dst,
                                                                                                         src1, src2);
        });
        return oktStatusOk;
    }

    template <Kernel kind>
    void runAnySize(Slice slice) const {
        if constexpr (kind == Kernel::contiguous && isBatch)
            slice = multiplySmallPairs<use>(slice, dst, src1, rows(), columns(), src2);
        if constexpr (kind != Kernel::contiguous)
            forEachObject(slice, [&](Index i) {
                multiplyInOrder(used<use>(view<kind>(src1, i, width1)), rows(), columns(), view<kind>(src2, i),
                                view<kind>(dst, i));
            });
        else if constexpr (walk == Walk::rowByRow)
            multiplyRowByRow(slice, dst, src1, rows(), columns(), src2);
        else
            multiplyInBlocks<use>(slice, dst, src1, rows(), columns(), src2);
    }
};

} // namespace oktm::vector_product
