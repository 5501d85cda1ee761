// Right eigenvectors: T·x = λ·x by back substitution, from the eigenvalue's own block upwards.
#pragma once

#include "eigen/general/substitution.h"

namespace oktm::general_eigen {

/// Solves for the N unknowns from row `first` on, and takes their columns of T out of the rows above.
template <int N, class Scalar, class T>
bool substituteBlockUpwards(const Workspace<T>& space, const ShiftedSystem<Scalar>& system,
                            const PartialVector<Scalar>& x, Index first) {
    const ColumnMajor<T> t = space.matrix();
    std::array<Scalar, N> b;
    repeat(Size<N>{}, [&](Index j) { b[j] = x(first + j); });
    auto solution = ownSolveDiagonalBlock(t.from(first, first), system, b);
    if (!solution)
        return false;

    constexpr bool isEstimated = N == 2 && std::is_same_v<Scalar, std::complex<float>>;
    const T bound = largestMagnitude(space.columnNorms().from(first), N);
    limitGrowth<isEstimated ? Division::byEstimate : Division::exact>(*solution, bound, space.bigNum);
    x.accept(first, *solution);
    for (Index r = 0; r < first; ++r) {
        Scalar rest = x(r);
        repeat(Size<N>{}, [&](Index j) { rest -= solution->x[j] * T(t(r, first + j)); });
        x.set(r, rest);
    }
    return true;
}

/// Solves for the rows above `end`. Returns false if a block has no solution.
template <class Scalar, class T>
bool substituteUpwards(const Workspace<T>& space, Scalar eigenvalue, const PartialVector<Scalar>& x, Index end) {
    const ShiftedSystem<Scalar> system = systemFor(space, eigenvalue);
    while (end > 0) {
        const bool isPair = startsPair(space.matrix(), end - 2, space.n);
        end -= isPair ? 2 : 1;
        if (!(isPair ? substituteBlockUpwards<2>(space, system, x, end)
                     : substituteBlockUpwards<1>(space, system, x, end)))
            return false;
    }
    return true;
}

/// The vector of the real eigenvalue in row k. It is left at whatever size the substitution gave it.
template <class T>
OktResult findRealRightVector(const Workspace<T>& space, ColumnMajor<T> z, Index k) {
    const ColumnMajor<T> t = space.matrix();
    const PartialVector<T> x(space, {0, k + 1});
    x.set(k, 1);
    for (Index r = 0; r < k; ++r)
        x.set(r, 0 - t(r, k));
    if (!substituteUpwards<T>(space, t(k, k), x, k))
        return oktStatusEigenvectorBreakdown;
    backTransform(z, space.n, k, {0, k}, x.re);
    return oktStatusOk;
}

/// The vector of the pair in the rows k and k + 1, for its eigenvalue with the positive imaginary part.
template <class T>
OktResult findComplexRightVector(const Workspace<T>& space, ColumnMajor<T> z, Index k) {
    const ColumnMajor<T> t = space.matrix();
    const T above = t(k, k + 1), below = t(k + 1, k), wi = imaginaryShift(t, k);
    // (re, i·im) is an eigenvector of the block itself, with the larger of its two components set to 1.
    const bool leadsWithOne = std::abs(above) > std::abs(below);
    const T re = leadsWithOne ? 1 : -wi / below, im = leadsWithOne ? wi / above : 1;

    const PartialVector<std::complex<T>> x(space, {0, k + 2});
    x.set(k, {re, 0});
    x.set(k + 1, {0, im});
    for (Index r = 0; r < k; ++r)
        x.set(r, {-re * t(r, k), -im * t(r, k + 1)});
    if (!substituteUpwards(space, std::complex<T>{t(k + 1, k + 1), wi}, x, k))
        return oktStatusEigenvectorBreakdown;
    backTransform(z, space.n, k, {0, k}, x.re);
    backTransform(z, space.n, k + 1, {0, k}, x.im);

    const T emax = largestOfPair(z, space.n, k);
    if (emax <= epsilon<T>)
        return oktStatusNoConvergence;
    multiplyPair(z, space.n, k, 1 / emax);
    return oktStatusOk;
}

/// Replaces the Schur vectors z by the right eigenvectors of M. A vector needs only the columns to the left of its own,
/// so they are made from the last to the first.
template <class T>
OktResult ownSubstituteRightVectors(const Workspace<T>& space, ColumnMajor<T> z) {
    const ColumnMajor<T> t = space.matrix();
    for (Index c = 0; c < space.n; ++c)
        space.columnNorms()(c) = columnNorm(t, c);

    for (Index k = space.n; k > 0;) {
        const bool isPair = startsPair(t, k - 2, space.n);
        k -= isPair ? 2 : 1;
        const OktResult status = isPair ? findComplexRightVector(space, z, k) : findRealRightVector(space, z, k);
        if (status != oktStatusOk)
            return status;
    }
    return oktStatusOk;
}

} // namespace oktm::general_eigen
