// The state of one symmetric eigenproblem, or of several abreast.
//
// Every step is written once for both. Where one matrix would branch, the step forms a condition, goes on if it holds
// for `any` matrix, and writes through `update`, which leaves the others as they are. For one matrix all that is
// an ordinary if.
#pragma once

#include "arith/abreast.h"
#include "arith/lanewise.h"
#include "arith/limits.h"
#include "eigen/symmetric/rules.h"

namespace oktm::symmetric {

/// Stands for the eigenvectors of a solver that has none.
struct NoVectors {};

template <Rules itsRules, class T, int width, class WorkMatrix, class VectorMatrix, class ValueVector>
struct Problem {
    static constexpr Rules rules = itsRules;
    using Scalar = Working<rules, T>;
    using Stored = Abreast<T, width>;
    using Real = Abreast<Scalar, width>;
    using Condition = decltype(Real{} < Real{});
    /// The bound of every test. It is absolute: nothing is scaled by the size of the matrix.
    static constexpr Scalar tolerance = epsilon<T>;

    Index n;
    WorkMatrix w;       ///< w(r, c): the matrix, which is reduced in place
    VectorMatrix q;     ///< q(r, c): the product of all reflections and rotations so far
    ValueVector values; ///< values(k): the vector of the current reflection, and in the end the eigenvalues

    /// The diagonal and the subdiagonal.
    auto& d(Index k) const { return w(k, k); }
    auto& e(Index k) const { return w(k + 1, k); }

    static Real constant(auto x) { return filledWith<Real>(x); }
    static Real read(const Stored& element) { return converted<Real>(element); }
    /// x as it would be read back after being stored.
    static Real rounded(const Real& x) { return read(converted<Stored>(x)); }
    static void update(auto& element, const Condition& where, const Real& x) {
        element = converted<Stored>(select(where, x, read(element)));
    }
    static Condition isInfinite(const Real& positive) { return positive > std::numeric_limits<Scalar>::max(); }

    /// term(first) + … + term(n − 1). The order is fixed, so that results depend on neither layout nor thread.
    Real sumFrom(Index first, auto term) const {
        Real total = constant(0);
        for (Index k = first; k < n; ++k)
            total = total + term(k);
        return total;
    }

    static void exchange(auto& a, auto& b, const auto& where) {
        const Stored oldA = a, oldB = b;
        a = select(where, oldB, oldA);
        b = select(where, oldA, oldB);
    }
    void exchangeVectors(Index i, Index j, const auto& where) const {
        if constexpr (rules.hasVectors)
            for (Index r = 0; r < n; ++r)
                exchange(q(r, i), q(r, j), where);
    }
};

} // namespace oktm::symmetric
