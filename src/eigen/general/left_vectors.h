// Left eigenvectors: xᴴ·T = λ·xᴴ by forward substitution, from the eigenvalue's own block downwards.
//
// This is not the mirror image of the right substitution. To run along the columns of T as that one does, it gathers
// the solved unknowns into a block's right-hand side only when it reaches the block.
#pragma once

#include "eigen/general/substitution.h"

namespace oktm::general_eigen {

/// Solves for the N unknowns that follow the rows `solved`. No column norm of T exceeds `bound`.
template <int N, class Scalar, class T>
bool substituteBlockDownwards(const Workspace<T>& space, const ShiftedSystem<Scalar>& system,
                              const PartialVector<Scalar>& x, Range solved, T bound) {
    const ColumnMajor<T> t = space.matrix();
    const Index first = solved.end;
    std::array<Scalar, N> b;
    repeat(Size<N>{}, [&](Index j) {
        Scalar sum{};
        for (Index r = solved.begin; r < solved.end; ++r)
            sum += x(r) * T(t(r, first + j));
        b[j] = x(first + j) - sum;
    });
    auto solution = ownSolveDiagonalBlock(transposed(t.from(first, first)), system, b);
    if (!solution)
        return false;
    limitGrowth(*solution, bound, space.bigNum);
    x.accept(first, *solution);
    return true;
}

/// Solves for the rows from `begin` on. Returns false if a block has no solution.
template <class Scalar, class T>
bool substituteDownwards(const Workspace<T>& space, Scalar shift, const PartialVector<Scalar>& x, Index begin,
                         T bound) {
    const ShiftedSystem<Scalar> system = systemFor(space, shift);
    for (Range solved{begin, begin}; solved.end < space.n;) {
        const bool isPair = startsPair(space.matrix(), solved.end, space.n);
        if (!(isPair ? substituteBlockDownwards<2>(space, system, x, solved, bound)
                     : substituteBlockDownwards<1>(space, system, x, solved, bound)))
            return false;
        solved.end += isPair ? 2 : 1;
    }
    return true;
}

/// The vector of the real eigenvalue in row k, scaled so that its largest magnitude is 1.
template <class T>
bool findRealLeftVector(const Workspace<T>& space, ColumnMajor<T> z, Index k, T bound) {
    const Index n = space.n;
    const ColumnMajor<T> t = space.matrix();
    const PartialVector<T> x(space, {k, n});
    x.set(k, 1);
    for (Index c = k + 1; c < n; ++c)
        x.set(c, 0 - t(k, c));
    if (!substituteDownwards<T>(space, t(k, k), x, k + 1, bound))
        return false;
    backTransform(z, n, k, {k + 1, n}, x.re);
    if (const T emax = largestMagnitude(z.column(k), n); emax > tiny<T>)
        multiply(z.column(k), n, 1 / emax);
    return true;
}

/// The vector of the pair in the rows k and k + 1, for its eigenvalue with the positive imaginary part.
template <class T>
bool findComplexLeftVector(const Workspace<T>& space, ColumnMajor<T> z, Index k, T bound) {
    const Index n = space.n;
    const ColumnMajor<T> t = space.matrix();
    const T above = t(k, k + 1), below = t(k + 1, k), wi = imaginaryShift(t, k);
    // (re, i·im) is an eigenvector of the block itself, with the larger of its two components set to 1.
    const bool endsWithOne = std::abs(above) >= std::abs(below);
    const T re = endsWithOne ? wi / above : 1, im = endsWithOne ? 1 : -wi / below;

    const PartialVector<std::complex<T>> x(space, {k, n});
    x.set(k, {re, 0});
    x.set(k + 1, {0, im});
    for (Index c = k + 2; c < n; ++c)
        x.set(c, {-re * t(k, c), -im * t(k + 1, c)});
    if (!substituteDownwards(space, std::complex<T>{t(k, k), -wi}, x, k + 2, bound))
        return false;
    backTransform(z, n, k, {k + 2, n}, x.re);
    backTransform(z, n, k + 1, {k + 2, n}, x.im);
    if (const T emax = largestOfPair(z, n, k); emax > tiny<T>)
        multiplyPair(z, n, k, 1 / emax);
    return true;
}

/// Replaces the Schur vectors z by the left eigenvectors of M. A vector needs only the columns to the right of its own,
/// so they are made from the first to the last.
template <class T>
OktResult ownSubstituteLeftVectors(const Workspace<T>& space, ColumnMajor<T> z) {
    const ColumnMajor<T> t = space.matrix();
    const T bound = largestOf(space.n, [&](Index c) { return columnNorm(t, c); });
    for (Index k = 0; k < space.n;) {
        const bool isPair = startsPair(t, k, space.n);
        if (!(isPair ? findComplexLeftVector(space, z, k, bound) : findRealLeftVector(space, z, k, bound)))
            return oktStatusEigenvectorBreakdown;
        k += isPair ? 2 : 1;
    }
    return oktStatusOk;
}

} // namespace oktm::general_eigen
