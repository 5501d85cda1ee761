// dst = A·x, or A·x + y, for the orders 3 to 6.
//
// A single operand is read once, before the first store of the slice, and an object of an array before the first store
// of its result. So dst may take the place of any source.
#pragma once

#include "frame/parallel.h"
#include "product/vector/grouping.h"
#include "product/vector/held.h"
#include "product/vector/short_dots.h"

#include <bit>

namespace oktm::vector_product {

/// Whether the rows of A are best multiplied as they lie, because its columns would be gathered anew for each object.
/// That pays once a row fills 16 bytes.
template <int N, Kernel kind, Use use, class A>
constexpr bool goesByRows() {
    return kind == Kernel::contiguous && use == Use::plain && isArray<A> && N * elementSize<A> >= 16;
}

/// column · x(k). For a column of two registers g++ would spread x(k) with three shuffles; the load does it for free.
template <class T, int height>
Row<T, height> scaled(const Row<T, height>& column, const auto& x, int k) {
    using Column = Row<T, height>;
    if constexpr (Column::hasTail) {
        const auto factor = simd::broadcastFrom(x.address(k));
        return column * Column{factor, Column::Tail::of([&](int j) { return factor[j]; })};
    } else {
        return column * x(k);
    }
}

/// A function of an object's index, x and y that gives `height` elements of its result, from `first` on, as a Row.
template <int N, int first, int height, SumTree tree, Kernel kind, Use use, class A>
auto band(const A& matrices) {
    const auto rowsOf = [&matrices](Index i) { return used<use>(view<kind>(matrices, i, N)).from(first, 0); };
    const auto sumOfColumns = [](const auto& columns, const auto& x, const auto&... y) {
        return sum<tree>([&](int k) {
            if constexpr (sizeof...(y) > 0)
                if (k == addendTerm)
                    return loadRow<height>(y..., first);
            return scaled(columns[k], x, k);
        });
    };
    if constexpr (!isArray<A>)
        return [=, columns = loadRows<N, height>(transposed(rowsOf(0)))](Index, const auto&... vectors) {
            return sumOfColumns(columns, vectors...);
        };
    else if constexpr (goesByRows<N, kind, use, A>())
        return [=](Index i, const auto& x) {
            return shortDots<height, N, tree>(
                [&](Index r) { return rowsOf(i).row(r); }, [&](Index) -> auto& { return x; });
        };
    else
        return [=](Index i, const auto& x) { return sumOfColumns(loadRows<N, height>(transposed(rowsOf(i))), x); };
}

/// `vectors` are x and, for a gaxpy, y. The lower rows are a band of their own if they have another grouping, or if
/// they are left over from the two or four rows that `shortDots` takes.
template <int N, const Groupings& groupings, Kernel kind, Use use, class A>
void multiplySquares(Slice slice, const auto& dst, const A& matrices, const auto&... vectors) {
    constexpr Grouping grouping = groupings[N];
    constexpr int split = grouping.last != grouping.sum   ? N - 1
                          : goesByRows<N, kind, use, A>() ? int{std::bit_floor(unsigned{N})}
                                                          : N;
    const auto upper = band<N, 0, split, grouping.sum, kind, use>(matrices);
    const auto multiply = [&](const auto&... vectorOf) {
        if constexpr (split == N) {
            const auto step = [&](Index i) { storeRow(view<kind>(dst, i), upper(i, vectorOf(i)...)); };
            // A step of three cycles runs at half speed when the branch of its loop happens to lie badly.
            if constexpr (N <= 4 && kind == Kernel::contiguous && !isArray<A>)
                forEachInPairs(slice.begin, slice.end, step);
            else
                forEachObject(slice, step);
        } else {
            const auto lower = band<N, split, N - split, grouping.last, kind, use>(matrices);
            forEachObject(slice, [&](Index i) {
                const auto upperSums = upper(i, vectorOf(i)...);
                const auto lowerSums = lower(i, vectorOf(i)...);
                const auto result = view<kind>(dst, i);
                storeRow(result, upperSums);
                storeRow(result, lowerSums, split);
            });
        }
    };
    multiply(vectorsOf<N, kind>(vectors)...);
}

} // namespace oktm::vector_product
