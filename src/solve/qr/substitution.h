// Solving A·x = b, in the least-squares sense if A is tall, with a QR factor: the stored reflections turn b into
// y = Qᵀ·b, and R·x = y is solved from the last row up. Each reflection's τ = −2/(uᵀ·u) is recomputed from its vector.
#pragma once

#include "arith/abreast.h"
#include "arith/lanewise.h"
#include "arith/sum.h"
#include "frame/copy.h"
#include "frame/entry.h"
#include "solve/qr/reflections.h"

namespace oktm::qr {

/// Small square factors in registers, with the τ of their reflections. One scalar factor may serve vectors abreast.
template <class T, int N, class Element>
class SmallSolver {
public:
    /// Holds the factor that load() returns. Initialised from it directly, the matrix stays in registers, where g++
    /// made a copy of it through memory, by wide stores and narrow loads that had to wait for them.
    template <class Load>
    explicit SmallSolver(const Load& load) : a_(load()) {
        OKTM_UNROLL
        for (int j = 0; j < N - 1; ++j) {
            Element length = filledWith<Element>(1);
            forEachLaterTerm<N>(j, [&](int k) { length = length + a_[k][j] * a_[k][j]; });
            tau_[j] = T{-2} / length;
        }
    }

    /// Turns b into x.
    template <class Value>
    void solve(SmallVector<Value, N>& x) const {
        OKTM_UNROLL
        for (int j = 0; j < N - 2; ++j) {
            const Value p = reflectBelow(x, j);
            x[j] = x[j] + p;
        }
        // The last reflection's share of its leading element joins after that row's subtraction.
        const Value lastShare = reflectBelow(x, N - 2);
        OKTM_UNROLL
        for (int i = N - 1; i >= 0; --i) {
            forEachLaterTerm<N>(i, [&](int c) { x[i] = x[i] - a_[i][c] * x[c]; });
            x[i] = (i == N - 2 ? x[i] + lastShare : x[i]) / a_[i][i];
        }
    }

private:
    /// Applies reflection j to the elements after j, and returns what it adds to element j.
    template <class Value>
    Value reflectBelow(SmallVector<Value, N>& x, int j) const {
        Value g = x[j];
        forEachLaterTerm<N>(j, [&](int k) { g = g + a_[k][j] * x[k]; });
        const Value p = g * tau_[j];
        forEachLaterTerm<N>(j, [&](int k) { x[k] = a_[k][j] * p + x[k]; });
        return p;
    }

    SmallMatrix<Element, N> a_;
    SmallVector<Element, N - 1> tau_;
};

/// y = Qᵀ·b
template <AlignedLanes sum, class Factor, class RightSide, class T>
OKTM_KERNEL void applyReflections(Factor a, RightSide b, DenseVector<T> y, Index width, Index height) {
    copyVector(b, y, height);
    for (Index j = 0; j < reflectionCount(width, height); ++j) {
        const auto u = a.column(j).from(j + 1);
        const DenseVector<T> below = y.from(j + 1);
        const Index terms = height - 1 - j, head = sum.head(below, terms);
        const T g = laneSum<sum.shape>([&](auto at) { return at(u) * at(below); }, terms, head, y(j));
        const T length = laneSum<sum.shape>([&](auto at) { return at(u) * at(u); }, terms, head, 1);
        const T p = (-2 / length) * g;
        y(j) += p;
        forEachInPairs(0, terms, [&](Index k) { below(k) += p * u(k); });
    }
}

/// How a kernel sums the products R(i, c)·x(c) of a row.
struct RowSum {
    Lanes shape;
    /// Eight partial sums that are added from left to right, then the terms left over from the last one down.
    bool eightPartials = false;
    /// Widths 4 to 6 add in order…
    bool plainWhenNarrow = false;
    /// …except that the first four terms of a row are added in pairs.
    bool pairedWhenNarrow = false;
};

template <class Term, class T = std::invoke_result_t<Term, At<1>>>
T sumInEightPartials(const Term& product, Index terms) {
    constexpr int partials = 8;
    Row<T, partials> lanes{};
    Index blocked = 0;
    for (; blocked + partials <= terms; blocked += partials)
        lanes = lanes + product(At<partials>{blocked});
    T total = blocked > 0 ? orderedSum<partials>([&](int l) { return lanes[l]; }) : 0;
    for (Index k = terms - 1; k >= blocked; --k)
        total += product(At<1>{k});
    return total;
}

/// Σ row(k)·x(k) over at least one term, in a matrix of the given width.
template <RowSum scheme, class MatrixRow, class Solution>
auto rowSum(const MatrixRow& row, const Solution& x, Index terms, Index width) {
    const auto product = [&](auto at) { return at(row) * at(x); };
    if (scheme.plainWhenNarrow && width >= 4 && width <= 6) {
        const auto term = [&](int k) { return product(At<1>{k}); };
        if (scheme.pairedWhenNarrow && terms >= 4)
            return addInOrder(sum<"(01)(23)">(term), product, 4, terms);
        return addInOrder(term(0), product, 1, terms);
    }
    if constexpr (scheme.eightPartials)
        return sumInEightPartials(product, terms);
    else
        return laneSum<scheme.shape>(product, terms, alignmentHeadOf(x));
}

/// Solves R·x = y. The diagonal of R is not tested.
template <RowSum scheme, class Factor, class Solution, class T>
OKTM_KERNEL void substituteBack(Factor r, DenseVector<T> y, Solution x, Index width) {
    x(width - 1) = y(width - 1) / r(width - 1, width - 1);
    for (Index i = width - 2; i >= 0; --i)
        x(i) = (y(i) - rowSum<scheme>(r.row(i).from(i + 1), x.from(i + 1), width - 1 - i, width)) / r(i, i);
}

} // namespace oktm::qr
