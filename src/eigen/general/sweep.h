// One implicit double-shift QR sweep: a reflector raises a bulge below the subdiagonal, and others chase it down and
// out of the window.
#pragma once

#include "eigen/general/reflector.h"
#include "eigen/general/shifts.h"

namespace oktm::general_eigen {

/// A reflector of N = 2 or 3 elements, held in registers.
template <class T, int N>
struct BulgeReflector : Reflector<T> {
    ShortTail<T, N - 1> v;

    BulgeReflector(T alpha, ShortTail<T, N - 1> x) : Reflector<T>(generateReflector(alpha, x)), v(x) {}

    /// Reflects the columns k … k + N − 1 of a, in the rows begin … end − 1.
    void applyToColumns(const auto& a, Index k, Index begin, Index end) const {
        const T tau = this->tau;
        const auto x = a.column(k), y = a.column(k + 1), z = a.column(k + N - 1);
        forEachRow<decltype(x)>(begin, end, [&](auto at) {
            auto sum = at(x) + v.first * at(y);
            if constexpr (N == 3) {
                sum = sum + v.second * at(z);
                assign(at, z, at(z) - (tau * v.second) * sum);
            }
            assign(at, y, at(y) - (tau * v.first) * sum);
            assign(at, x, at(x) - tau * sum);
        });
    }
};

/// Reflects the rows and then the columns from k on. The eigenvalues depend on the window alone; the Schur form needs
/// the rest of the matrix and the Schur vectors to follow.
template <Goal goal, class T, int N>
void reflectBothSides(const Workspace<T>& space, Window window, Index k, const BulgeReflector<T, N>& reflector) {
    const ColumnMajor<T> h = space.matrix();
    const Window reach = goal == Goal::schurForm ? Window{0, space.n - 1} : window;
    reflector.applyToColumns(transposed(h), k, k, reach.last + 1);
    reflector.applyToColumns(h, k, reach.first, std::min(k + N, window.last) + 1);
    if constexpr (goal == Goal::schurForm)
        reflector.applyToColumns(space.schurVectors(), k, 0, space.n);
}

template <Goal goal, class T>
void raiseBulge(const Workspace<T>& space, Window window, const SweepStart<T>& start) {
    const ColumnMajor<T> h = space.matrix();
    const Index k = start.row;
    const BulgeReflector<T, 3> reflector(start.vector.p, {start.vector.q, start.vector.r});
    // Of the column to the left only this element is not zero. Apart from a negligible spill, a reflection negates it.
    if (k > window.first && reflector.tau != 0)
        h(k, k - 1) = -h(k, k - 1);
    reflectBothSides<goal>(space, window, k, reflector);
}

/// Moves the bulge, N elements from H(k, k − 1) down, one column on.
template <Goal goal, int N, class T>
void chaseBulge(const Workspace<T>& space, Window window, Index k) {
    const DenseVector<T> bulge = space.matrix().column(k - 1).from(k);
    // With N = 2 the second element is also the last.
    const BulgeReflector<T, N> reflector(bulge(0), {bulge(1), bulge(N - 1)});
    bulge(0) = reflector.beta;
    bulge(1) = bulge(N - 1) = 0;
    reflectBothSides<goal>(space, window, k, reflector);
}

template <Goal goal, class T>
void sweep(const Workspace<T>& space, Window window, const SweepStart<T>& start) {
    raiseBulge<goal>(space, window, start);
    for (Index k = start.row + 1; k < window.last - 1; ++k)
        chaseBulge<goal, 3>(space, window, k);
    chaseBulge<goal, 2>(space, window, window.last - 1);
}

} // namespace oktm::general_eigen
