// The symmetric solvers are held bit for bit against a plain model, and the results against LAPACK.
#include "model.h"
#include "support/failure.h"
#include "support/rig.h"

#include <lapacke.h>

#include <cfenv>

namespace rig {
namespace {

std::vector<Function> solvers() { return functions("EigenValues(Vectors)?Sym_.*"); }

// The unused second parameter lets this serve as a Call::Generator. The sum is exactly symmetric,
// because floating-point addition commutes.
Matrix symmetric(int order, int = 0) {
    const Matrix a = reals(order, order);
    return a + transposed(a);
}

/// Entries from −2 to 2, many of them 0: skipped reflections, splits, early exits and repeated eigenvalues.
Matrix sparseIntegers(int order) {
    // Only the upper triangle is read and then mirrored. The conversion to int cuts towards zero,
    // so any element below 0.4 in magnitude becomes 0, and −0.9 gives −2.25 and then −2.
    const Matrix a = reals(order, order);
    return Matrix::of(order, order, [&](int r, int c) { return int(2.5 * a(std::min(r, c), std::max(r, c))); });
}

// Sets up the outputs, the scratch space and the order for the matrices given, and returns the
// sources as the call holds them. The vectors are bound only for functions that take them.
Batch prepare(Call& call, const Batch& matrices) {
    const int n = matrices[0].rows;
    call.scratch(n * n).out("eigenvalues", n, 1).set("order", n);
    if (call.function().has("eigenvectors"))
        call.out("eigenvectors", n, n);
    return call.in("src", matrices);
}

Batch prepare(Call& call, const Matrix& everyMatrix) { return prepare(call, Batch(call.count(), everyMatrix)); }

// Generates the sources first and then passes them through the overload above, which lays out the
// rest of the call.
Batch prepare(Call& call, int order, const Call::Generator& generate) {
    return prepare(call, call.in("src", order, order, generate));
}

struct Results {
    OktResult status;
    Matrix values, vectors;
};

// Picks the arithmetic that a function uses. The array solver with vectors computes floats in
// double, rounding at each store; the 64f functions have to be sorted out first, since the pattern
// matches them too.
Results model(const Call& call, const Matrix& a) {
    const auto resultsOf = [](const auto& solved) { return Results{solved.status, solved.values, solved.vectors}; };
    if (!call.function().isFloat())
        return resultsOf(SymmetricModel<double, double>(call, a));
    if (call.function().matches("EigenValuesVectorsSym_ma_.*"))
        return resultsOf(SymmetricModel<float, double>(call, a));
    return resultsOf(SymmetricModel<float, float>(call, a));
}

Batch vectorsOf(const Call& call) { return call.function().has("eigenvectors") ? call.get("eigenvectors") : Batch{}; }

/// Runs the call on its source matrices, expects what the model gives, and returns the status.
OktResult expectModelResults(Call& call, const Batch& matrices) {
    const OktResult status = call.run();
    const Batch values = call.get("eigenvalues"), vectors = vectorsOf(call);
    OktResult expectedStatus = oktStatusOk;
    // Where the model does not converge it has no values to compare, so only the status counts.
    // The result of the callback tells whether the object succeeded.
    forEachReachedObject(call, {"eigenvalues", "eigenvectors"}, [&](int i) {
        const Results expected = model(call, matrices[i]);
        if (expected.status != oktStatusNoConvergence) {
            EXPECT_TRUE(sameBits(values[i], expected.values)) << matrices[i] << call;
            EXPECT_TRUE(vectors.empty() || sameBits(vectors[i], expected.vectors)) << matrices[i] << call;
        }
        // Keeps a failure once one is seen, which relies on the failure codes being less than
        // oktStatusOk.
        expectedStatus = std::min(expectedStatus, expected.status);
        return expected.status == oktStatusOk;
    });
    EXPECT_EQ(status, expectedStatus) << call;
    // A call split into several slices must leave the work buffer alone; with a single slice it
    // may be written.
    EXPECT_TRUE(call.slices().size() == 1 || call.untouched("workBuffer")) << call;
    return status;
}

/// Runs the call and expects eigenpairs of its source matrices, to within `tolerance` times their norm.
void expectEigenpairs(Call& call, const Batch& matrices, double tolerance) {
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    const Batch values = call.get("eigenvalues"), vectors = vectorsOf(call);
    for (int i = 0; i < call.count(); ++i) {
        const Matrix& a = matrices[i];
        // LAPACK overwrites its input, so it gets a copy.
        Matrix copy = a, expected(a.rows, 1);
        ASSERT_EQ(LAPACKE_dsyev(LAPACK_COL_MAJOR, 'N', 'L', a.rows, &copy[0], a.rows, &expected[0]), 0);
        // LAPACK sorts in ascending order, while the solvers sort in descending order from order 3
        // on. At order 2 the eigenvalue of larger magnitude comes first: with a negative trace
        // that is the lower one, as in −2, −1, and LAPACK's order already fits.
        if (a.rows != 2 || a(0, 0) + a(1, 1) >= 0)
            std::reverse(expected.values.begin(), expected.values.end());
        ASSERT_TRUE(near(values[i], expected, tolerance * norm(a))) << a << call;
        if (!vectors.empty()) {
            const Matrix& q = vectors[i];
            // The residual alone would accept vectors of any length, even zero, so the next check
            // asks for orthonormal columns as well.
            ASSERT_LE(norm(a * q - q * diagonal(values[i].values)), tolerance * norm(a)) << a << call;
            ASSERT_LE(norm(transposed(q) * q - identity(a.rows)), tolerance) << a << call;
        }
    }
}

TEST(SymmetricEigen, ComputesInTheStatedOrder) {
    // A little asymmetry shows which triangle each step reads.
    const auto nearlySymmetric = [](int n, int) { return symmetric(n) + 0x1p-10 * reals(n, n); };
    for (const Function& solver : solvers())
        for (const int n : {3, 4, 5, 6, 12, 13})
            forEachScenario(solver, 1000 / (n * n), [&](Call& call) {
                EXPECT_EQ(expectModelResults(call, prepare(call, n, nearlySymmetric)), oktStatusOk);
            });
}

TEST(SymmetricEigen, TakesEachMatrixOfAnArrayItsOwnWay) {
    // No matrix of integers has the eigenvalue −1/2.
    const auto nonsingular = [](int n, int) { return sparseIntegers(n) + 0.5 * identity(n); };
    for (const Function& solver : functions("EigenValues(Vectors)?Sym_ma_..f")) {
        for (const int n : {3, 4, 6}) {
            Call call(solver, {dense, 4000});
            EXPECT_EQ(expectModelResults(call, prepare(call, n, nonsingular)), oktStatusOk);
        }
    }
}

// Seven identities need no sweep while matrix 3 still does. Carrying a finished matrix through the
// shift would compute (1 − 1) / (2·0), which raises FE_INVALID.
TEST(SymmetricEigen, RaisesNoExceptionForMatricesThatHaveFinished) {
    Call call(function("EigenValuesVectorsSym_ma_64f"), {dense, 8});
    Batch matrices(8, identity(4));
    matrices[3] = symmetric(4);
    prepare(call, matrices);
    // Cleared only after the setup, so that the flags tell of the run alone.
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_EQ(call.run(), oktStatusOk);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
}

TEST(SymmetricEigen, AgreesWithLapack) {
    for (const Function& solver : solvers()) {
        for (const int n : {1, 2}) {
            forEachScenario(solver, 600 / n, [&](Call& call) {
                expectEigenpairs(call, prepare(call, n, symmetric), 8 * solver.epsilon());
                // A matrix of order 1 is its own eigenvalue and needs no scratch space.
                EXPECT_TRUE(n > 1 || call.untouched("workBuffer")) << call;
            });
        }
        for (const int n : {3, 4, 5, 6, 9, 30}) {
            Call call(solver, {dense, 9});
            expectEigenpairs(call, prepare(call, n, symmetric), 8 * n * solver.epsilon());
        }
    }
}

TEST(SymmetricEigen, CompletesSweepsThatEndEarlyOrOnZero) {
    for (const Function& solver : solvers()) {
        // Just too large to split at once: half of it is 2·ε, above the limit of ε.
        const double tiny = 4 * solver.epsilon();
        // The second matrix is the first with its indices reversed. The −3 moves from the last
        // place to the first, so the two are swept in opposite directions.
        const Batch cases{{{2, 1, 0}, {1, 2, tiny}, {0, tiny, -3}},
                          {{-3, tiny, 0}, {tiny, 2, 1}, {0, 1, 2}},
                          {{1, -1, -1}, {-1, 0, 0}, {-1, 0, 1}}};
        for (const Matrix& a : cases) {
            Call call(solver, {dense, 9});
            expectEigenpairs(call, prepare(call, a), 16 * solver.epsilon());
        }
    }
}

// The 99 shows that only the element above the diagonal is read: with 1 in both places the
// eigenvalues are 3 and 1. The diagonal cases fix the order and the signs of the vectors, also for
// equal eigenvalues.
TEST(SymmetricEigen, HasAClosedFormForOrderTwo) {
    const double h = std::sqrt(0.5);
    // clang-format off
    const struct { Matrix a, values, vectors; } cases[] = {
        {{{2, 1}, {99, 2}},  column({3, 1}),   {{h, -h}, {h, h}}},
        {{{0, 1}, {1, 0}},   column({1, -1}),  {{h, -h}, {h, h}}},
        {{{1, 0}, {0, 2}},   column({2, 1}),   {{0, -1}, {1, 0}}},
        {{{2, 0}, {0, 1}},   column({2, 1}),   {{-1, 0}, {0, -1}}},
        {{{-2, 0}, {0, -1}}, column({-2, -1}), {{-1, 0}, {0, -1}}},
        {{{5, 0}, {0, 5}},   column({5, 5}),   {{0, -1}, {1, 0}}}};
    // clang-format on
    for (const Function& solver : solvers()) {
        for (const auto& [a, values, vectors] : cases) {
            Call call(solver);
            prepare(call, a);
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            EXPECT_TRUE(sameBits(call.get("eigenvalues")[0], values)) << a << call;
            for (const Matrix& q : vectorsOf(call))
                EXPECT_TRUE(near(q, vectors, solver.epsilon())) << a << call;
        }
        Call call(solver);
        // The determinant is 1·(1 + ε) − 1·1 = ε, which still counts as singular. The outputs then
        // stay untouched, while the work buffer already holds the matrix.
        prepare(call, Matrix{{1, 1}, {1, 1 + solver.epsilon()}});
        EXPECT_EQ(call.run(), oktStatusSingular) << call;
        EXPECT_TRUE(call.untouched("eigenvalues")) << call;
        EXPECT_EQ(call.get("workBuffer")[0].values, (std::vector<double>{1, 1, 1, 1 + solver.epsilon()})) << call;
        EXPECT_TRUE(!solver.has("eigenvectors") || call.untouched("eigenvectors")) << call;
    }
    // The first eigenvalue is rounded from double precision, and the second is a quotient of floats.
    Call call(function("EigenValuesVectorsSym_ma_32f"));
    // The exact first eigenvalue is just above 2 + 2^−23, the midpoint between two floats, so a
    // single rounding from double gives 2 + 2^−22. The second is the determinant 2^−22 divided by
    // that float, which rounds to 2^−23 − 2^−46; the exact eigenvalue is nearer to 2^−23 − 2^−47.
    prepare(call, Matrix{{1, 1}, {1, 1 + 0x1p-22}});
    ASSERT_EQ(call.run(), oktStatusOk);
    EXPECT_TRUE(sameBits(call.get("eigenvalues")[0], column({2 + 0x1p-22, 0x1p-23 - 0x1p-46})));
}

TEST(SymmetricEigen, SkipsColumnsByItsOwnRules) {
    for (const Function& solver : solvers()) {
        // x² is ε/2 in 32f and ε/4 in 64f. In the first case the squares of the column add up to
        // 1.25·x², below ε, so the array solvers skip it, but the squared length of the reflector
        // is about 4.7·x², above ε, and the others reflect. The second column is already (1, 0)
        // but for rounding, which the array solvers and those with vectors skip. In the third the
        // squared length is x²/8, and all skip it.
        const double x = solver.isFloat() ? 0x1p-12 : 0x1p-27;
        const Batch cases{{{1, x, x / 2}, {x, 2, 0}, {x / 2, 0, 1}},
                          {{0, 1, x}, {1, 0, 0}, {x, 0, 1}},
                          {{1, 0, x / 4}, {0, 2, 0}, {x / 4, 0, 1}}};
        for (const Matrix& a : cases) {
            Call call(solver, {dense, 9});
            // The status is compared inside, so the returned one is not needed.
            expectModelResults(call, prepare(call, a));
        }
    }
}

TEST(SymmetricEigen, StopsAtTheFailingObject) {
    for (const Function& solver : solvers()) {
        // The product of the first diagonal is ε·0.5·2 = ε, exactly at the limit for singular. NaN
        // fails every comparison with a threshold, so its sweeps never end by themselves.
        const std::pair<Matrix, OktResult> failures[] = {{diagonal({solver.epsilon(), 0.5, 2}), oktStatusSingular},
                                                         {Matrix(3, 3, NAN), oktStatusNoConvergence}};
        for (const auto& failure : failures) {
            forEachScenario(solver, 100, [&](Call& call) {
                Batch matrices = call.in("src", 3, 3, symmetric);
                // Two thirds of the way in, so that larger batches have good matrices on both
                // sides of the failure; a batch of one fails at once.
                matrices[call.count() * 2 / 3] = failure.first;
                EXPECT_EQ(expectModelResults(call, prepare(call, matrices)), failure.second);
            });
        }
    }
}

TEST(SymmetricEigen, ReportsOverflow) {
    for (const Function& solver : solvers()) {
        // x² still fits the type but 2·x² does not: 2.25e38 and 4.5e38 against a largest float of
        // about 3.4e38, and 1e308 and 2e308 against a largest double of about 1.8e308.
        const double x = solver.isFloat() ? 1.5e19 : 1e154;
        // This solver stores floats but computes in double, where these squares are far from the
        // limit, so it must succeed with accurate results.
        const bool computesInDouble = solver.matches("EigenValuesVectorsSym_ma_32f.*");
        // The first overflows in a reflection and the second in a rotation.
        for (const Matrix& a : {Matrix{{1, 0, x}, {0, 1, 0}, {x, 0, 1}}, Matrix{{1, 0, 0}, {0, 1, x}, {0, x, 1}}}) {
            Call call(solver, {dense, 9});
            const Batch matrices = prepare(call, a);
            if (computesInDouble)
                expectEigenpairs(call, matrices, 16 * solver.epsilon());
            else
                EXPECT_EQ(call.run(), oktStatusNoConvergence) << a << call;
        }
    }
}

TEST(SymmetricEigen, ChecksItsArguments) {
    for (const Function& solver : solvers())
        expectCheckOrder(solver, "null size count offset stride", [](Call& call) { prepare(call, identity(3)); });
}

TEST(SymmetricEigen, ForksAboveItsThresholds) {
    const auto prepareOrderTwo = [](Call& call) { prepare(call, identity(2)); };
    // The expected threshold for matrices of order 2 is lower with vectors, 70 against 166.
    for (const Function& solver : functions("EigenValues(Vectors)?Sym_ma_.*"))
        expectThreshold(solver, dense, solver.has("eigenvectors") ? 70 : 166, prepareOrderTwo);
}

} // namespace
} // namespace rig
