// Inversion of orders 1, 2 and from 7. One elimination gives the determinant, and one more each cofactor: O(n⁵) steps,
// but no memory beyond a single working copy.
#pragma once

#include "solve/determinant/elimination.h"
#include "solve/inverse/reciprocal.h"
#include "solve/named_instance.h"

namespace oktm {

/// Order 1. Here NaN is singular.
template <class Source, class Destination>
OktResult invertNumber(const Source& src, const Destination& dst) {
    using T = typename Source::Element;
    const T x = src(0, 0);
    if (!(std::abs(x) > singularityTolerance<T>(1)))
        return oktStatusSingular;
    dst(0, 0) = 1 / x;
    return oktStatusOk;
}

/// What is held against the tolerance once all pivots have passed. Arrays with element pointers test the last element
/// of the elimination, and so accept a smaller determinant as long as its reciprocal is finite.
enum class FinalTest { determinant, lastElement };

/// The source is read again for every cofactor, so `dst` must not overlap it.
template <class Source, class Destination, class T>
OktResult invertByMinors(const Source& src, const Destination& dst, Index n, const Elimination<T>& elimination,
                         FinalTest test) {
    elimination.load(src, n);
    const Eliminated<T> whole = eliminate<Multiplier::byReciprocal>(elimination, n);
    const T determinant = whole.determinant();
    const bool isSmall = test == FinalTest::determinant
                             ? std::abs(determinant) <= elimination.tolerance
                             : !elimination.exceedsTolerance(whole.last) || std::isinf(1 / determinant);
    if (!whole.complete || isSmall || hasOverflowed(determinant, src, n))
        return oktStatusSingular;

    const T reciprocal = 1 / determinant;
    for (Index row = 0; row < n; ++row) {
        for (Index column = 0; column < n; ++column) {
            elimination.loadMinor(src, n, row, column);
            const Eliminated<T> part = eliminate<Multiplier::byReciprocal>(elimination, n - 1);
            const T minor = part.complete && elimination.exceedsTolerance(part.last) ? part.determinant() : 0;
            dst(column, row) = reciprocal * minor * ((row + column) % 2 == 0 ? T{1} : T{-1});
        }
    }
    return oktStatusOk;
}

// clang-format off
OKTM_NAMED_INSTANCE(q7_ownoktmInvert_m_32f_com,    invertByMinors, DenseMatrix<const float>);
OKTM_NAMED_INSTANCE(q7_ownoktmInvert_m_32f_S2_com, invertByMinors, MatrixView<const float>);
OKTM_NAMED_INSTANCE(q7_ownoktmInvert_m_32f_P_com,  invertByMinors, TableMatrixView<const float>);
OKTM_NAMED_INSTANCE(q7_ownoktmInvert_m_64f_com,    invertByMinors, DenseMatrix<const double>);
OKTM_NAMED_INSTANCE(q7_ownoktmInvert_m_64f_S2_com, invertByMinors, MatrixView<const double>);
OKTM_NAMED_INSTANCE(q7_ownoktmInvert_m_64f_P_com,  invertByMinors, TableMatrixView<const double>);
// clang-format on

} // namespace oktm
