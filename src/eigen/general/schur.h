// The second phase: Francis's QR iteration takes H to the real Schur form T, which is triangular but for the 2 × 2
// blocks of its complex pairs. Blocks split off from the bottom up, and none changes once it has.
#pragma once

#include "eigen/general/standard_form.h"
#include "eigen/general/sweep.h"

namespace oktm::general_eigen {

/// A matrix of order n may take n times this many sweeps, shared among all its blocks.
inline constexpr Index sweepsPerRow = 30;

/// The largest column sum of the window's upper triangle.
template <class T>
[[gnu::noinline]] T triangleNorm(ColumnMajor<T> h, Window window) {
    constexpr Lanes lanes = std::is_same_v<T, float> ? Lanes{.width = 8, .sets = 2} : Lanes{.width = 4, .sets = 8};
    const ColumnMajor<T> triangle = h.from(window.first, window.first);
    return largestOf(window.size(), [&](Index c) { return sumOfMagnitudes<lanes>(triangle.column(c), c + 1); });
}

/// The magnitude up to which H(k, k − 1) counts as zero: absolute for the eigenvalue solvers, and for the others
/// relative to its neighbours on the diagonal.
template <Goal goal, class T>
T deflationThreshold(const Workspace<T>& space, Window window, Index k) {
    if constexpr (goal == Goal::eigenvalues)
        return epsilon<T>;
    const ColumnMajor<T> h = space.matrix();
    const T neighbours = std::abs(h(k - 1, k - 1)) + std::abs(h(k, k));
    return std::max(space.smallNum, epsilon<T> * (neighbours <= tiny<T> ? triangleNorm(h, window) : neighbours));
}

/// Cuts the window at its lowest negligible subdiagonal element, if it has one, and returns the part below the cut.
template <Goal goal, class T>
Window deflate(const Workspace<T>& space, Window window) {
    const ColumnMajor<T> h = space.matrix();
    for (Index k = window.last; k > window.first; --k) {
        if (std::abs(h(k, k - 1)) <= deflationThreshold<goal>(space, window, k)) {
            h(k, k - 1) = 0;
            return {k, window.last};
        }
    }
    return window;
}

/// The way out for a window whose sweeps from row m are idle for good. One of the two subdiagonal elements from there
/// on is then far below the rounding errors of the window, and was kept only because its neighbours on the diagonal
/// are as small, as they are in a skew-symmetric matrix.
template <class T>
[[gnu::noinline]] void cutIdleWindow(ColumnMajor<T> h, Window window, Index m) {
    const Index k = std::abs(h(m + 1, m)) <= std::abs(h(m + 2, m + 1)) ? m + 1 : m + 2;
    const T norm = triangleNorm(h, window);
    if (std::isfinite(norm) && std::abs(h(k, k - 1)) <= epsilon<T> * norm)
        h(k, k - 1) = 0;
}

/// Iterates until all blocks have split off or the sweeps are spent, as they are on a NaN. Returns the first row of the
/// finished blocks, which is 0 on success. For Goal::eigenvalues nothing but those diagonal blocks is of use.
template <Goal goal, Shifts shifts, class T>
Index ownReduceToSchurForm(const Workspace<T>& space) {
    Index budget = sweepsPerRow * space.n;
    Index finished = space.n;
    while (finished > 0) {
        Window window = deflate<goal>(space, {0, finished - 1});
        for (Index sweeps = 0; window.size() > 2; ++sweeps) {
            const auto start = findSweepStart<shifts>(space.matrix(), window, sweeps);
            // The sweep that spends the budget fails whatever it would achieve, so it is not made.
            if (!start || --budget == 0)
                return finished;
            // Single-precision shifts have their own way out: the solver starts afresh.
            if (shifts != Shifts::inSingle && sweeps > 2 * patience && start->vector.isIdle()) [[unlikely]]
                cutIdleWindow(space.matrix(), window, start->row);
            else
                sweep<goal>(space, window, *start);
            window = deflate<goal>(space, window);
        }
        if (window.size() == 2)
            ownStandardizeBlock<goal>(space, window.first);
        finished = window.first;
    }
    return 0;
}

} // namespace oktm::general_eigen
