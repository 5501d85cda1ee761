// Every bit of the contiguous closed forms, against scalar models that use this processor's reciprocal estimate.
#include "solve/elimination.h"
#include "support/summation.h"

#include <immintrin.h>

namespace rig {
namespace {

template <class T>
using Square = std::array<std::array<T, 6>, 6>;

float estimate(float x) { return _mm_rcp_ss(_mm_set_ss(x))[0]; }
// One Newton step, 2e − x·e², on the estimate e. Squaring e first decides the last bits, and also
// the range: for x = 1e-25 the square would be 1e50, which is infinite in float. The order 3 model
// multiplies by x before the second e instead.
float refined(float x) { return (estimate(x) + estimate(x)) - x * (estimate(x) * estimate(x)); }

/// cofactor(i, j) over the determinant, whose terms along the first column have the given grouping.
template <class T>
Square<T> overDeterminant(const Square<T>& a, int n, auto cofactor, const char* grouping, auto reciprocal) {
    std::vector<T> terms;
    for (int i = 0; i < n; ++i)
        terms.push_back(a[i][0] * cofactor(i, 0));
    Square<T> x{};
    // The inverse is the transposed cofactor matrix: with n = 3, k = 1 puts cofactor(0, 1) into
    // x[1][0]. The reciprocal is formed before the multiplication, so no element is a direct
    // quotient.
    for (int k = 0; k < n * n; ++k)
        x[k % n][k / n] = reciprocal(groupedSum(grouping, terms)) * cofactor(k / n, k % n);
    return x;
}

template <class T>
Square<T> order3(const Square<T>& a, const char* grouping, auto reciprocal) {
    // The cyclic indices carry the sign of the cofactor. For i = 0, j = 1 they give a[1][2] *
    // a[2][0] - a[1][0] * a[2][2], which is already the negated minor.
    const auto cofactor = [&](int i, int j) {
        const int p = (i + 1) % 3, q = (i + 2) % 3, u = (j + 1) % 3, v = (j + 2) % 3;
        return a[p][u] * a[q][v] - a[p][v] * a[q][u];
    };
    return overDeterminant(a, 3, cofactor, grouping, reciprocal);
}

Square<float> order4(const Square<float>& a) {
    const auto cofactor = [&](int i, int j) {
        // For i from 0 to 3 the exclusive ors name the three other rows: i = 1 reads rows 3, 0 and
        // 2. Their order also brings in the sign that depends on i, so the sums below need no
        // factor of ±1. Regrouping the product or reordering the sums changes the rounding.
        const auto P = [&](int m, int u, int v) { return a[i ^ 2][m] * (a[i ^ 1][u] * a[i ^ 3][v]); };
        const auto Q = [&](int m, int u, int v) { return P(m, v, u); };
        return std::array{Q(1, 2, 3) - P(1, 2, 3) + Q(3, 1, 2) - P(3, 1, 2) + P(2, 1, 3) - Q(2, 1, 3),
                          P(0, 2, 3) - Q(0, 2, 3) - P(2, 0, 3) + Q(2, 0, 3) + P(3, 0, 2) - Q(3, 0, 2),
                          Q(0, 1, 3) - P(0, 1, 3) - P(3, 0, 1) + Q(3, 0, 1) + P(1, 0, 3) - Q(1, 0, 3),
                          P(0, 1, 2) - Q(0, 1, 2) + P(2, 0, 1) - Q(2, 0, 1) - P(1, 0, 2) + Q(1, 0, 2)}[j];
    };
    return overDeterminant(a, 4, cofactor, "(02)(13)", refined);
}

Square<double> order4(const Square<double>& a) {
    const auto cofactor = [&](int i, int j) {
        // The lone column and the two that are multiplied first, each from one of the three other rows.
        const int lone = j ^ 1, first = j < 2 ? 2 : 0;
        // p, q and r count the rows that remain without row i: for i = 1 they map 0, 1, 2 to 0, 2,
        // 3.
        const auto t = [&](int p, int q, int r) {
            return a[p + (p >= i)][lone] * (a[q + (q >= i)][first] * a[r + (r >= i)][first + 1]);
        };
        const double minor = j < 2 ? t(0, 1, 2) - t(0, 2, 1) - t(1, 0, 2) + t(1, 2, 0) + t(2, 0, 1) - t(2, 1, 0)
                                   : t(2, 0, 1) - t(1, 0, 2) - t(2, 1, 0) + t(0, 1, 2) + t(1, 2, 0) - t(0, 2, 1);
        return (i + j) % 2 == 0 ? minor : -minor;
    };
    return overDeterminant(a, 4, cofactor, "(02)(13)", [](double x) { return 1 / x; });
}

/// One step with column pivoting, in place: the pivot gives way to its reciprocal. Returns the pivot's column.
int eliminateRow(Square<float>& a, int n, int r) {
    // Among equal magnitudes the last column wins, except that column 4 of order 5 must be
    // strictly larger. A first row of ±0.75 thus picks column 3 for order 5 and column 5 for order
    // 6.
    int p = r;
    for (int c = r + 1; c < n; ++c)
        if (n == 5 && c == 4 ? std::abs(a[r][c]) > std::abs(a[r][p]) : std::abs(a[r][c]) >= std::abs(a[r][p]))
            p = c;
    // Whole columns move, including the rows above r, so the finished row 0 stays consistent with
    // the second exchange.
    for (auto& row : a)
        std::swap(row[r], row[p]);
    a[r][r] = refined(a[r][r]);
    for (int i = r + 1; i < n; ++i) {
        a[i][r] *= a[r][r];
        for (int c = r + 1; c < n; ++c)
            a[i][c] -= a[i][r] * a[r][c];
    }
    return p;
}

// Inverts order 5 or 6 by eliminating one or two rows and inverting the remaining 4 × 4 block with
// order4. For order 5, p2 = 1 makes the second exchange at the end a no-op.
Square<float> bySchurComplement(Square<float> a, int n) {
    const int top = n - 4, p1 = eliminateRow(a, n, 0), p2 = n == 6 ? eliminateRow(a, n, 1) : 1;
    Square<float> complement{}, x{};
    for (int k = 0; k < 16; ++k)
        complement[k / 4][k % 4] = a[top + k / 4][top + k % 4];
    const Square<float> t = order4(complement);
    for (int i = 0; i < 4; ++i) {
        std::copy_n(t[i].begin(), 4, x[top + i].begin() + top);
        for (int c = 0; c < top; ++c) {
            std::vector<float> terms;
            // These are the multipliers taken through the inverse of the unit lower triangle. Only
            // column 0 of order 6 needs the correction by a[1][0], the multiplier between the two
            // eliminated rows.
            for (int k = 0; k < 4; ++k)
                terms.push_back(t[i][k] * -(c + 1 < top ? a[top + k][0] - a[top + k][1] * a[1][0] : a[top + k][c]));
            x[top + i][c] = groupedSum(n == 6 && i % 2 == 1 ? "1230" : "0123", terms);
        }
    }
    // Back substitution runs upwards because row 0 needs the finished row 1. Order 6 puts the 1 of
    // the unit matrix into the sum, while order 5 adds the reciprocal after the multiplication,
    // which rounds differently.
    for (int r = top - 1; r >= 0; --r) {
        for (int c = 0; c < n; ++c) {
            float rest = n == 6 && r == c ? 1 : 0;
            for (int k = r + 1; k < n; ++k)
                rest -= a[r][k] * x[k][c];
            x[r][c] = (c < r ? rest - a[r][c] : rest) * a[r][r] + (n == 5 && c == 0 ? a[0][0] : 0);
        }
    }
    // Column exchanges of the source become row exchanges of the inverse, undone in reverse order:
    // the second one first.
    std::swap(x[1], x[p2]);
    std::swap(x[0], x[p1]);
    return x;
}

Square<float> model(const Square<float>& a, int n) {
    if (n == 3)
        return order3(a, "120", [](float x) { return (estimate(x) + estimate(x)) - (x * estimate(x)) * estimate(x); });
    return n == 4 ? order4(a) : bySchurComplement(a, n);
}

Square<double> model(const Square<double>& a, int n) {
    return n == 3 ? order3(a, "021", [](double x) { return 1 / x; }) : order4(a);
}

/// Every other matrix has nothing but ties in its first row.
template <class T>
void expectModel(const Function& f, int n) {
    Call call(f, {padded, 27});
    Batch sources = call.in("src", n, n, reals);
    // Equal magnitudes in row 0 exercise the tie rule of eliminateRow, and the random signs show
    // that it compares absolute values.
    for (std::size_t i = 1; i < sources.size(); i += 2)
        for (int c = 0; c < n; ++c)
            sources[i](0, c) = std::copysign(0.75, sources[i](0, c));
    call.in("src", sources);
    ASSERT_EQ(call.scratch(eliminationScratch(f, n)).out("dst", n, n).set("order", n).run(), oktStatusOk) << call;
    const Batch actual = call.get("dst");
    for (int i = 0; i < call.count(); ++i) {
        Square<T> a{};
        for (int k = 0; k < n * n; ++k)
            a[k / n][k % n] = static_cast<T>(sources[i](k / n, k % n));
        const Square<T> x = model(a, n);
        ASSERT_TRUE(near(actual[i], Matrix::of(n, n, [&](int r, int c) { return x[r][c]; }), 0)) << i << ": " << call;
    }
}

TEST(Inversion, KeepsEveryBitOfTheContiguousClosedForms) {
    // Order 3 of Invert_ma_32f is left out here because it does not use the estimate;
    // KeepsTheRoundingOfEachKernel models it with a division.
    for (const Function& f : functions("Invert_ma?_32f(_L)?"))
        for (int n = f.matches("Invert_ma_32f") ? 4 : 3; n <= 6; ++n)
            expectModel<float>(f, n);
    for (const Function& f : functions("Invert_ma?_64f(_L)?"))
        for (const int n : {3, 4})
            expectModel<double>(f, n);
}

} // namespace
} // namespace rig
