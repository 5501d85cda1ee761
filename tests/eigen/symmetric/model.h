// A plain model of the symmetric solvers from order 3 on: one matrix, ordinary branches, and no mirroring.
#pragma once

#include "support/call.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rig {

/// Computes in Real what a call on elements of type T must yield, bit for bit.
template <class T, class Real>
class SymmetricModel {
public:
    // Stays Ok unless the sweeps run out or the product of the eigenvalues is too small. Without
    // convergence `values` is never filled.
    OktResult status = oktStatusOk;
    Matrix values, vectors;

    SymmetricModel(const Call& call, const Matrix& a) : vectors(identity(a.rows)), call_(call), n_(a.rows), w_(a) {
        for (int i = 0; i < n_ - 2; ++i)
            reduce(i);
        // The sweeps start from the end with the smaller diagonal element; equal magnitudes start
        // from the bottom.
        step_ = std::abs(d(n_ - 1)) > std::abs(d(0)) ? 1 : -1;
        const int first = step_ > 0 ? 0 : n_ - 1, last = n_ - 1 - first;
        for (int l = first; l != last; l += step_) {
            // Repeats sweeps until the element next to l is negligible, which leaves d(l) as an
            // eigenvalue. NaN never compares as small, so a matrix with NaN ends here after 30
            // sweeps.
            for (int sweeps = 0; !splits(l); ++sweeps) {
                if (sweeps == 30) {
                    status = oktStatusNoConvergence;
                    return;
                }
                // The block to sweep ends at the first split after l. `last` is tested first
                // because no element lies beyond it.
                int m = l;
                while (m != last && !splits(m))
                    m += step_;
                sweep(l, m);
            }
        }
        finish();
    }

private:
    // The epsilon is that of the stored type, even where the arithmetic runs in a wider Real.
    static constexpr Real eps = std::numeric_limits<T>::epsilon();

    // w_ holds doubles whatever T is, so each store has to round through T first.
    double& d(int k) { return w_(k, k); }
    /// The element between k and the next index in the direction of the sweeps.
    double& e(int k) { return step_ > 0 ? w_(k + 1, k) : w_(k, k - 1); }
    // An absolute test, independent of the neighbouring diagonal: an element of 2·eps splits.
    bool splits(int k) { return std::abs(e(k)) / 2 <= eps; }

    // Clears column i below the subdiagonal with the reflection I − k·u·uᵀ, applied from both
    // sides so that the eigenvalues stay. For the column (3, 4): sigma = 25, h = 5, u = (8, 4),
    // length = 2·(25 + 15) = 80 = |u|², and the result is (−5, 0).
    void reduce(int i) {
        Real sigma = 0;
        std::vector<Real> u(n_);
        for (int j = i + 1; j < n_; ++j) {
            u[j] = Real(w_(j, i));
            sigma += u[j] * u[j];
        }
        const Real h = std::sqrt(sigma), x0 = u[i + 1];
        const Real length = 2 * (x0 > eps ? sigma + h * x0 : x0 >= -eps ? sigma : sigma - h * x0), k = 2 / length;
        // Which small columns are skipped depends on the function, and each skip changes later
        // bits. The test must precede any write, so that a skipped column leaves w_ and the
        // vectors as they were.
        if ((onArrays_ && sigma <= eps) || ((onArrays_ || hasVectors_) && std::abs(h - x0) <= eps) || length <= eps)
            return;
        u[i + 1] = T(x0 > eps ? x0 + h : x0 >= -eps ? h : x0 - h);
        // Works on a row or a column, depending on `step`. `roundsProduct` rounds the product to T
        // before the subtraction, which matters only where Real is wider than T.
        const auto reflect = [&](double* x, int step, bool roundsProduct) {
            Real t = 0;
            for (int j = i + 1; j < n_; ++j)
                t += Real(x[j * step]) * u[j];
            for (int j = i + 1; j < n_; ++j)
                x[j * step] = roundsProduct ? T(x[j * step]) - T(k * t * u[j]) : T(Real(x[j * step]) - k * t * u[j]);
        };
        for (int c = i; c < n_; ++c)
            reflect(&w_(0, c), n_, false);
        for (int r = i; r < n_; ++r)
            reflect(&w_(r, 0), 1, call_.function().layout() != 'L' || !isContiguous_);
        // Row 0 stays that of the identity, as u[0] is always 0. The first reflection is written
        // out directly as a symmetric matrix; later ones are applied to the rows.
        for (int r = 1; r < n_; ++r) {
            if (i > 0)
                reflect(&vectors(r, 0), 1, false);
            for (int c = r; c < n_ && i == 0; ++c)
                vectors(r, c) = vectors(c, r) = T(c == r ? 1 - k * u[r] * u[r] : -k * u[r] * u[c]);
        }
    }

    void rotateVectors(int i, int next, Real sine, Real cosine, Real scale) {
        for (int row = 0; row < n_; ++row) {
            const Real x = scale * Real(vectors(row, i)), y = scale * Real(vectors(row, next));
            vectors(row, i) = T(cosine * x - sine * y);
            vectors(row, next) = T(sine * x + cosine * y);
        }
    }

    void sweep(int l, int m) {
        Real g = (Real(d(l + step_)) - Real(d(l))) / (2 * Real(e(l)));
        // Some functions take this root in double even on floats; g·g is still formed in Real.
        const bool wideRoot = !onArrays_ && (hasVectors_ || (isContiguous_ && step_ > 0));
        const Real root = wideRoot ? Real(std::sqrt(1.0 + g * g)) : std::sqrt(1 + g * g);
        // The root gets the sign of g, so that the denominator does not cancel.
        g = Real(d(m)) - Real(d(l)) + Real(e(l)) / (g > eps ? g + root : g - root);
        Real s = 1, c = 1, p = 0;
        for (int next = m, i = m - step_; next != l; next = i, i -= step_) {
            const Real f = s * Real(e(i)), b = c * Real(e(i)), r = std::sqrt(f * f + g * g);
            // At the start `next` is m, whose element lies outside the block and, for m == last,
            // outside the matrix.
            if (next != m)
                e(next) = T(r);
            // Ends the sweep early with the pending shift p settled; the constructor then looks
            // for splits again.
            if (r <= eps) {
                d(next) = T(d(next)) - T(p);
                e(i) = T(b);
                return;
            }
            // Multiplying by 1 / r rounds differently from dividing by r, so the model follows
            // whichever the function uses.
            const bool reciprocal = onArrays_ && hasVectors_;
            s = reciprocal ? f * (1 / r) : f / r;
            c = reciprocal ? g * (1 / r) : g / r;
            reciprocal ? rotateVectors(i, next, f, g, 1 / r) : rotateVectors(i, next, s, c, 1);
            g = Real(d(next)) - p;
            const Real t = (Real(d(i)) - g) * s + 2 * c * b;
            p = s * t;
            d(next) = T(g + p);
            g = c * t - b;
        }
        d(l) = T(d(l)) - T(p);
        e(l) = T(g);
    }

    void finish() {
        values = Matrix::of(n_, 1, [&](int k, int) { return d(k); });
        Real product = 1;
        for (const double value : values.values)
            product *= Real(value);
        // The product of the eigenvalues is the determinant. Some functions stop here with the
        // values unsorted; the others still sort but keep the singular status.
        if (std::abs(product) <= eps) {
            status = oktStatusSingular;
            if (onArrays_ || !hasVectors_ || (call_.function().matches(".*_32f") && !isContiguous_))
                return;
        }
        // A selection sort into descending order that moves the columns of the vectors along.
        // Among equal values the first is taken.
        for (int i = 0; i < n_; ++i) {
            const int largest = int(std::max_element(&values[i], &values[0] + n_) - &values[0]);
            std::swap(values[i], values[largest]);
            for (int row = 0; row < n_; ++row)
                std::swap(vectors(row, i), vectors(row, largest));
        }
    }

    // Must be declared before the flags below, whose initializers read it.
    const Call& call_;
    bool onArrays_ = call_.function().has("count"), hasVectors_ = call_.function().has("eigenvectors");
    bool isContiguous_ = call_.isContiguous();
    int n_, step_ = 1;
    Matrix w_;
};

} // namespace rig
