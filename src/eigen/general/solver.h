// The general eigenproblem of one matrix, phase by phase:
//
//     hessenberg.h                      M = Q·H·Qᵀ                      (reflector.h)
//     schur.h                           M = Z·T·Zᵀ, and the eigenvalues (shifts.h, sweep.h, standard_form.h)
//     right_vectors.h, left_vectors.h   the eigenvectors of T, times Z  (substitution.h, block_solver.h)
//     normalize.h                       length 1
//
// M is the transpose of the source: its rows are copied into the columns of the work buffer. All phases work there, so
// the layout of a call matters only on the way in and out, and a destination may be the source.
#pragma once

#include "eigen/general/hessenberg.h"
#include "eigen/general/left_vectors.h"
#include "eigen/general/normalize.h"
#include "eigen/general/right_vectors.h"
#include "eigen/general/schur.h"
#include "frame/copy.h"
#include "frame/entry.h"

namespace oktm::general_eigen {

enum class Sides { right, left, both };

/// Where the eigenvalues of one object go.
template <class T>
struct Spectrum {
    DenseVector<T> re, im;
};

/// A matrix whose elements are all below this is scaled up. The eigenvalue solvers need that much sooner: their
/// deflation test is absolute, and would cost a smaller matrix more than half its digits.
template <class T, Goal goal>
inline constexpr T smallestUnscaled = goal == Goal::schurForm    ? 1 / safeLimit<T>
                                      : std::is_same_v<T, float> ? T(0x1p-12)
                                                                 : T(0x1p-26);

/// Scales a very small or very large matrix so that its largest magnitude is in [1, 2).
template <Goal goal, class T>
PowerOfTwo bringIntoRange(const Workspace<T>& space) {
    const DenseVector<T> elements = space.matrix().column(0);
    const Index size = space.n * space.n;
    const T largest = largestMagnitude(elements, size);
    if (!needsScaling(largest, smallestUnscaled<T, goal>)) [[likely]]
        return {};
    const auto scaling = PowerOfTwo::normalising(largest);
    rescale(elements, size, scaling);
    return scaling;
}

/// How far the work buffer's matrix has come towards the Schur form of scaling·M.
struct Progress {
    PowerOfTwo scaling;
    Index firstFinishedRow;

    bool converged() const { return firstFinishedRow == 0; }
};

template <Goal goal, Shifts shifts, ColumnFactor factor, class T>
OKTM_KERNEL Progress triangularize(const Workspace<T> space) {
    const PowerOfTwo scaling = bringIntoRange<goal>(space);
    reduceToHessenberg<goal, factor>(space);
    return {scaling, ownReduceToSchurForm<goal, shifts>(space)};
}

/// Reads the eigenvalues off the finished blocks. The positions of the other rows are left alone.
template <class T>
OKTM_KERNEL void storeEigenvalues(const Workspace<T>& space, Progress progress, Spectrum<T> spectrum) {
    const ColumnMajor<T> t = space.matrix();
    const auto unscaled = [&](T x) { return progress.scaling.exponent == 0 ? x : progress.scaling.undo(x); };
    for (Index k = progress.firstFinishedRow; k < space.n; ++k) {
        spectrum.re(k) = unscaled(t(k, k));
        spectrum.im(k) = 0;
        if (startsPair(t, k - 1, space.n)) {
            // Callers tell the two columns of a pair from real vectors by this, so it must not underflow to zero.
            const T im =
                std::max(unscaled(productOfRoots<T>(t(k - 1, k), t(k, k - 1))), std::numeric_limits<T>::denorm_min());
            spectrum.im(k - 1) = im;
            spectrum.im(k) = -im;
        }
    }
}

/// Stores the eigenvalues of the source and, for Goal::schurForm, leaves T and Z in the work buffer.
template <Goal goal, Shifts shifts, ColumnFactor factor = ColumnFactor::subtracted, class T>
OktResult findEigenvalues(const Workspace<T>& space, const auto& source, Spectrum<T> spectrum) {
    copyMatrix(source, transposed(space.matrix()), space.n, space.n);
    const Progress progress = triangularize<goal, shifts, factor>(space);
    // Where single-precision shifts are not enough, start afresh with double ones.
    if constexpr (shifts == Shifts::inSingle)
        if (!progress.converged())
            return findEigenvalues<goal, Shifts::byReciprocal, factor>(space, source, spectrum);
    storeEigenvalues(space, progress, spectrum);
    return progress.converged() ? oktStatusOk : oktStatusNoConvergence;
}

/// Replaces the Schur vectors z by the finished eigenvectors of one side.
template <Sides side, class T>
OKTM_KERNEL OktResult findEigenvectors(const Workspace<T> space, ColumnMajor<T> z) {
    const OktResult status =
        side == Sides::right ? ownSubstituteRightVectors(space, z) : ownSubstituteLeftVectors(space, z);
    if (status == oktStatusOk)
        ownNormalizeVectors(space, z);
    return status;
}

/// Leaves the right eigenvectors in place of the Schur vectors, and the left ones in their copy.
template <class T>
OktResult findBothEigenvectors(const Workspace<T>& space) {
    copyMatrix(transposed(space.schurVectors()), transposed(space.schurVectorsCopy()), space.n, space.n);
    const OktResult status = findEigenvectors<Sides::right>(space, space.schurVectors());
    return status != oktStatusOk ? status : findEigenvectors<Sides::left>(space, space.schurVectorsCopy());
}

/// The whole problem. `vectors` holds a view for each side, the right one first; none is written unless all succeed.
template <Sides sides, Shifts shifts, class T>
OktResult solve(const Workspace<T>& space, const auto& source, Spectrum<T> spectrum, const auto& vectors) {
    if (space.n == 1) {
        spectrum.re(0) = source(0, 0);
        spectrum.im(0) = 0;
        for (const auto& destination : vectors)
            destination(0, 0) = 1;
        return oktStatusOk;
    }
    constexpr ColumnFactor factor = sides == Sides::both ? ColumnFactor::negated : ColumnFactor::subtracted;
    OktResult status = findEigenvalues<Goal::schurForm, shifts, factor>(space, source, spectrum);
    if (status != oktStatusOk)
        return status;
    if constexpr (sides == Sides::both)
        status = findBothEigenvectors(space);
    else
        status = findEigenvectors<sides>(space, space.schurVectors());
    if (status != oktStatusOk)
        return status;

    copyMatrix(space.schurVectors(), vectors[0], space.n, space.n);
    if constexpr (sides == Sides::both)
        copyMatrix(space.schurVectorsCopy(), vectors[1], space.n, space.n);
    return oktStatusOk;
}

} // namespace oktm::general_eigen
