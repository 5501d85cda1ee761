// The product of two matrices of any size. The result must not overlap a factor.
#pragma once

#include "arith/lane_sum.h"
#include "frame/view.h"

namespace oktm::matrix_product {

/// The result is rows × columns, and each of its elements is a sum of `depth` terms.
struct ProductShape {
    Index rows, columns, depth;

    friend ProductShape transposed(const ProductShape& shape) { return {shape.columns, shape.rows, shape.depth}; }
};

/// A shape of lane sum, laid out for forming one lane after another. `laneSum` keeps all lanes in flight, which
/// leaves registers for a single row of sums and costs two loads for each product; a tile needs fewer than one.
struct LaneSchedule {
    static constexpr int maxLanes = 16;
    int lanes, step;
    /// The first term of each lane, so ordered that the total is the balanced tree ((0 1)(2 3))… over them.
    std::array<std::uint8_t, maxLanes> firstTerms{};

    constexpr LaneSchedule(Lanes shape) : lanes(shape.width * shape.sets), step(shape.step) {
        int known = 0;
        for (; known < shape.sets; ++known)
            firstTerms[known] = known * shape.width;
        for (int half = shape.width / 2; half > 0; half /= 2, known *= 2)
            for (int l = 0; l < known; ++l)
                firstTerms[known + l] = firstTerms[l] + half;
    }
};

/// The lane sums of a product by row: the rows in blocks of four, and the three, two or one that are left over.
struct RowSchedules {
    LaneSchedule block, three, firstOfTwo, secondOfTwo, lone;

    /// The two differ in their number of lanes if at all, and only where a sum is long enough to use them.
    bool twoAreAlike(Index depth) const { return firstOfTwo.lanes == secondOfTwo.lanes || depth < firstOfTwo.step; }
};

/// A source with contiguous rows, as the product uses it.
template <class T, Use use>
using ContiguousFactor = decltype(used<use>(DenseMatrix<const T>{}));

/// c = a · b, for contiguous operands.
template <class T, Use left, Use right>
void multiplyInLanes(const ContiguousFactor<T, left>& a, const ContiguousFactor<T, right>& b, const DenseMatrix<T>& c,
                     const ProductShape& shape, const RowSchedules& schedules);

/// c = a · b, for strided views or tables: every element is the plain sum of its terms from +0.
template <class Source, class Destination>
void multiplyInOrder(const Source& a, const Source& b, const Destination& c, const ProductShape& shape);

} // namespace oktm::matrix_product
