// Contiguous single-precision matrices of orders 5 and 6. The first one or two rows are eliminated with column
// pivoting, the 4×4 Schur complement that remains is inverted by cofactors, and block substitution gives the rest.
//
// The same steps serve one matrix and eight abreast. One matrix fails only if it is singular. Eight give up, having
// written nothing, at any pivot or determinant whose reciprocal cannot be refined from the estimate.
#pragma once

#include "arith/sum.h"
#include "frame/entry.h"
#include "solve/inverse/quad.h"
#include "solve/pivoting.h"

namespace oktm {

template <std::size_t width>
using SchurSources = std::array<DenseMatrix<const float>, width>;

template <std::size_t width>
using SchurDestinations = std::array<DenseMatrix<float>, width>;

/// The number of a column in each matrix.
template <int width>
using ColumnChoice = std::conditional_t<width == 1, int, Row<float, width>>;

/// What stands at k once i and j have changed places. Pivots are as good as random, so one matrix makes its exchanges
/// by loading from such an index: a branch would be mispredicted, and a store to it would hold up every load behind it.
inline int exchanged(int k, int i, int j) { return k ^ ((i ^ j) & -int{(k == i) | (k == j)}); }

/// Exchanges line k with the chosen one. Abreast, that is not before k.
template <int k, class Line, std::size_t N, class Choice>
void exchangeLines(std::array<Line, N>& lines, const Choice& choice) {
    if constexpr (std::is_same_v<Choice, int>) {
        const std::array<Line, N> before = lines;
        repeat(Size<N>{}, [&](Index i) { lines[i] = before[exchanged(static_cast<int>(i), k, choice)]; });
    } else {
        repeat(Size<N - k - 1>{},
               [&](Index i) { exchangeWhere(choice == filledWith<Choice>(k + 1 + i), lines[k], lines[k + 1 + i]); });
    }
}

/// The maximum as the processor takes it. With a NaN the result is y, so the nesting of these decides which pivot a row
/// with NaN gets.
auto maximum(const auto& x, const auto& y) { return select(x > y, x, y); }

/// The working matrix: the rows to be eliminated element by element, the last four rows as a quad for each column.
template <int N, int width>
struct SchurBlocks {
    using Value = Abreast<float, width>;
    using Choice = ColumnChoice<width>;
    static constexpr int topRows = N - 4;
    static constexpr float tolerance = singularityTolerance<float>(N);

    SmallVector<SmallVector<Value, N>, topRows> top;
    SmallVector<Quad<width>, N> columns;

    explicit SchurBlocks(const SchurSources<width>& src) {
        repeat(Size<topRows>{}, [&](Index r) { top[r] = loadVectors<N>(rowOfEach(src, r)); });
        if constexpr (width == 1)
            columns = loadRows<N, 4>(transposed(src[0].from(topRows, 0)));
        else
            repeat(Size<4>{}, [&](Index r) {
                const auto row = loadVectors<N>(rowOfEach(src, topRows + r));
                repeat(Size<N>{}, [&](Index c) { columns[c].elements[r] = row[c]; });
            });
    }

    /// The last of the columns r … end − 1 in which row r has the given magnitude, or `otherwise`.
    template <int r, int end>
    Choice lastColumnWith(const Value& size, int otherwise) const {
        const auto matches = [&](Index k) { return magnitude(top[r][r + k]) == size; };
        if constexpr (width == 1) {
            unsigned set = 0;
            repeat(Size<end - r>{}, [&](Index k) { set |= unsigned{matches(k)} << (r + k); });
            return set != 0 ? static_cast<int>(std::bit_width(set)) - 1 : otherwise;
        } else {
            Choice choice = filledWith<Choice>(otherwise);
            repeat(Size<end - r>{}, [&](Index k) { choice = select(matches(k), filledWith<Choice>(r + k), choice); });
            return choice;
        }
    }

    /// Brings the chosen column to the diagonal of row r and eliminates the last four rows with it: the pivot gives way
    /// to its reciprocal, and its column to the multipliers. A small pivot of one matrix changes nothing.
    template <int r>
    bool eliminate(const Choice& choice) {
        if constexpr (width == 1)
            if (std::abs(top[r][choice]) < tolerance) [[unlikely]]
                return false;
        exchangeLines<r>(columns, choice);
        repeat(Size<topRows>{}, [&](Index i) { exchangeLines<r>(top[i], choice); });
        if (width > 1 && !suitsSquaredEstimate(top[r][r])) [[unlikely]]
            return false;
        top[r][r] = quickReciprocal(top[r][r]);
        columns[r] = columns[r] * top[r][r];
        OKTM_UNROLL
        for (int k = r + 1; k < N; ++k)
            columns[k] = columns[k] - columns[r] * top[r][k];
        return true;
    }

    /// Puts the rows of the complement's inverse into t.
    bool invertComplement(const SchurSources<width>& src, SmallVector<Quad<width>, 4>& t) const {
        const auto adjugate = adjugateOfColumns(arrayOf<4>([&](Index c) { return columns[topRows + c]; }));
        const Value determinant = expandAlongColumn(columns[topRows], adjugate[0])[0];
        if (!suitsSquaredEstimate(determinant)) [[unlikely]] {
            if constexpr (width > 1)
                return false;
            else if (isSingular(determinant, tolerance, src[0], N))
                return false;
        }
        const Value reciprocal = quickReciprocal(determinant);
        t = arrayOf<4>([&](Index r) { return adjugate[r] * reciprocal; });
        return true;
    }

    /// A singular matrix leaves the top rows in its destination, as far as they have come.
    bool fail(const SchurDestinations<width>& dst) const {
        if constexpr (width == 1)
            repeat(Size<topRows>{}, [&](Index r) { storeVectors(rowOfEach(dst, r), top[r]); });
        return false;
    }
};

/// The inverse of the working matrix: its first N − 4 columns, and the last four elements of each row.
template <int N, int width>
struct SchurInverse {
    using Value = Abreast<float, width>;
    static constexpr int leftColumns = N - 4;

    SmallVector<SmallVector<Value, N>, leftColumns> left;
    SmallVector<Quad<width>, N> right;

    template <int k>
    void exchangeRows(const ColumnChoice<width>& choice) {
        repeat(Size<leftColumns>{}, [&](Index c) { exchangeLines<k>(left[c], choice); });
        exchangeLines<k>(right, choice);
    }

    /// The columns were exchanged on the way in, so the rows are on the way out, the last exchange first.
    void store(const SchurDestinations<width>& dst, const SmallVector<ColumnChoice<width>, leftColumns>& pivots) {
        if constexpr (width == 1) {
            OKTM_UNROLL
            for (int r = 0; r < N; ++r) {
                int source = r;
                repeat(Size<leftColumns>{}, [&](Index k) { source = exchanged(source, int(k), pivots[k]); });
                repeat(Size<leftColumns>{}, [&](Index c) { dst[0](r, c) = left[c][source]; });
                storeRow(dst[0].row(r), right[source], leftColumns);
            }
        } else {
            if constexpr (leftColumns == 2)
                exchangeRows<1>(pivots[1]);
            exchangeRows<0>(pivots[0]);
            repeat(Size<N>{}, [&](Index r) {
                const auto element = [&](Index c) { return c < leftColumns ? left[c][r] : right[r][c - leftColumns]; };
                storeVectors(rowOfEach(dst, r), arrayOf<N>(element));
            });
        }
    }
};

/// With T the inverse of the complement, s the reciprocal of the pivot, l its multipliers and b the rest of its row,
/// the inverse of order 5 is (s − s·b·w, −s·b·T) above (w, T), where w = −T·l.
template <int width>
SchurInverse<5, width> substituteBlocks(const SchurBlocks<5, width>& blocks, const SmallVector<Quad<width>, 4>& t) {
    const auto& b = blocks.top[0];
    const auto s = b[0];
    const auto tColumns = transposedQuads(t);
    const auto v = -blocks.columns[0];
    const auto w = orderedSum<4>([&](int k) { return tColumns[k] * v[k]; });
    const auto z = -(orderedSum<4>([&](int k) { return t[k] * b[k + 1]; }) * s);
    const auto h = s - orderedSum<4>([&](int k) { return w[k] * b[k + 1]; }) * s;
    return {.left = {{{h, w[0], w[1], w[2], w[3]}}}, .right = {z, t[0], t[1], t[2], t[3]}};
}

/// Order 6: rows 2 to 5 come directly from T, then rows 1 and 0 by substitution.
template <int width>
SchurInverse<6, width> substituteBlocks(const SchurBlocks<6, width>& blocks, const SmallVector<Quad<width>, 4>& t) {
    using Value = Abreast<float, width>;
    const auto& top = blocks.top;
    const auto tColumns = transposedQuads(t);
    // start − top(r, first)·x(first) − … − top(r, 5)·x(5)
    const auto subtractTerms = [&]<int first>(auto start, int r, Size<first>, const auto& x) {
        repeat(Size<6 - first>{}, [&](Index k) { start = start - x[first + k] * top[r][first + k]; });
        return start;
    };

    SchurInverse<6, width> inverse;
    const Value l1 = top[1][0];
    const std::array multipliers{blocks.columns[0] - blocks.columns[1] * l1, blocks.columns[1]};
    OKTM_UNROLL
    for (int c = 0; c < 2; ++c) {
        const auto term = [&, v = -multipliers[c]](int k) { return tColumns[k] * v[k]; };
        const auto evenRows = sum<"0123">(term), oddRows = sum<"1230">(term);
        const Value unit0 = filledWith<Value>(c == 0), unit1 = filledWith<Value>(c == 1);
        auto& x = inverse.left[c];
        repeat(Size<4>{}, [&](Index i) { x[i + 2] = i % 2 == 0 ? evenRows[i] : oddRows[i]; });
        x[1] = (subtractTerms(unit1, 1, Size<2>{}, x) - l1 * unit0) * top[1][1];
        x[0] = subtractTerms(unit0, 0, Size<1>{}, x) * top[0][0];
    }
    auto& right = inverse.right;
    repeat(Size<4>{}, [&](Index i) { right[i + 2] = t[i]; });
    right[1] = subtractTerms(right[2] * -top[1][2], 1, Size<3>{}, right) * top[1][1];
    right[0] = subtractTerms(right[1] * -top[0][1], 0, Size<2>{}, right) * top[0][0];
    return inverse;
}

/// Of equal magnitudes the last becomes the pivot, but column 4 only if it is the largest alone.
template <std::size_t width>
OKTM_KERNEL bool q7_ownoktmInvert_m_32f_5x5(const SchurSources<width>& src, const SchurDestinations<width>& dst) {
    SchurBlocks<5, width> blocks(src);
    const auto m = [&](int k) { return magnitude(blocks.top[0][k]); };
    const auto largest = maximum(maximum(maximum(m(0), m(2)), maximum(m(1), m(3))), m(4));
    const auto p = blocks.template lastColumnWith<0, 4>(largest, 4);
    SmallVector<Quad<width>, 4> t;
    if (!blocks.template eliminate<0>(p) || !blocks.invertComplement(src, t))
        return blocks.fail(dst);
    substituteBlocks(blocks, t).store(dst, {p});
    return true;
}

/// Of equal magnitudes the last becomes the pivot.
template <std::size_t width>
OKTM_KERNEL bool q7_ownoktmInvert_m_32f_6x6(const SchurSources<width>& src, const SchurDestinations<width>& dst) {
    SchurBlocks<6, width> blocks(src);
    auto &b = blocks.top[0], &u = blocks.top[1];
    const Abreast<float, width> zero{};
    const auto m = [&](int k) { return magnitude(b[k]); };
    const auto largest = maximum(maximum(maximum(m(2), m(3)), maximum(m(0), m(4))), maximum(zero, maximum(m(1), m(5))));
    const auto p1 = blocks.template lastColumnWith<0, 6>(largest, 0);
    if (!blocks.template eliminate<0>(p1))
        return blocks.fail(dst);

    u[0] = u[0] * b[0];
    repeat(Size<5>{}, [&](Index k) { u[k + 1] = u[k + 1] - b[k + 1] * u[0]; });
    const auto n = [&](int k) { return magnitude(u[k]); };
    const auto next =
        maximum(maximum(maximum(n(1), n(4)), maximum(n(2), zero)), maximum(maximum(zero, n(5)), maximum(n(3), zero)));
    const auto p2 = blocks.template lastColumnWith<1, 6>(next, 0);
    SmallVector<Quad<width>, 4> t;
    if (!blocks.template eliminate<1>(p2) || !blocks.invertComplement(src, t))
        return blocks.fail(dst);
    substituteBlocks(blocks, t).store(dst, {p1, p2});
    return true;
}

} // namespace oktm
