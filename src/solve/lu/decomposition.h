// P·A = L·U by Gaussian elimination with partial pivoting. Rows keep their places: stored row p(i) holds row i of the
// factor, its multipliers to the left of the diagonal.
#pragma once

#include "arith/abreast.h"
#include "arith/lanewise.h"
#include "arith/limits.h"
#include "arith/vector_update.h"
#include "frame/copy.h"
#include "frame/entry.h"
#include "solve/pivoting.h"

#include <cstdint>
#include <utility>

namespace oktm {

/// Orders 3 to 6, of one matrix or of several abreast, on a working copy.
///
/// Pivots are as good as random, and a store to an address that depends on one holds up every load behind it. So rows
/// do move in the working copy, from the current column on, and move back at the end.
template <class T, int N, int width>
struct SmallDecomposition {
    using Value = Abreast<T, width>;
    /// A pivot below this is singular.
    static constexpr T threshold = 2 * std::numeric_limits<T>::min();

    SmallMatrix<Value, N> a;
    SmallVector<Value, N> p; ///< row numbers, as floating-point values so that they travel with the rows

    /// Returns how many pivots passed in all matrices. The exchange of a failing step is part of p.
    OKTM_KERNEL int run() {
        repeat(Size<N>{}, [&](Index i) { p[i] = filledWith<Value>(i); });
        return stepsFrom<0>();
    }

    template <int k>
    int stepsFrom() {
        const Value choice = choosePivot<k>();
        exchangeRows<k, true>(choice);
        int passed = k;
        if (!any(magnitude(a[k][k]) < threshold)) [[likely]] {
            if constexpr (k == N - 1) {
                passed = N;
            } else {
                eliminateColumn<k>();
                passed = stepsFrom<k + 1>();
            }
        }
        exchangeRows<k, false>(choice);
        return passed;
    }

    /// The rule of `firstLargest`.
    template <int k>
    Value choosePivot() const {
        Value choice = filledWith<Value>(k), largest = magnitude(a[k][k]);
        OKTM_UNROLL
        for (int i = k + 1; i < N; ++i) {
            const auto isLarger = magnitude(a[i][k]) > largest;
            choice = select(isLarger, filledWith<Value>(i), choice);
            largest = select(isLarger, magnitude(a[i][k]), largest);
        }
        return choice;
    }

    /// Exchanges row k with the chosen one, from column k on, and with `record` their numbers too.
    template <int k, bool record>
    void exchangeRows(const Value& choice) {
        OKTM_UNROLL
        for (int i = k + 1; i < N; ++i) {
            const auto isChosen = choice == filledWith<Value>(i);
            if (width > 1 || any(isChosen)) {
                repeat(Size<N - k>{}, [&](Index c) { exchangeWhere(isChosen, a[k][k + c], a[i][k + c]); });
                if constexpr (record)
                    exchangeWhere(isChosen, p[k], p[i]);
            }
        }
    }

    /// The last step has one multiplier, and there a reciprocal would save nothing.
    template <int k>
    void eliminateColumn() {
        OKTM_UNROLL
        for (int i = k + 1; i < N; ++i) {
            a[i][k] = k == N - 2 ? a[i][k] / a[k][k] : a[i][k] * (1 / a[k][k]);
            OKTM_UNROLL
            for (int c = k + 1; c < N; ++c)
                a[i][c] = a[i][c] - a[i][k] * a[k][c];
        }
    }
};

/// After a failure `dst` has the rows whose pivots passed, or with element pointers none.
template <Kernel kind, int N, class Source, class Destination>
OktResult decomposeSmall(Size<N> n, const Source& src, DenseVector<int> pivotIndex, const Destination& dst) {
    SmallDecomposition<typename Source::Element, N, 1> lu;
    lu.a = loadMatrices<N>(std::array{src});
    const int passed = lu.run();
    repeat(n, [&](Index i) { pivotIndex(i) = static_cast<int>(lu.p[i]); });
    if (passed < N) [[unlikely]] {
        for (int i = 0; i < passed && kind != Kernel::scattered; ++i)
            storeVectors(std::array{dst.row(pivotIndex(i))}, lu.a[pivotIndex(i)]);
        return oktStatusSingular;
    }
    storeMatrices(std::array{dst}, lu.a);
    return oktStatusOk;
}

/// Decomposes all the matrices, or writes nothing and returns false if one is singular.
template <int N, class Source, class Destination, std::size_t width>
bool decomposeAbreast(const std::array<Source, width>& src, DenseVector<int> pivotIndex,
                      const std::array<Destination, width>& dst) {
    SmallDecomposition<typename Source::Element, N, width> lu;
    lu.a = loadMatrices<N>(src);
    if (lu.run() < N)
        return false;
    repeat(Size<width * N>{}, [&](Index k) { pivotIndex(k) = static_cast<int>(lu.p[k % N][k / N]); });
    storeMatrices(dst, lu.a);
    return true;
}

/// Long contiguous rows that are clear of each other go through memcpy.
template <class Source, class Destination>
void copyRow(const Source& from, const Destination& to, Index length) {
    if constexpr (Source::isContiguous) {
        constexpr Index shortRow = 96;
        const Index bytes = length * from.step;
        const Index distance = reinterpret_cast<std::intptr_t>(to.first) - reinterpret_cast<std::intptr_t>(from.first);
        if (bytes > shortRow && std::abs(distance) > bytes) {
            std::memcpy(to.first, from.first, bytes);
            return;
        }
    }
    copyVector(from, to, length);
}

/// Any other order, in `dst`. The threshold is far higher here, and a failing step leaves no trace.
template <class Source, class Destination>
OktResult decomposeGeneral(const Source& src, DenseVector<int> p, const Destination& a, Index n) {
    using T = typename Source::Element;
    for (Index r = 0; r < n; ++r) {
        copyRow(src.row(r), a.row(r), n);
        p(r) = static_cast<int>(r);
    }
    for (Index k = 0; k < n; ++k) {
        const Index choice = firstLargest(k, n, [&](Index i) -> T { return a(p(i), k); });
        const auto pivotRow = a.row(p(choice));
        const T pivot = pivotRow(k);
        if (std::abs(pivot) <= epsilon<T>)
            return oktStatusSingular;
        std::swap(p(k), p(choice));
        const T reciprocal = 1 / pivot;
        for (Index i = k + 1; i < n; ++i) {
            const auto row = a.row(p(i));
            row(k) *= reciprocal;
            subtractMultiple(row, row(k), pivotRow, k + 1, n);
        }
    }
    return oktStatusOk;
}

} // namespace oktm
