// Calls of the general eigen solvers, and the measures of their results.
#pragma once

#include "support/any_call.h"
#include "support/rig.h"

#include <complex>

namespace rig {

/// Those of rightVectors and leftVectors that a function has.
inline std::vector<std::string> vectorSets(const Function& solver) {
    std::vector<std::string> sets;
    for (const char* name : {"rightVectors", "leftVectors"})
        if (solver.has(name))
            sets.push_back(name);
    return sets;
}

/// Lays out a call on a batch of matrices, or on copies of one, and returns them as the function will see them.
inline Batch prepare(Call& call, const Batch& sources) {
    bindAnyCall(call, {.rows = sources[0].rows}, reals);
    return call.in("src", sources);
}

inline Batch prepare(Call& call, const Matrix& source) { return prepare(call, Batch(call.count(), source)); }

/// The eigenvalues of one object.
struct Spectrum {
    Matrix re, im;

    explicit Spectrum(const Call& call, int object = 0)
        : re(call.storage("eigenvaluesReal").read(object)), im(call.storage("eigenvaluesImag").read(object)) {}

    std::complex<double> operator[](int j) const { return {re[j], im[j]}; }

    /// The L of A·V = V·L, for the vectors V in their real form.
    Matrix blockDiagonal() const {
        Matrix l = diagonal(re.values);
        for (int j = 0; j < l.rows; ++j)
            if (im[j] != 0)
                l(j, im[j] > 0 ? j + 1 : j - 1) = im[j];
        return l;
    }
};

/// The columns first … first + width − 1.
inline Matrix columnsOf(const Matrix& a, int first, int width) {
    return Matrix::of(a.rows, width, [&](int r, int c) { return a(r, first + c); });
}

inline double roundingBound(const Function& solver, int order) { return 20 * order * solver.epsilon(); }

/// Expects a complex vector to be real in its largest component, or in one that is as large but for rounding.
inline void expectRealPeak(const Matrix& vector, double tolerance) {
    double largestModulus = 0, largestReal = 0;
    for (int r = 0; r < vector.rows; ++r) {
        largestModulus = std::max(largestModulus, std::hypot(vector(r, 0), vector(r, 1)));
        if (std::abs(vector(r, 1)) <= tolerance)
            largestReal = std::max(largestReal, std::abs(vector(r, 0)));
    }
    EXPECT_NEAR(largestReal, largestModulus, tolerance) << vector;
}

/// Expects every set of vectors of an object to have length 1 and to solve its equation with the object's eigenvalues.
inline void expectEigenpairs(const Call& call, const Matrix& source, int object = 0) {
    const int n = source.rows;
    const double bound = roundingBound(call.function(), n);
    const Spectrum spectrum(call, object);
    const Matrix l = spectrum.blockDiagonal();
    for (const std::string& set : vectorSets(call.function())) {
        const Matrix v = call.storage(set).read(object);
        const Matrix residual = set == "rightVectors" ? transposed(source) * v - v * l : source * v - v * transposed(l);
        for (int j = 0, width; j < n; j += width) {
            width = spectrum.im[j] == 0 ? 1 : 2;
            ASSERT_NEAR(norm(columnsOf(v, j, width)), 1, 8 * call.function().epsilon())
                << set << ' ' << j << " of " << source << call;
            ASSERT_LE(norm(columnsOf(residual, j, width)), bound * norm(source))
                << set << ' ' << j << " of " << source << call;
            if (width == 2) {
                EXPECT_GT(spectrum.im[j], 0) << call;
                EXPECT_EQ(spectrum[j + 1], std::conj(spectrum[j])) << call;
                expectRealPeak(columnsOf(v, j, 2), bound);
            }
        }
    }
}

} // namespace rig
