/*
 * Checks the substitution functions, which solve a system from LU factors and pivots, in two ways:
 * the error against LAPACK's solution of the unfactored matrix, and the exact bits against Model,
 * which repeats the order of operations. prepare factors random matrices with Eliminated and binds
 * them, and expectSolutions runs the call and decides for each slice which of the two checks
 * applies. The exception is a coefficient form for several vectors with one small matrix, whose
 * bits a test of its own pins down.
 */
#include "solve/elimination.h"
#include "support/summation.h"

#include <lapacke.h>

namespace rig {
namespace {

// `a` holds the matrices before elimination, which only the comparison with LAPACK needs; the
// functions receive the other three.
struct Systems {
    Batch a, factors, pivots, b;
};

Systems prepare(Call& call, int n) {
    Systems s;
    // Only "mava" functions take a matrix for each vector. The others share one, and `a` is then
    // filled up with copies so that it can be indexed by object.
    const int factors = call.function().operands() == "mava" ? call.count() : 1;
    for (int i = 0; i < factors; ++i) {
        s.a.push_back(regular(n, n));
        const Eliminated<double> lu(s.a.back(), 0);
        s.factors.push_back(lu.a);
        s.pivots.push_back(column({lu.p.begin(), lu.p.end()}));
    }
    s.a.resize(call.count(), Matrix(s.a[0]));
    s.factors = call.in("src1", s.factors);
    s.pivots = call.in("pivotIndex", s.pivots);
    s.b = call.in("src2", n, 1, reals);
    call.out("dst", n, 1).set("order", n);
    return s;
}

/// One system as the function sees it, rounded to T.
template <class T>
struct Model {
    const Call& call;
    const Matrix &factor, &p;
    int n = factor.rows;
    std::vector<T> x{};

    // Rows of the factors are stored unpermuted, so row i of L and U is found through p.
    T f(int i, int j) const { return static_cast<T>(factor(static_cast<int>(p[i]), j)); }

    void solveSmall(bool byReciprocal, bool ascending) {
        // Subtracts products one at a time, with column 0 last: for i = 3 the order is 1, 2, 0. L
        // has a unit diagonal, so nothing is divided.
        for (int i = 1; i < n; ++i)
            for (int j = 1; j <= i; ++j)
                x[i] -= f(i, j % i) * x[j % i];
        for (int i = n - 1; i >= 0; --i) {
            for (int t = 0, terms = n - 1 - i; t < terms; ++t) {
                // Without `ascending` the last column comes first: row 0 of order 4 takes columns
                // 3, 1, 2. The modulus is never taken by zero, since the last row has no terms.
                const int j = i + 1 + (ascending ? t : (t + terms - 1) % terms);
                x[i] -= f(i, j) * x[j];
            }
            x[i] = byReciprocal ? x[i] * (1 / f(i, i)) : x[i] / f(i, i);
        }
    }

    // The sum of the products in columns [begin, end), added in the lanes of the vector code. The
    // shape depends on type and layout, and the terms before an alignment boundary are handled
    // apart, so the result can depend on where dst lies.
    T rowSum(int i, int begin, int end) const {
        constexpr bool isFloat = sizeof(T) == 4;
        const bool single = !call.function().has("count");
        const Storage& dst = call.storage("dst");
        std::vector<T> terms;
        for (int j = begin; j < end; ++j)
            terms.push_back(f(i, j) * x[j]);
        // The head follows the alignment of the pointer array itself, not that of the elements it
        // points to.
        if (call.function().layout() == 'P')
            return laneSum(isFloat ? LaneShape{8} : LaneShape{4, 2}, terms,
                           headOf(static_cast<void**>(dst.pointer()) + begin, 8));
        if (call.isContiguous())
            return laneSum(isFloat ? LaneShape{8, 2} : LaneShape{4, 4}, terms,
                           single && begin < n ? headOf(dst.address(0, begin), sizeof(T)) : 0);
        return laneSum(!single ? LaneShape{1, 2} : isFloat ? LaneShape{8} : LaneShape{2, 2, 8}, terms);
    }

    Matrix solve(const Matrix& b, bool hasCoefficientForm) {
        for (int i = 0; i < n; ++i)
            x.push_back(static_cast<T>(b[static_cast<int>(p[i])]));
        if (n >= 3 && n <= 6) {
            // Small orders subtract each product from x in turn, while the others form the whole
            // row sum and subtract it once. The two round differently.
            solveSmall(call.function().operands() == "mva", n == 3 || hasCoefficientForm);
        } else {
            for (int i = 0; i < n; ++i)
                x[i] -= rowSum(i, 0, i);
            for (int i = n - 1; i >= 0; --i)
                x[i] = (x[i] - rowSum(i, i + 1, n)) / f(i, i);
        }
        return column({x.begin(), x.end()});
    }
};

// Starts from the unfactored matrix, so an error in the factors that prepare makes would show as
// well. Both arguments are copies because LAPACK overwrites them.
Matrix lapackSolution(Matrix a, Matrix b) {
    std::vector<int> pivots(a.rows);
    EXPECT_EQ(LAPACKE_dgesv(LAPACK_ROW_MAJOR, a.rows, 1, &a[0], a.rows, pivots.data(), &b[0], 1), 0);
    return b;
}

void expectSolutions(Call& call, const Systems& s) {
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    const Function& f = call.function();
    const Batch x = call.get("dst");
    const int n = x[0].rows;
    const bool hasCoefficientForm = f.matches("LUBackSubst_mva_32f") && call.isContiguous() && n >= 3 && n <= 6;
    for (const Slice slice : call.slices()) {
        for (int i = slice.begin; i < slice.end; ++i) {
            // Where the model settles every bit, one comparison with LAPACK is enough to check the
            // model itself. The coefficient form is compared for each object, because its longer
            // slices skip the model.
            if (hasCoefficientForm || i == 0) {
                ASSERT_TRUE(near(x[i], lapackSolution(s.a[i], s.b[i]), 20 * f.epsilon())) << call;
            }
            // The choice depends on the slice and not on the whole call: a slice of one or two
            // vectors still substitutes and must match the model.
            if (hasCoefficientForm && slice.end - slice.begin >= 3)
                continue;
            const Matrix expected =
                f.isFloat() ? Model<float>{call, s.factors[i], s.pivots[i]}.solve(s.b[i], hasCoefficientForm)
                            : Model<double>{call, s.factors[i], s.pivots[i]}.solve(s.b[i], false);
            ASSERT_TRUE(sameBits(x[i], expected)) << "object " << i << ": " << call;
        }
    }
}

TEST(LUSubstitution, SolvesInEveryLayout) {
    for (const Function& f : functions("LUBackSubst_.*"))
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 24})
            forEachScenario(f, 401 / n, [&](Call& call) { expectSolutions(call, prepare(call, n)); });
}

TEST(LUSubstitution, SolvesInPlaceAtEveryOrder) {
    for (const Function& f : functions("LUBackSubst_.*")) {
        for (const int n : {2, 3, 4, 5, 6, 7, 12}) {
            Call call(f, {padded, 9});
            const Systems s = prepare(call, n);
            expectSolutions(call.alias("dst", "src2"), s);
        }
        Call call(f);
        // Read through the pivots {1, 0}, the factors are the identity, so the solution is b with
        // its elements exchanged. In place, writing the first element must not lose the value that
        // the second one needs.
        call.in("src1", Matrix{{0, 1}, {1, 0}});
        call.in("src2", column({1, 2}));
        call.in("pivotIndex", column({1, 0}));
        ASSERT_EQ(call.alias("dst", "src2").set("order", 2).run(), oktStatusOk);
        EXPECT_TRUE(sameBits(call.get("dst")[0], column({2, 1}))) << call;

        // Pivots that are no permutation give no solution, but the call returns.
        call.in("pivotIndex", column({0, 0}));
        EXPECT_EQ(call.run(), oktStatusOk);
    }
}

// With L = I and ones on and above the diagonal of U, H is 1 on its diagonal and −1 beside it. So a row solved by
// coefficients is one difference, while substitution carries the rounding errors of the rows below.
TEST(LUSubstitution, TakesTheCoefficientFormFromThreeVectors) {
    for (const int n : {3, 4, 5, 6}) {
        Call call(function("LUBackSubst_mva_32f"), {dense, 3});
        call.in("src1", Matrix::of(n, n, [](int r, int c) { return c >= r; }));
        call.in("pivotIndex", Batch{Matrix::of(n, 1, [](int r, int) { return r; })});
        for (int trial = 0; trial < 20; ++trial) {
            const Matrix b = call.in("src2", n, 1, reals)[0];
            ASSERT_EQ(call.out("dst", n, 1).set("order", n).run(), oktStatusOk);
            Matrix x = b;
            // The last four rows are single differences of elements of b. The rows above them, one
            // for order 5 and two for order 6, substitute from the last column down, using the
            // solved x.
            for (int i = n - 2; i >= 0; --i)
                for (int j = i < n - 4 ? n - 1 : i + 1; j > i; --j)
                    x[i] = narrow(x[i]) - narrow(i < n - 4 ? x[j] : b[j]);
            // Row 1 of order 6 adds the same terms in another order, with b last, so the value
            // from the loop is replaced. Row 0 is not compared for this order.
            if (n == 6)
                x[1] = -narrow(x[5]) - narrow(x[4]) - narrow(x[3]) - narrow(x[2]) + narrow(b[1]);
            const Matrix actual = call.get("dst")[0];
            for (int i = n == 6 ? 1 : 0; i < n; ++i)
                EXPECT_EQ(actual[i], x[i]) << "row " << i << ": " << call;
        }
    }
}

TEST(LUSubstitution, ChecksItsArgumentsAndForksAboveItsThreshold) {
    for (const Function& f : functions("LUBackSubst_.*")) {
        expectCheckOrder(f, usualCheckOrder, [](Call& call) { prepare(call, 3); });
        // Functions with one matrix for all vectors have the higher threshold, 174 against 150 for
        // order 2.
        if (f.has("count"))
            expectThreshold(f, dense, f.operands() == "mva" ? 174 : 150, [](Call& call) { prepare(call, 2); });
    }
}

} // namespace
} // namespace rig
