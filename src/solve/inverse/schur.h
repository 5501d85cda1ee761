// Contiguous single-precision matrices of orders 5 and 6. The first one or two rows are eliminated with column
// pivoting, the 4×4 Schur complement that remains is inverted by cofactors, and block substitution gives the rest.
#pragma once

#include "arith/sum.h"
#include "frame/entry.h"
#include "solve/inverse/inverse4x4.h"

namespace oktm {

/// What stands at k once i and j have changed places. Pivots are as good as random, so exchanges are made by loading
/// from such an index: a branch would be mispredicted, and a store to it would hold up every load behind it.
inline int exchanged(int k, int i, int j) { return k ^ ((i ^ j) & -int{(k == i) | (k == j)}); }

/// The working matrix: the rows to be eliminated as scalars, the last four rows as one register for each column.
template <int N>
struct SchurBlocks {
    static constexpr int topRows = N - 4;
    static constexpr float tolerance = singularityTolerance<float>(N);

    std::array<std::array<float, N>, topRows> top;
    Rows<float, N, 4> columns;

    explicit SchurBlocks(const DenseMatrix<const float>& a) : columns(loadRows<N, 4>(transposed(a.from(topRows, 0)))) {
        repeat(Size<topRows * N>{}, [&](Index k) { top[k / N][k % N] = a(k / N, k % N); });
    }

    void exchangeColumns(int j, int k) {
        const SchurBlocks before = *this;
        OKTM_UNROLL
        for (int c = 0; c < N; ++c) {
            columns[c] = before.columns[exchanged(c, j, k)];
            repeat(Size<topRows>{}, [&](Index r) { top[r][c] = before.top[r][exchanged(c, j, k)]; });
        }
    }

    /// The last of the columns begin … end − 1 in which row r has the given magnitude, or `otherwise`.
    int lastColumnWith(float magnitude, int r, int begin, int end, int otherwise) const {
        unsigned matches = 0;
        repeat(Size<N>{}, [&](Index k) {
            if (begin <= k && k < end)
                matches |= unsigned{std::abs(top[r][k]) == magnitude} << k;
        });
        return matches != 0 ? static_cast<int>(std::bit_width(matches)) - 1 : otherwise;
    }

    /// Brings column `choice` to the diagonal of row r and eliminates the last four rows with it: the pivot gives way
    /// to its reciprocal, and its column to the multipliers. A small pivot changes nothing.
    template <int r>
    bool eliminate(int choice) {
        if (std::abs(top[r][choice]) < tolerance) [[unlikely]]
            return false;
        exchangeColumns(r, choice);
        top[r][r] = quickReciprocal(top[r][r]);
        columns[r] = top[r][r] * columns[r];
        OKTM_UNROLL
        for (int k = r + 1; k < N; ++k)
            columns[k] = columns[k] - columns[r] * top[r][k];
        return true;
    }

    Adjugate4x4<float> complement() const {
        return adjugate4x4({columns[topRows], columns[topRows + 1], columns[topRows + 2], columns[topRows + 3]});
    }

    /// A failure leaves the top rows in the destination, as far as they have come.
    OktResult fail(const DenseMatrix<float>& dst) const {
        repeat(Size<topRows * N>{}, [&](Index k) { dst(k / N, k % N) = top[k / N][k % N]; });
        return oktStatusSingular;
    }
};

/// The inverse of the working matrix: of each row, the first N − 4 elements and the last four.
template <int N>
struct SchurInverse {
    Rows<float, N, N - 4> left;
    Rows<float, N, 4> right;

    /// The columns were exchanged on the way in, so the rows are on the way out, the last exchange first.
    void store(const DenseMatrix<float>& dst, const std::array<int, N - 4>& pivotColumns) const {
        OKTM_UNROLL
        for (int r = 0; r < N; ++r) {
            int source = r;
            OKTM_UNROLL
            for (int step = 0; step < N - 4; ++step)
                source = exchanged(source, step, pivotColumns[step]);
            storeRow(dst.row(r), left[source]);
            storeRow(dst.row(r), right[source], N - 4);
        }
    }
};

/// The maximum as the processor takes it. With a NaN the result is y, so the nesting of these decides which pivot a row
/// with NaN gets.
inline float maximum(float x, float y) { return x > y ? x : y; }

inline Rows<float, 4> transposedRows(Rows<float, 4> a) {
    _MM_TRANSPOSE4_PS(a[0].head, a[1].head, a[2].head, a[3].head);
    return a;
}

OKTM_KERNEL inline OktResult invertBySchur(Size<5>, const DenseMatrix<const float> src, const DenseMatrix<float> dst) {
    SchurBlocks<5> blocks(src);
    const auto& b = blocks.top[0];
    const auto m = [&](int k) { return std::abs(b[k]); };
    const float largest = maximum(maximum(maximum(m(0), m(2)), maximum(m(1), m(3))), m(4));
    const int p = blocks.lastColumnWith(largest, 0, 0, 4, 4);
    if (!blocks.eliminate<0>(p))
        return blocks.fail(dst);

    const Adjugate4x4<float> complement = blocks.complement();
    if (isSingular(complement.determinant, blocks.tolerance, src, 5))
        return blocks.fail(dst);
    const Rows<float, 4> t = complement.times(quickReciprocal(complement.determinant)), tColumns = transposedRows(t);

    // With s the reciprocal of the pivot, l its multipliers and b the rest of its row, the inverse is
    // (s − s·b·w, −s·b·T) above (w, T), where w = −T·l.
    const float s = b[0];
    const Row<float, 4> v = -blocks.columns[0];
    const Row<float, 4> w = orderedSum<4>([&](int k) { return tColumns[k] * v[k]; });
    const Row<float, 4> z = -(orderedSum<4>([&](int k) { return b[k + 1] * t[k]; }) * s);
    const float h = s - orderedSum<4>([&](int k) { return w[k] * b[k + 1]; }) * s;
    SchurInverse<5> inverse{.right = {z, t[0], t[1], t[2], t[3]}};
    repeat(Size<5>{}, [&](Index r) { inverse.left[r].head = r == 0 ? h : w[r - 1]; });
    inverse.store(dst, {p});
    return oktStatusOk;
}

/// The inverse of order 6 from T, the inverse of the complement: rows 2 to 5 directly, then rows 1 and 0 by
/// substitution.
inline SchurInverse<6> substituteBlocks(const SchurBlocks<6>& blocks, const Rows<float, 4>& t) {
    using Pair = Row<float, 2>;
    const auto pair = [](float x, float y) { return Pair::of([&](int j) { return j == 0 ? x : y; }); };
    const float l1 = blocks.top[1][0];
    const Rows<float, 4> tColumns = transposedRows(t);
    const auto timesT = [&](const Row<float, 4>& v) {
        const auto term = [&](int k) { return tColumns[k] * v[k]; };
        constexpr int oddRows = 0b1010;
        return _mm_blend_ps(sum<"0123">(term).head, sum<"1230">(term).head, oddRows);
    };
    const __m128 first = timesT(-(blocks.columns[0] - blocks.columns[1] * l1)), second = timesT(-blocks.columns[1]);

    SchurInverse<6> inverse;
    auto& [left, right] = inverse;
    OKTM_UNROLL
    for (int i = 0; i < 4; ++i) {
        left[i + 2] = pair(first[i], second[i]);
        right[i + 2] = t[i];
    }
    OKTM_UNROLL
    for (int r = 1; r >= 0; --r) {
        const auto& u = blocks.top[r];
        left[r] = pair(r == 0, r == 1) - u[r + 1] * left[r + 1];
        right[r] = -u[r + 1] * right[r + 1];
        OKTM_UNROLL
        for (int k = r + 2; k < 6; ++k) {
            left[r] = left[r] - u[k] * left[k];
            right[r] = right[r] - u[k] * right[k];
        }
        left[r] = u[r] * (r == 1 ? left[r] - l1 * pair(1, 0) : left[r]);
        right[r] = u[r] * right[r];
    }
    return inverse;
}

OKTM_KERNEL inline OktResult invertBySchur(Size<6>, const DenseMatrix<const float> src, const DenseMatrix<float> dst) {
    SchurBlocks<6> blocks(src);
    auto &b = blocks.top[0], &u = blocks.top[1];
    const auto m = [&](int k) { return std::abs(b[k]); };
    const float largest = maximum(maximum(maximum(m(2), m(3)), maximum(m(0), m(4))), maximum(0, maximum(m(1), m(5))));
    const int p1 = blocks.lastColumnWith(largest, 0, 0, 6, 0);
    if (!blocks.eliminate<0>(p1))
        return blocks.fail(dst);

    u[0] *= b[0];
    repeat(Size<5>{}, [&](Index k) { u[k + 1] -= b[k + 1] * u[0]; });
    const auto n = [&](int k) { return std::abs(u[k]); };
    const float next =
        maximum(maximum(maximum(n(1), n(4)), maximum(n(2), 0)), maximum(maximum(0, n(5)), maximum(n(3), 0)));
    const int p2 = blocks.lastColumnWith(next, 1, 1, 6, 0);
    if (!blocks.eliminate<1>(p2))
        return blocks.fail(dst);

    const Adjugate4x4<float> complement = blocks.complement();
    if (isSingular(complement.determinant, blocks.tolerance, src, 6))
        return blocks.fail(dst);
    substituteBlocks(blocks, complement.times(quickReciprocal(complement.determinant))).store(dst, {p1, p2});
    return oktStatusOk;
}

} // namespace oktm
