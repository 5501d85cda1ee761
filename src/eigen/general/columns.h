// Element-wise work on columns of the work buffer. Every element rounds as it would alone, whatever run it falls in.
#pragma once

#include "arith/lane_sum.h"
#include "arith/scaling.h"
#include "eigen/general/workspace.h"

namespace oktm::general_eigen {

/// A wide load waits for the single stores that it overlaps. Only a column of this many rows makes up for that.
inline constexpr Index shortestWithRuns = 8;

/// Calls step(at) for the rows begin … end − 1 of vectors of the type Vector, several at a time where they are
/// adjacent. The step reads with at(x) and writes with assign(at, x, …).
template <class Vector>
void forEachRow(Index begin, Index end, const auto& step) {
    constexpr int run = 4;
    Index r = begin;
    if constexpr (Vector::isContiguous)
        if (end - begin >= shortestWithRuns)
            for (; r + run <= end; r += run)
                step(At<run>{r});
    for (; r < end; ++r)
        step(At<1>{r});
}

template <int width>
void assign(At<width> at, const auto& x, const auto& value) {
    if constexpr (width == 1)
        x(at.k) = value;
    else
        storeRow(x, value, at.k);
}

/// x ← factor·x
template <class T>
void multiply(DenseVector<T> x, Index length, T factor) {
    forEachRow<DenseVector<T>>(0, length, [&](auto at) { assign(at, x, at(x) * factor); });
}

/// The largest of size(0) … size(length − 1), none of which is negative. A NaN is passed over.
auto largestOf(Index length, const auto& size) {
    decltype(size(0)) largest = 0;
    for (Index k = 0; k < length; ++k)
        largest = std::max(largest, size(k));
    return largest;
}

/// The sum of x(k)·y(k). Its lanes, if it has any, start at the first 32-byte boundary of y.
template <Lanes lanes = Lanes{}, class T>
T dot(DenseVector<T> x, DenseVector<T> y, Index length) {
    return laneSum<lanes>([&](auto at) { return at(x) * at(y); }, length, alignmentHead(y.first));
}

/// The sum of |x(k)|, with lanes as in `dot`.
template <Lanes lanes = Lanes{}, class T>
T sumOfMagnitudes(DenseVector<T> x, Index length) {
    const auto magnitudes = [&]<int width>(At<width> at) {
        if constexpr (width == 1)
            return std::abs(at(x));
        else
            return Row<T, width>::of([&](int j) { return std::abs(x(at.k + j)); });
    };
    return laneSum<lanes>(magnitudes, length, alignmentHead(x.first));
}

template <class T>
struct Rotation {
    T cosine, sine;

    /// Rotates the columns k and k + 1 of a, in the rows begin … end − 1.
    void applyToColumns(const auto& a, Index k, Index begin, Index end) const {
        const auto left = a.column(k), right = a.column(k + 1);
        forEachRow<decltype(left)>(begin, end, [&](auto at) {
            const auto x = at(left), y = at(right);
            assign(at, left, cosine * x + sine * y);
            assign(at, right, cosine * y - sine * x);
        });
    }
};

} // namespace oktm::general_eigen
