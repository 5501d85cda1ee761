// The numbers that the general eigen solvers give: their accuracy on awkward matrices, their order, signs and bits.
#include "eigen/general/problem.h"

#include <lapacke.h>

#include <cmath>

namespace rig {
namespace {

/// One function for each way to compute.
const std::string distinctSolvers = "EigenValues(Vectors(Left|Right)?)?_m_...|EigenValuesVectorsLeft_ma_64f";

/// The norm of the smallest change to a matrix that makes λ an eigenvalue: the least singular value of S − λ·I.
double backwardError(const Matrix& source, std::complex<double> lambda) {
    // The real matrix (A −B; B A) has the singular values of A + i·B, each twice.
    const int n = source.rows;
    Matrix embedded = Matrix::of(2 * n, 2 * n, [&](int r, int c) {
        const double unit = r % n == c % n ? 1 : 0;
        return r / n == c / n ? source(r % n, c % n) - unit * lambda.real() : unit * lambda.imag() * (r < c ? 1 : -1);
    });
    std::vector<double> singular(2 * n), rest(2 * n);
    // Both jobs are 'N', so no singular vectors are formed and their pointers may be null, though
    // the leading dimensions must still be at least 1. The call overwrites `embedded`.
    EXPECT_EQ(LAPACKE_dgesvd(LAPACK_ROW_MAJOR, 'N', 'N', 2 * n, 2 * n, embedded.values.data(), 2 * n, singular.data(),
                             nullptr, 1, nullptr, 1, rest.data()),
              0);
    // LAPACK returns singular values in descending order, so the last is the least.
    return singular.back();
}

/// Expects the eigenvalues, and the vectors if there are any, to be those of a matrix within rounding of `matrix`.
void expectAccurate(const Function& solver, const Matrix& matrix) {
    Call call(solver);
    // The results are measured against the matrix as the function sees it, because a 32f call
    // cannot hold every double of `matrix`.
    const Matrix source = prepare(call, matrix)[0];
    ASSERT_EQ(call.run(), oktStatusOk) << source << call;
    // This loops over the vector sets, so it checks nothing for a solver that has none; the
    // backward error below stands in for it. A failed ASSERT in there leaves only that helper, and
    // the checks below still run.
    expectEigenpairs(call, source);

    const Spectrum spectrum(call);
    const double tolerance = roundingBound(solver, source.rows) * norm(source);
    // The eigenvalues must add up to the trace. This catches what a check of each eigenvalue alone
    // lets through: for diag(1, 2) the answer 1, 1 consists of exact eigenvalues, yet its sum
    // misses the trace by 1. Imaginary parts are left out because those of conjugate pairs cancel.
    double excessOverTrace = 0;
    for (int j = 0; j < source.rows; ++j) {
        excessOverTrace += spectrum.re[j] - source(j, j);
        if (vectorSets(solver).empty()) {
            ASSERT_LE(backwardError(source, spectrum[j]), tolerance) << spectrum[j] << " of " << source << call;
        }
    }
    EXPECT_LE(std::abs(excessOverTrace), tolerance) << source << call;
}

// Builds each matrix for order n. `isFloat` picks the perturbation and the scales, since 1e305 and
// 1e-305 do not exist in single precision, where 1e36 and 1e-36 come similarly close to the ends
// of the range.
Batch awkwardMatrices(int n, bool isFloat) {
    const Matrix a = reals(n, n), digits = integers(n, n);
    const auto of = [&](const std::function<double(int, int)>& element) { return Matrix::of(n, n, element); };
    // Each step right or down shrinks the elements by a factor of 8, starting from exactly 1 in
    // the corner. At order 35 the last diagonal element has the factor 2^(−3·68) = 2^−204, which
    // is below the smallest float.
    const Matrix graded = of([&](int r, int c) { return r + c == 0 ? 1 : std::ldexp(a(r, c), -3 * (r + c)); });
    // Strictly lower triangular, so whatever is added on the diagonal, or in 2×2 blocks along it,
    // fixes the eigenvalues.
    const Matrix below = of([&](int r, int c) { return r > c ? a(r, c) : 0; });
    return {
        a,
        graded, // at large orders its last blocks are so small that their shifts underflow
        Matrix(n, n, 0),
        Matrix(n, n, 1),
        of([](int r, int c) { return r == c ? 2 : r + 1 == c; }),               // a Jordan block
        of([](int r, int c) { return r == c + 1; }),                            // nilpotent
        of([&](int r, int c) { return r == (c + 1) % n; }),                     // cyclic: needs exceptional shifts
        of([&](int r, int c) { return r <= c ? a(r, c) : 0; }),                 // triangular
        below + of([](int r, int c) { return r == c && r % 2 == 1; }),          // the same, with repeated eigenvalues
        of([&](int r, int c) { return r / 2 == c / 2 ? c - r : below(r, c); }), // ±i repeated
        a - transposed(a),
        of([&](int r, int c) { return digits(r, c) > 5; }), // sparse
        identity(n) + (isFloat ? 1e-5 : 1e-9) * a,
        (isFloat ? 1e36 : 1e305) * a,
        (isFloat ? 1e-36 : 1e-305) * a,
    };
}

// Order 35 is left to the solvers with vectors, which are checked by one residual per set. For the
// others every eigenvalue costs a singular value decomposition of twice the order, here 35 of
// order 70 for each matrix.
TEST(GeneralEigen, IsAccurateOnAwkwardMatrices) {
    for (const Function& solver : functions(distinctSolvers))
        for (const int order : {2, 3, 3, 4, 4, 5, 5, 6, 6, 8, 11, 18, 35})
            if (order < 20 || !vectorSets(solver).empty())
                for (const Matrix& matrix : awkwardMatrices(order, solver.isFloat()))
                    expectAccurate(solver, matrix);
}

TEST(GeneralEigen, IsAccurateAtTheEdgesOfTheRange) {
    const Matrix g{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    // Nilpotent, so at any scale all eigenvalues are 0 and only the vectors can grow.
    const Matrix chain{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Block triangular with the eigenvalues ±i and ±2i; the ones in the lower left couple the two
    // pairs.
    const Matrix twoPairs{{0, -1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, -2}, {1, 1, 2, 0}};
    // A real skew-symmetric matrix of order 3, whose eigenvalues are 0 and ±i·√(a² + b² + c²).
    const auto skew = [](double a, double b, double c) { return Matrix{{0, a, b}, {-a, 0, c}, {-b, -c, 0}}; };
    // Each scale is chosen so that an intermediate value leaves the range while the elements stay
    // inside it. In 32f, for example, (2e19)² = 4e38 exceeds the largest float, about 3.4e38, and
    // (1e-25)² = 1e-50 is below the smallest one. `type` is a pattern matched against the end of a
    // function's name, so "..." takes both precisions.
    const struct {
        const char *danger, *type;
        Matrix matrix;
    } cases[] = {
        {"squares that underflow in a reflector", "32f", {{1, 0, -1, 1}, {-1, 0, 1, 0}, {0, 0, 0, 1}, {1, 1, 1, -1}}},
        {"squares that underflow in a rotation", "32f", {{1e-25, 2e-25, 0}, {-3e-25, 4e-25, 0}, {1, 1, 1}}},
        {"squares that overflow", "32f", {{0, 0, 2e19}, {0, 1, 0}, {2e19, 0, 0}}},
        {"a sweep that starts with no reflection",
         "32f",
         {{1e6, 1e17, 0, 0}, {1e17, 0, 1e17, 0}, {0, 1e6, 1e-6, 1e-6}, {0, 0, 1e6, 1e6}}},
        {"a sweep that starts with no reflection, in a matrix that is not scaled",
         "32f",
         {{-0x1p15, 0x1p30, 0, 0, 0},
          {-0x1p25, 0, 0x1p-20, 0, 0},
          {0, 1, 0, 0x1p25, 0},
          {0, 0, 0x1p-10, 0, -0x1p30},
          {0, 0, 0, 0x1p30, 0}}},
        {"a matrix below the absolute deflation threshold", "32f", 1e-8 * g},
        {"a matrix below the absolute deflation threshold", "64f", 1e-20 * g},
        {"a matrix below the floor of the relative threshold", "32f", 1e-32 * g},
        {"shifts that overflow", "32f", 1e19 * g},
        {"an imaginary part that underflows when it is scaled back", "32f",
         0x1p-102 * Matrix{{0, 0, 1, 0, 1}, {1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}}},
        {"sweeps that change nothing", "32f", skew(-0x1.1dd0cap-1, 0x1.8f646cp-2, 0x1.5cc458p-1)},
        {"a right vector whose squares overflow", "...", {{0, 0}, {1, 0}}},
        {"a left vector that overflows", "32f", 2e4 * chain},
        {"a left vector that overflows", "64f", 1e9 * chain},
        {"a second pivot with no real part", "32f", 1e8 * twoPairs},
        {"a second pivot with no real part", "64f", 1e17 * twoPairs},
        {"a subdiagonal element that single precision loses",
         "64f",
         {{0, 2, 0, 0}, {0, 1e-40, -1, 0}, {0, 1e-40, 0, 1}, {0, 0, -1, 0}}},
        {"a subdiagonal element that single precision loses", "64f", 1e-40 * g},
        {"a start row that passes its test by overflowing single precision",
         "64f",
         {{-0x1p142, 0x1p144, 0, 0}, {-0x1p-121, 0, 0x1p126, -0x1p39}, {0, 0, 0, -0x1p28}, {0x1p-33, 0, 0x1p65, 0}}},
    };
    // The trace adds the danger to the message of any failure below, including those raised inside
    // the helpers.
    for (const auto& [danger, type, matrix] : cases) {
        SCOPED_TRACE(danger);
        for (const Function& solver : functions(distinctSolvers))
            if (solver.matches(std::string(".*_") + type))
                expectAccurate(solver, matrix);
    }
}

// Accuracy checks accept eigenvalues in any order; this test fixes the order. The first two cases
// show that it follows the matrix and not the size of the values: diagonal 1, 2 gives 2, 1 with
// the 5 above the diagonal and 1, 2 with the 5 below it.
TEST(GeneralEigen, PlacesEigenvaluesByTheirBlocks) {
    const double root = std::sqrt(0.75);
    // In the sixth case the trace is 2 and the determinant 1 − 2^−52, so the eigenvalues are 1 ±
    // √(2^−52) = 1 ± 2^−26. The last two matrices are cyclic, with the cube and fourth roots of 1
    // as eigenvalues. In a complex pair the positive imaginary part comes first.
    const struct {
        Matrix matrix;
        std::vector<double> re, im;
    } cases[] = {
        {{{1, 5}, {0, 2}}, {2, 1}, {0, 0}},
        {{{1, 0}, {5, 2}}, {1, 2}, {0, 0}},
        {{{2, 1}, {1, 2}}, {1, 3}, {0, 0}},
        {{{4, -1}, {1, 2}}, {3, 3}, {0, 0}},
        {{{1, -2}, {2, 1}}, {1, 1}, {2, -2}},
        {{{2, -1 + 0x1p-52}, {1, 0}}, {1 + 0x1p-26, 1 - 0x1p-26}, {0, 0}},
        {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {-0.5, -0.5, 1}, {root, -root, 0}},
        {{{0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, {-1, 0, 0, 1}, {0, 1, -1, 0}},
    };
    for (const auto& [matrix, re, im] : cases) {
        for (const Function& solver : functions("EigenValues(Vectors)?_m_64f")) {
            Call call(solver);
            prepare(call, matrix);
            ASSERT_EQ(call.run(), oktStatusOk) << matrix << call;
            // The tolerance must stay well below 2^−26 ≈ 1.5e-8, or the close pair above would
            // pass when swapped or merged.
            EXPECT_TRUE(near(Spectrum(call).re, column(re), 1e-9)) << matrix << call;
            EXPECT_TRUE(near(Spectrum(call).im, column(im), 1e-9)) << matrix << call;
        }
    }
}

// A vector and its negative solve the same equation, so the residuals cannot tell them apart. Here
// the signs themselves are fixed.
TEST(GeneralEigen, GivesVectorsTheirKnownSigns) {
    const double h = std::sqrt(0.5);
    // A complex pair takes two columns, the real and the imaginary part, so {{h, 0}, {0, h}} is
    // the vector (h, i·h). For {{2, 1}, {0, 3}} the first left vector (h, h) belongs to 3, since
    // the matrix maps it to (3h, 3h), and the second, (−1, 0), belongs to 2.
    const struct {
        Matrix matrix;
        const char* set;
        Matrix vectors;
    } cases[] = {
        {{{0, -1}, {1, 0}}, "rightVectors", {{h, 0}, {0, h}}}, {{{0, -1}, {1, 0}}, "leftVectors", {{h, 0}, {0, h}}},
        {{{0, 1}, {-1, 0}}, "leftVectors", {{-h, 0}, {0, h}}}, {{{2, 1}, {0, 3}}, "leftVectors", {{h, -1}, {h, 0}}},
        {{{1, 0}, {1, 2}}, "rightVectors", {{1, h}, {0, h}}},  {diagonal({3, 1, 3}), "rightVectors", identity(3)},
        {diagonal({3, 1, 3}), "leftVectors", identity(3)},
    };
    for (const auto& [matrix, set, vectors] : cases) {
        for (const Function& solver : functions(distinctSolvers)) {
            if (!solver.has(set))
                continue;
            Call call(solver);
            prepare(call, matrix);
            ASSERT_EQ(call.run(), oktStatusOk) << matrix << call;
            EXPECT_TRUE(near(call.get(set)[0], vectors, 4 * solver.epsilon())) << matrix << call;
        }
    }
}

/// Here the one reflector has nothing to reflect, and its tau is +0. The solvers of both vector sets give its column of
/// Q the factor −tau, the others 0 − tau; the sign of that zero reaches a zero of the right vectors.
TEST(GeneralEigen, SignsTheZeroOfAnIdleReflectorBySides) {
    const Matrix matrix{{0, 1, 0}, {1, 1, 0}, {-1, 1, 0}};
    for (const Function& solver : functions("EigenValuesVectors(Right)?_ma?_..f(_L|_P)?")) {
        Call call(solver);
        prepare(call, matrix);
        ASSERT_EQ(call.run(), oktStatusOk) << call;
        // This element is 0 for every function matched, and EXPECT_EQ holds for −0 as well as +0,
        // so only the sign bit can show the difference: −(+0) is −0, but 0 − (+0) is +0.
        const double zero = call.get("rightVectors")[0](2, 0);
        EXPECT_EQ(zero, 0) << call;
        EXPECT_EQ(std::signbit(zero), vectorSets(solver).size() == 2) << call;
    }
}

TEST(GeneralEigen, OnlyTheEigenvalueSolversDeflateAbsolutely) {
    // The leading block has the eigenvalues ±2^−52. A solver that drops its off-diagonal elements
    // for being small in themselves reports 0, and one that compares them with their zero
    // neighbours on the diagonal keeps them and reports 2^−52.
    const Matrix matrix{{0, 0x1p-52, 0}, {0x1p-52, 0, 0}, {0, 0, 1}};
    for (const Function& solver : functions("EigenValues(Vectors)?_m_64f")) {
        Call call(solver);
        prepare(call, matrix);
        ASSERT_EQ(call.run(), oktStatusOk) << call;
        // The tolerance is far below 2^−52, so the two outcomes cannot be confused.
        EXPECT_NEAR(Spectrum(call).re[0], vectorSets(solver).empty() ? 0 : 0x1p-52, 0x1p-100) << call;
    }
}

/// The last bits tell the roundings of the shifts apart, and at order 22 the lanes of the reduction's sums. No
/// hardware estimate enters these numbers; in 32f one enters the vectors, so those are not compared.
TEST(GeneralEigen, KeepsTheRoundingOfEachFunction) {
    // Values left out of a row are 0 and are not read: the functions of that row lack the vector
    // set or compute in 32f. At order 6 the rows differ only in the last digits, such as …726,
    // …72a and …728 in 64f, so the comparison has to be exact.
    const struct {
        const char* pattern;
        int order;
        double lastEigenvalue, right, left; // of the vectors, the last and the first element of row 0
    } cases[] = {
        // clang-format off
        {"EigenValues_ma?_32f",                     6,   0x1.799a0cp+2},
        {"EigenValuesVectors(Left|Right)?_ma?_32f", 6,   0x1.799a08p+2},
        {"EigenValues_ma?_64f",                     6,   0x1.799a09619a726p+2},
        {"EigenValuesVectors(_ma?|Left_m)_64f",     6,   0x1.799a09619a726p+2, -0x1.eaebdbe8da177p-4, -0x1.dec8a3242bdfap-3},
        {"EigenValuesVectorsLeft_ma_64f",           6,   0x1.799a09619a72ap+2, 0,                     -0x1.dec8a3242bde9p-3},
        {"EigenValuesVectorsRight_ma?_64f",         6,   0x1.799a09619a728p+2, 0x1.eaebdbe8da14ep-4},
        {"EigenValues_ma?_32f",                     22, -0x1.372ec6p+2},
        {"EigenValuesVectors(Left|Right)?_ma?_32f", 22, -0x1.372e94p+2},
        {"EigenValuesVectors(_ma?|Left_m)_64f",     22, -0x1.372e8a7777cdp+2,  -0x1.5825d5b7b75cap-3, 0x1.3b5608f14692p-3},
        // clang-format on
    };
    for (const auto& [pattern, order, lastEigenvalue, right, left] : cases) {
        // Gives integers from −11 to 11, which both precisions hold exactly, so any difference
        // arises in the solver. Element (1, 2) is (7 + 24 + 10 + 1 + 2) % 23 − 11 = 21 − 11 = 10.
        const auto element = [](int r, int c) { return (7 * r * r + 3 * c * c * c + 5 * r * c + r + 2) % 23 - 11; };
        // The suffix adds the other layouts of each function, which must give the same bits.
        for (const Function& solver : functions(pattern + std::string("(_L|_P)?"))) {
            Call call(solver, {aligned});
            prepare(call, Matrix::of(order, order, element));
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            EXPECT_EQ(Spectrum(call).re[order - 1], lastEigenvalue) << call;
            for (const std::string& set : solver.isFloat() ? std::vector<std::string>{} : vectorSets(solver)) {
                const bool isRight = set == "rightVectors";
                EXPECT_EQ(call.get(set)[0](0, isRight ? order - 1 : 0), isRight ? right : left) << set << ": " << call;
            }
        }
    }
}

} // namespace
} // namespace rig
