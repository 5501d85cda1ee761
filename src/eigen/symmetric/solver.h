// The symmetric eigen solver from end to end: for one matrix in the caller's memory, and for a slice of an array.
#pragma once

#include "eigen/symmetric/order_two.h"
#include "eigen/symmetric/reduction.h"
#include "eigen/symmetric/sweeps.h"
#include "frame/copy.h"
#include "frame/entry.h"
#include "frame/group.h"

namespace oktm::symmetric {

/// Selection sort, taking the first of equal maxima. That decides the order of the eigenvectors of a repeated value.
template <class P>
void sortDescending(const P& p) {
    using Stored = typename P::Stored;
    for (Index i = 0; i < p.n - 1; ++i) {
        Stored largest = p.values(i), place = filledWith<Stored>(i);
        for (Index k = i + 1; k < p.n; ++k) {
            const Stored value = p.values(k);
            place = select(value > largest, filledWith<Stored>(k), place);
            largest = select(value > largest, value, largest);
        }
        for (Index k = i + 1; k < p.n; ++k) {
            if (const auto isLargest = place == filledWith<Stored>(k); any(isLargest)) {
                P::exchange(p.values(i), p.values(k), isLargest);
                p.exchangeVectors(i, k, isLargest);
            }
        }
    }
}

/// Order 3 and above. For matrices abreast, a failure is that of at least one of them.
template <class P>
OktResult solve(const P& p) {
    if (!reduceToTridiagonal(p) || !diagonalise(p))
        return oktStatusNoConvergence;
    auto product = P::constant(1);
    for (Index k = 0; k < p.n; ++k) {
        p.values(k) = p.d(k);
        product = product * P::read(p.d(k));
    }
    const bool singular = any(magnitude(product) <= P::tolerance);
    if (!singular || P::rules.sortsWhenSingular)
        sortDescending(p);
    return singular ? oktStatusSingular : oktStatusOk;
}

/// One matrix of order 2 or above, which has been copied to w.
template <Rules rules, class T, class Vectors>
OKTM_KERNEL OktResult solveCopy(DenseMatrix<T> w, Vectors vectors, DenseVector<T> values, Index n) {
    if (n == 2)
        return solveOrderTwo<rules, T>(w(0, 0), w(0, 1), w(1, 1), values, vectors);
    return solve(Problem<rules, T, 1, DenseMatrix<T>, Vectors, DenseVector<T>>{n, w, vectors, values});
}

/// What `solveAlone` takes of a workBuffer: the working copy that it reduces.
template <class T>
Work workingCopyBytes(int order) {
    return Work{order} * order * sizeof(T);
}

/// One matrix of any order.
template <Rules rules, class Source, class Vectors, class T>
OktResult solveAlone(const Source& a, const Vectors& vectors, DenseVector<T> values, T* workBuffer, Index n) {
    if (n == 1) {
        if constexpr (rules.hasVectors)
            vectors(0, 0) = 1;
        values(0) = a(0, 0);
        return oktStatusOk;
    }
    const DenseMatrix<T> w = denseMatrix(workBuffer, n);
    copyMatrix(a, w, n, n);
    return solveCopy<rules>(w, vectors, values, n);
}

/// Eight matrices abreast, on the stack. A rotation is one long chain through a root and a division, so even in
/// double precision it pays to have two registers in flight.
template <class T>
struct Convoy {
    static constexpr int width = 8, maxOrder = 12;
    using Value = Abreast<T, width>;

    SmallMatrix<Value, maxOrder> w, q;
    SmallVector<Value, maxOrder> values;
};

template <Rules rules, class T>
OKTM_KERNEL OktResult solveAbreast(Convoy<T>& convoy, Index n) {
    const auto w = [&](Index r, Index c) -> auto& { return convoy.w[r][c]; };
    const auto q = [&](Index r, Index c) -> auto& { return convoy.q[r][c]; };
    const auto values = [&](Index k) -> auto& { return convoy.values[k]; };
    return solve(Problem<rules, T, Convoy<T>::width, decltype(w), decltype(q), decltype(values)>{n, w, q, values});
}

/// Solves a group of matrices and stores their results, unless one of them fails.
template <Rules rules, Kernel kind, class Sources, class Vectors, class T, int width>
bool tryAbreast(const Sources& src, const Vectors& vectors, T* eigenvalues, Index n, Group<width> group) {
    if (n < 3 || n > Convoy<T>::maxOrder)
        return false;
    Convoy<T> convoy;
    const auto sources = views<kind>(src, group, n);
    for (Index r = 0; r < n; ++r)
        loadAbreast(rowOfEach(sources, r), convoy.w[r], Size<anySize>{n});
    if (solveAbreast<rules>(convoy, n) != oktStatusOk)
        return false;

    if constexpr (rules.hasVectors) {
        const auto destinations = views<kind>(vectors, group, n);
        for (Index r = 0; r < n; ++r)
            storeAbreast(rowOfEach(destinations, r), convoy.q[r], Size<anySize>{n});
    }
    const auto slices = arrayOf<width>([&](Index l) { return denseVector(eigenvalues + (group.first + l) * n); });
    storeAbreast(slices, convoy.values, Size<anySize>{n});
    return true;
}

template <Rules rules, Kernel kind, class Sources, class Vectors, class T>
OktResult solveSlice(const Sources& src, const Vectors& vectors, T* eigenvalues, T* workBuffer, Index n, Slice slice) {
    const auto vectorsOf = [&]([[maybe_unused]] Index i) {
        if constexpr (rules.hasVectors)
            return view<kind>(vectors, i, n);
        else
            return NoVectors{};
    };
    const auto together = [&](auto group) { return tryAbreast<rules, kind>(src, vectors, eigenvalues, n, group); };
    const auto alone = [&](Index i) {
        return solveAlone<rules>(view<kind>(src, i, n), vectorsOf(i), denseVector(eigenvalues + i * n), workBuffer, n);
    };
    constexpr int abreast = isArray<Sources> ? Convoy<T>::width : 1;
    return forEachGroup<abreast>(slice, together, alone);
}

} // namespace oktm::symmetric
