// The inverse of a contiguous 4×4 matrix by Cramer's rule. The four lanes of a register are the four rows, so each
// column of cofactors, which is a row of the inverse, comes out of one run of vector operations.
#pragma once

#include "arith/lane_sum.h"
#include "frame/view.h"
#include "solve/inverse/reciprocal.h"

#include <oktm.h>

namespace oktm {

/// Lane i of the result is lane i XOR `bits` of x.
template <int bits, int N>
Row<float, N> partners(const Row<float, N>& x) {
    constexpr int pattern = _MM_SHUFFLE(3 ^ bits, 2 ^ bits, 1 ^ bits, bits);
    if constexpr (N == 4)
        return {_mm_permute_ps(x.head, pattern), {}};
    else
        return {_mm256_permute_ps(x.head, pattern), {}};
}

/// The rows of the adjugate, from the columns `a` of a matrix: of one matrix, or of several side by side.
///
/// The rows other than i are i XOR 1, i XOR 2 and i XOR 3. P(m, u, v) takes column m from the second of them, u from
/// the first and v from the third; Q exchanges the first and the third. Six such products make a cofactor.
template <class Column>
std::array<Column, 4> adjugateOfColumns(const std::array<Column, 4>& a) {
    const auto pair = [&](int u, int v) { return partners<1>(a[u] * partners<2>(a[v])); };
    const auto P = [&](int m, int u, int v) { return partners<2>(a[m]) * pair(u, v); };
    const auto Q = [&](int m, int u, int v) { return partners<2>(a[m]) * partners<2>(pair(u, v)); };
    return {Q(1, 2, 3) - P(1, 2, 3) + Q(3, 1, 2) - P(3, 1, 2) + P(2, 1, 3) - Q(2, 1, 3),
            P(0, 2, 3) - Q(0, 2, 3) - P(2, 0, 3) + Q(2, 0, 3) + P(3, 0, 2) - Q(3, 0, 2),
            Q(3, 0, 1) - (P(0, 1, 3) - Q(0, 1, 3) + P(3, 0, 1)) + P(1, 0, 3) - Q(1, 0, 3),
            P(2, 0, 1) - (Q(0, 1, 2) - P(0, 1, 2)) - Q(2, 0, 1) - P(1, 0, 2) + Q(1, 0, 2)};
}

/// (a00·C00 + a20·C20) + (a10·C10 + a30·C30), in all four lanes of each matrix.
template <class Column>
Column expandAlongColumn(const Column& column, const Column& cofactors) {
    const auto terms = column * cofactors, halves = terms + partners<2>(terms);
    return halves + partners<1>(halves);
}

template <class T>
inline constexpr T tolerance4x4 = (std::is_same_v<T, float> ? 1 : 2) * singularityTolerance<T>(4);

template <class T>
struct Adjugate4x4 {
    Rows<T, 4> rows;
    T determinant;

    Rows<T, 4> times(T factor) const {
        return {rows[0] * factor, rows[1] * factor, rows[2] * factor, rows[3] * factor};
    }
};

inline Adjugate4x4<float> adjugate4x4(const DenseMatrix<const float>& a) {
    const auto columns = loadRows<4>(transposed(a)), rows = adjugateOfColumns(columns);
    return {rows, expandAlongColumn(columns[0], rows[0])[0]};
}

inline Adjugate4x4<double> adjugate4x4(const DenseMatrix<const double>& a) {
    using Lanes4 = Row<double, 4>;
    // Lane i of entry k holds the element of column c in the k-th of the three rows other than i.
    const auto otherRows = [&](int c) -> Rows<double, 3, 4> {
        const auto row = [&](int r) { return _mm256_set1_pd(a(r, c)); };
        return {Lanes4{_mm256_blend_pd(row(0), row(1), 0b0001), {}},
                Lanes4{_mm256_blend_pd(row(1), row(2), 0b0011), {}},
                Lanes4{_mm256_blend_pd(row(2), row(3), 0b0111), {}}};
    };
    const auto u = otherRows(0), v = otherRows(1), y = otherRows(2), z = otherRows(3);
    const auto leftMinors = [&](const auto& x) {
        return x[0] * (y[1] * z[2]) - x[0] * (y[2] * z[1]) - x[1] * (y[0] * z[2]) + x[1] * (y[2] * z[0]) +
               x[2] * (y[0] * z[1]) - x[2] * (y[1] * z[0]);
    };
    const auto rightMinors = [&](const auto& w) {
        return w[2] * (u[0] * v[1]) - w[1] * (u[0] * v[2]) - w[2] * (u[1] * v[0]) + w[0] * (u[1] * v[2]) +
               w[1] * (u[2] * v[0]) - w[0] * (u[2] * v[1]);
    };
    const auto flip = [](const Lanes4& minors, __m256d signs) { return Lanes4{_mm256_xor_pd(minors.head, signs), {}}; };
    const __m256d oddRows{0.0, -0.0, 0.0, -0.0}, evenRows{-0.0, 0.0, -0.0, 0.0};

    const Rows<double, 4> rows{flip(leftMinors(v), oddRows), flip(leftMinors(u), evenRows),
                               flip(rightMinors(z), oddRows), flip(rightMinors(y), evenRows)};
    return {rows, foldByHalves(loadRow<4>(a.column(0)) * rows[0])};
}

/// Inverts `src` into `dst`, which may overlap it, and gives the determinant to a caller that asks for it. A matrix
/// whose determinant is below 2^-119 (float) or 2^-1014 (double), or has overflowed, is singular: nothing is written.
template <class T>
[[gnu::cold, gnu::noinline]] OktResult invertAny4x4(DenseMatrix<const T> src, DenseMatrix<T> dst, T* determinant) {
    const Adjugate4x4<T> adjugate = adjugate4x4(src);
    if (isSingular(adjugate.determinant, tolerance4x4<T>, src, 4))
        return oktStatusSingular;
    if (determinant != nullptr)
        elementAt(determinant) = adjugate.determinant;
    if constexpr (std::is_same_v<T, float>)
        storeRows(dst, adjugate.times(quickReciprocal(adjugate.determinant)));
    else
        storeRows(dst, adjugate.times(1 / adjugate.determinant));
    return oktStatusOk;
}

// The same for the usual determinants. The others start afresh, so that nothing need be saved across a call.

inline OktResult q7_ownoktmInvert_m_32f_4x4(const DenseMatrix<const float>& src, const DenseMatrix<float>& dst,
                                            float* determinant = nullptr) {
    const auto columns = loadRows<4>(transposed(src)), adjugate = adjugateOfColumns(columns);
    const Row<float, 4> determinants = expandAlongColumn(columns[0], adjugate[0]);
    if (!suitsSquaredEstimate(determinants[0])) [[unlikely]]
        return invertAny4x4(src, dst, determinant);
    if (determinant != nullptr)
        elementAt(determinant) = determinants[0];
    const Row<float, 4> reciprocals{refinedReciprocalBySquare(determinants.head), {}};
    repeat(Size<4>{}, [&](Index r) { storeRow(dst.row(r), adjugate[r] * reciprocals); });
    return oktStatusOk;
}

inline OktResult q7_ownoktmInvert_m_64f_4x4(const DenseMatrix<const double>& src, const DenseMatrix<double>& dst) {
    const Adjugate4x4<double> adjugate = adjugate4x4(src);
    if (!std::isfinite(adjugate.determinant) || std::abs(adjugate.determinant) < tolerance4x4<double>) [[unlikely]]
        return invertAny4x4<double>(src, dst, nullptr);
    storeRows(dst, adjugate.times(1 / adjugate.determinant));
    return oktStatusOk;
}

} // namespace oktm
