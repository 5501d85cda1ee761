// The QR functions are held bit for bit against a scalar model, and the results against LAPACK.
#include "support/failure.h"
#include "support/rig.h"
#include "support/summation.h"

#include <lapacke.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace rig {
namespace {

// The dimensions of a matrix, with the two properties on which the models branch.
struct Shape {
    int height, width;

    bool isSmallSquare() const { return height == width && width >= 3 && width <= 6; }
    // The last column of a square matrix has nothing below its diagonal to remove, so it needs no
    // reflection. A 1 by 1 matrix has none at all and is left as it is.
    int reflections() const { return height == width ? width - 1 : width; }
};

/// The fixed paths, the widths with row sums of their own, and one with a head, a whole block and a tail in each sum.
constexpr Shape shapes[] = {{1, 1}, {2, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},  {6, 6},
                            {4, 3}, {5, 4}, {7, 5}, {9, 6}, {7, 7}, {28, 27}};

/// Of full rank by a wide margin, with leading elements of either sign.
Matrix wellConditioned(int height, int width) {
    Matrix a = reals(height, width);
    // Each diagonal element moves away from zero and keeps its sign. The division is of integers,
    // so width 5 adds 1 + 2 = 3.
    for (int k = 0; k < width; ++k)
        a(k, k) += std::copysign(1.0 + width / 2, a(k, k));
    return a;
}

/// Chooses by the kind of kernel that the call runs.
template <class Value>
Value byKernel(const Call& call, Value contiguous, Value strided, Value scattered) {
    // Layout 'P' is tested first, so its value applies even if the call is contiguous.
    return call.function().layout() == 'P' ? scattered : call.isContiguous() ? contiguous : strided;
}

/// The head of a sum along the scratch from element k on. That of a team is not known, but then no sum is that long.
long scratchHead(const Call& call, int k) {
    return headOf(call.storage("workBuffer").address(0, k), call.function().elementSize());
}

// Adds the products below row j to start, which is the share of row j itself, where the reflector
// is 1. The scratch therefore matters from element j + 1 on.
template <class T>
T updateSum(const Call& call, const std::vector<T>& terms, int j, T start) {
    const long head = scratchHead(call, j + 1);
    if (sizeof(T) == 8)
        return laneSum(call.isContiguous() ? LaneShape{4, 4} : LaneShape{4, 2, 16}, terms, head, start);
    if (call.isContiguous() || call.function().name.ends_with("_m_32f_P"))
        return laneSum({8, 2}, terms, head, start);
    // Contiguous calls have returned by now, so their bound of 0 has no effect. A strided sum of
    // 148 terms gets no head, one of 149 does.
    return laneSum({8}, terms, std::ssize(terms) >= byKernel(call, 0, 149, 159) ? head : 0, start);
}

/// Turns a into what the call must leave of its factor, and returns whether that is complete.
template <class T>
bool modelFactor(const Call& call, Matrix& a) {
    // Multiplies two columns from firstRow down, in T. It reads a when called, so it sees the
    // columns as earlier reflections left them.
    const auto products = [&](int firstRow, const Matrix& x, int xColumn, const Matrix& y, int yColumn) {
        std::vector<T> terms;
        for (int r = firstRow; r < a.rows; ++r)
            terms.push_back(T(x(r, xColumn)) * T(y(r, yColumn)));
        return terms;
    };
    for (int j = 0; j < Shape{a.rows, a.columns}.reflections(); ++j) {
        // Unlike the sums further down, this one includes row j.
        const T squares = laneSum({32 / sizeof(T), 1, 8}, products(j, a, j, a, j)), lead = T(a(j, j));
        // Stops with the earlier reflections applied and this column untouched by its own. A NaN
        // is not less than anything, so it passes and spreads.
        if (squares < call.function().epsilon())
            return false;
        // The root takes the sign of the leading element, so the two never cancel. Zero counts as
        // negative here, and the divisor is still not zero because squares has passed the test
        // above.
        const T scale = 1 / (lead + (lead > 0 ? std::sqrt(squares) : -std::sqrt(squares)));
        // The reflector is a copy with 1 in row j, so overwriting column j below does not disturb
        // it.
        const Matrix u = Matrix::of(a.rows, 1, [&](int r, int) { return r == j ? 1 : scale * T(a(r, j)); });
        const T tau = -2 / laneSum({2}, products(j + 1, u, 0, u, 0), 0, T{1});
        // For a column (3, 4), squares is 25, scale 1/8 and u = (1, 0.5), so tau = -2 / 1.25 =
        // -1.6 and p = -1.6 * (3 + 0.5 * 4) = -8. The diagonal becomes -8 + 3 = -5, and 0.5 is
        // stored beneath it.
        for (int c = j; c < a.columns; ++c) {
            const T p = tau * updateSum(call, products(j + 1, u, 0, a, c), j, T(a(j, c)));
            // Below the diagonal of column j the reflector is stored in place of the zeros, which
            // is where the solver expects it.
            for (int r = j; r < a.rows; ++r)
                a(r, c) = c == j && r > j ? u[r] : p * T(u[r]) + T(a(r, c));
        }
    }
    return true;
}

// The returned matrices are the input for the model, since the call may overwrite its own source.
Batch prepareDecomposition(Call& call, Shape shape, const Call::Generator& generate = wellConditioned) {
    const Batch matrices = call.in("src", shape.height, shape.width, generate);
    call.out("dst", shape.height, shape.width).scratch(shape.height);
    call.set("width", shape.width).set("height", shape.height);
    return matrices;
}

/// Runs the call on its source matrices, expects what the model gives, and returns the status.
OktResult expectFactors(Call& call, Batch matrices) {
    // The matrices are passed by value because the model turns them into the expected factors.
    const OktResult status = call.run();
    const Batch factors = call.get("dst");
    const auto model = call.function().isFloat() ? modelFactor<float> : modelFactor<double>;
    bool allComplete = true;
    // The result of the lambda reports whether the object was completed, and one incomplete object
    // is enough to change the expected status.
    forEachReachedObject(call, {"dst"}, [&](int i) {
        // This rewrites matrices[i], so it has to come before the comparison.
        const bool complete = model(call, matrices[i]);
        EXPECT_TRUE(sameValues(factors[i], matrices[i])) << "object " << i << ": " << call;
        allComplete &= complete;
        return complete;
    });
    EXPECT_EQ(status, allComplete ? oktStatusOk : oktStatusZeroDivisor) << call;
    return status;
}

/// The indices after i, in the order in which the sums of a shape take them.
std::vector<int> indicesAfter(int i, int end, Shape shape) {
    // With i = 0 and end = 5, a 5 by 5 matrix yields 4, 1, 2, 3, while a 7 by 5 one yields 1, 2,
    // 3, 4. An empty list must skip the rotation, as it has no last element to move to the front.
    std::vector<int> indices(end - 1 - i);
    std::iota(indices.begin(), indices.end(), i + 1);
    if (shape.isSmallSquare() && shape.width > 3 && !indices.empty())
        std::rotate(indices.begin(), indices.end() - 1, indices.end());
    return indices;
}

// Adds up one of the two sums of a reflection, either the squares of the reflector or its products
// with the right-hand side. Row j comes in through start, because the 1 at the head of the
// reflector is not stored.
template <class T>
T reflectionSum(const Call& call, Shape shape, const std::vector<T>& terms, int j, T start) {
    const bool manyFactors = call.function().operands() == "mava";
    const int width = sizeof(T) == 4 ? 8 : byKernel(call, 4, 4, 2);
    // Shorter sums get no head. For contiguous doubles, 71 terms are added without one and 72 with
    // the head of the scratch.
    const int alignedFrom = sizeof(T) == 4 ? byKernel(call, 277, 341, manyFactors ? 373 : 309)
                                           : byKernel(call, 72, 88, manyFactors ? 144 : 120);
    const long head = std::ssize(terms) >= alignedFrom ? scratchHead(call, j + 1) : 0;
    return laneSum({shape.isSmallSquare() ? 1 : width}, terms, head, start);
}

/// The sum of the products of row i, for a shape that is not a small square.
template <class T>
T rowSum(const Call& call, int object, int i, int width, const std::vector<T>& terms) {
    // The sum runs over the part of the solution already in dst, from element i + 1 on, so that is
    // where the head is measured. For layout 'P' it is measured in the pointer table.
    const Storage& x = call.storage("dst");
    const bool scattered = call.function().layout() == 'P';
    const long head = scattered             ? headOf(static_cast<void**>(x.pointer()) + i + 1, 8)
                      : call.isContiguous() ? headOf(x.address(object, i) + sizeof(T), sizeof(T))
                                            : 0;
    if (!call.function().has("count"))
        return laneSum(sizeof(T) == 4 ? byKernel<LaneShape>(call, {8, 2}, {8}, {8})
                                      : byKernel<LaneShape>(call, {4, 4}, {2, 2, 8}, {4, 2, 16}),
                       terms, head);
    if (scattered)
        return laneSum({8}, terms, head);
    // Within these widths there are at most five terms, so four or five are the cases to tell
    // apart. Shorter sums go to the plain order below.
    if (width >= 4 && width <= 6 && terms.size() >= 4 && call.isContiguous() && sizeof(T) == 4)
        return groupedSum(terms.size() == 4 ? "(01)(23)" : "(01)(23)4", terms);
    if (width >= 4 && width <= 6)
        return laneSum({1}, terms);
    if (!call.isContiguous())
        return laneSum({2}, terms);
    // Whole blocks of eight go to eight partial sums. Of 26 terms, 24 are spread this way, and the
    // other two follow the partial sums in reverse, 25 before 24.
    const std::size_t blocked = terms.size() / 8 * 8;
    std::vector<T> partials(8);
    for (std::size_t k = 0; k < blocked; ++k)
        partials[k % 8] += terms[k];
    partials.insert(partials.end(), terms.rbegin(), terms.rend() - blocked);
    return laneSum({1}, partials);
}

template <class T>
Matrix modelSolution(const Call& call, int object, const Matrix& a, const Matrix& b) {
    const Shape shape{a.rows, a.columns};
    // y starts as the right-hand side, is reflected in place, and ends up as the solution in its
    // first a.columns elements.
    std::vector<T> y(b.values.begin(), b.values.end());
    // In a small square the last reflection does not change y[j] at once. Its share is held back
    // until back substitution reaches that row, which changes the rounding but not the
    // mathematics.
    T lastShare = 0;
    for (int j = 0; j < shape.reflections(); ++j) {
        std::vector<T> products, squares;
        for (const int r : indicesAfter(j, a.rows, shape)) {
            products.push_back(T(a(r, j)) * y[r]);
            squares.push_back(T(a(r, j)) * T(a(r, j)));
        }
        // The quotient is the factor of the reflection, and it is rounded before the products are
        // multiplied in. Both sums must be taken before y[j] changes. For the stored column (-5,
        // 0.5) and the side (3, 4), p = -1.6 * 5 = -8, so y[0] becomes -5 and the division below
        // gives 1.
        const T p = -2 / reflectionSum(call, shape, squares, j, T{1}) * reflectionSum(call, shape, products, j, y[j]);
        (shape.isSmallSquare() && j == a.rows - 2 ? lastShare : y[j]) += p;
        for (int r = j + 1; r < a.rows; ++r)
            y[r] += p * T(a(r, j));
    }
    // Rows are solved from the last column upwards, as each needs the solutions after it. In a
    // tall shape the rows past a.columns take no part.
    for (int i = a.columns - 1; i >= 0; --i) {
        std::vector<T> terms;
        for (const int c : indicesAfter(i, a.columns, shape))
            terms.push_back(T(a(i, c)) * y[c]);
        // A small square subtracts its terms from y[i] one at a time, then adds the share held
        // back. Other shapes subtract one finished sum.
        if (shape.isSmallSquare())
            y[i] = std::accumulate(terms.begin(), terms.end(), y[i], std::minus{}) + (i == a.rows - 2 ? lastShare : 0);
        else
            y[i] -= rowSum(call, object, i, a.columns, terms);
        // The diagonal is not tested, so a zero gives an infinity or NaN and no error.
        y[i] /= T(a(i, i));
    }
    return column({y.begin(), y.begin() + a.columns});
}

std::pair<Batch, Batch> prepareSolve(Call& call, Shape shape) {
    // The factors need not come from a decomposition: the solver can read any matrix as reflectors
    // and a triangle, and the large diagonal keeps the divisions harmless.
    const Batch factors = call.in("src1", shape.height, shape.width, wellConditioned);
    const Batch sides = call.in("src2", shape.height, 1, reals);
    call.out("dst", shape.width, 1).scratch(shape.height).set("width", shape.width).set("height", shape.height);
    return {factors, sides};
}

void expectSolutions(Call& call, Shape shape, bool inPlace = false) {
    const auto [factors, sides] = prepareSolve(call, shape);
    ASSERT_EQ((inPlace ? call.alias("dst", "src2") : call).run(), oktStatusOk) << call;
    const auto model = call.function().isFloat() ? modelSolution<float> : modelSolution<double>;
    const Batch solutions = call.get("dst");
    for (int i = 0; i < call.count(); ++i) {
        // In place, dst has the height of the side. The model replaces its first width elements,
        // and the rest must still hold the side's own values.
        Matrix expected = inPlace ? sides[i] : Matrix(shape.width, 1);
        const Matrix x = model(call, i, factors[i], sides[i]);
        std::copy(x.values.begin(), x.values.end(), expected.values.begin());
        ASSERT_TRUE(sameBits(solutions[i], expected)) << "object " << i << ": " << call;
    }
    // The scratch must stay unused for small squares, and also when the call is split into several
    // slices.
    EXPECT_EQ(call.untouched("workBuffer"), shape.isSmallSquare() || call.slices().size() > 1) << call;
}

TEST(QR, FactorisesInTheStatedOrder) {
    for (const Function& decompose : functions("QRDecomp_.*")) {
        for (const Shape shape : shapes) {
            const auto test = [&](Call& call) {
                EXPECT_EQ(expectFactors(call, prepareDecomposition(call, shape)), oktStatusOk);
            };
            forEachSpacing(decompose, test);
            // This leaves out the 28 by 27 shape, whose sums are long enough for the head of a
            // scratch that the model cannot know for a team. A 5 by 4 shape gets 1400 / 20 + 1 =
            // 71 objects, one above the 70 of the fork test for layout 'S'.
            if (shape.height < 17)
                forEachTeam(decompose, 1400 / (shape.width * shape.height) + 1, test);
        }
    }
}

TEST(QR, SolvesInTheStatedOrder) {
    for (const Function& solve : functions("QRBackSubst_.*")) {
        for (const Shape shape : shapes) {
            // A function with a factor for each side also reads that whole factor each time. For 5
            // by 4 that makes 9 + 20 = 29 instead of 9.
            const int workPerSide =
                shape.width + shape.height + solve.matches(".*_mava_.*") * shape.width * shape.height;
            forEachScenario(solve, 2800 / workPerSide + 1, [&](Call& call) { expectSolutions(call, shape); });
        }
    }
}

TEST(QR, AlignsOnlyLongSums) {
    // Three columns have sums of one term more than each bound, exactly so many, and one less.
    for (const Spacing& spacing : {dense, strided}) {
        // These are the bounds of updateSum and reflectionSum taken together. A change to a bound
        // there has to be repeated here, or the test no longer meets the switch.
        for (const int bound : {72, 88, 120, 144, 149, 159, 277, 309, 341, 373}) {
            const Shape shape{bound + 2, 3};
            for (const Function& function : functions("QR.*")) {
                Call call(function, {spacing, 3});
                // The decompositions have a "src", the solvers "src1" and "src2".
                if (function.has("src"))
                    expectFactors(call, prepareDecomposition(call, shape));
                else
                    expectSolutions(call, shape);
            }
        }
    }
}

TEST(QR, AgreesWithLapack) {
    for (const std::string type : {"32f", "64f"}) {
        for (const Shape shape : shapes) {
            const auto [height, width] = shape;
            Call decompose(function("QRDecomp_ma_" + type), {dense, 9});
            Call solve(function("QRBackSubst_mava_" + type), {dense, 9});
            const Batch a = prepareDecomposition(decompose, shape), b = prepareSolve(solve, shape).second;
            ASSERT_EQ(decompose.run(), oktStatusOk);
            // Replaces the generated factors with those just computed, so that the two calls
            // together solve a system with a.
            const Batch factors = solve.in("src1", decompose.get("dst"));
            ASSERT_EQ(solve.run(), oktStatusOk);
            const Batch x = solve.get("dst");
            for (int i = 0; i < 9; ++i) {
                const double tolerance = 8 * height * solve.function().epsilon();
                Matrix factor = a[i], solution = b[i];
                // The routine overwrites both arguments, the matrix with its factor and the side
                // with the solution, so it works on copies.
                ASSERT_EQ(LAPACKE_dgels(LAPACK_ROW_MAJOR, 'N', height, width, 1, &factor[0], width, &solution[0], 1),
                          0);
                // For a tall shape the elements past the width are not part of the solution.
                solution.values.resize(width);
                EXPECT_TRUE(near(factors[i], factor, tolerance * norm(a[i]))) << decompose;
                EXPECT_TRUE(near(x[i], column(solution.values), tolerance)) << solve;
                // A tall system has in general no exact solution. What a least squares solution
                // does satisfy is that its residual is orthogonal to the columns of a, so the
                // product with the transpose must nearly vanish.
                EXPECT_LE(norm(transposed(a[i]) * (a[i] * x[i] - b[i])), tolerance * norm(a[i]) * norm(b[i])) << solve;
            }
        }
    }
}

TEST(QR, WorksInPlace) {
    for (const Function& function : functions("QR.*")) {
        for (const Shape shape : {Shape{4, 4}, Shape{7, 5}}) {
            Call call(function, {padded, 9});
            if (function.has("src")) {
                // Taken before the run, which overwrites the source.
                const Batch matrices = prepareDecomposition(call, shape);
                expectFactors(call.alias("dst", "src"), matrices);
            } else {
                expectSolutions(call, shape, true);
            }
        }
    }
}

TEST(QR, StopsAtTheFailingColumnAndObject) {
    for (const Function& decompose : functions("QRDecomp_.*")) {
        for (const Shape shape : {Shape{3, 3}, Shape{6, 6}, Shape{5, 3}}) {
            const auto failAt = [&](Call& call, int column) {
                Batch matrices = prepareDecomposition(call, shape);
                // Earlier reflections add multiples of zero to a zero column, so it is still zero
                // when its turn comes and the failure falls on exactly this column. With 19
                // objects the affected one is 19 * 2 / 3 = 12, which leaves objects on both sides
                // of it.
                for (int r = 0; r < shape.height; ++r)
                    matrices[call.count() * 2 / 3](r, column) = 0;
                // The last column of a square has no reflection, so its zeros go unnoticed and the
                // status is good.
                EXPECT_EQ(expectFactors(call, call.in("src", matrices)),
                          column < shape.reflections() ? oktStatusZeroDivisor : oktStatusOk);
            };
            for (int column = 0; column < shape.width; ++column) {
                Call call(decompose, {dense, 19});
                failAt(call, column);
            }
            forEachTeam(decompose, 160, [&](Call& call) { failAt(call, 1); });
        }
    }
}

TEST(QR, RefusesColumnsBelowItsThresholdAndPassesNaN) {
    for (const Function& decompose : functions("QRDecomp_.*")) {
        // The squares of (x, x, 0) for 32f and of (x, 0, 0) for 64f sum to exactly the threshold.
        const double x = decompose.isFloat() ? 0x1p-12 : 0x1p-26;
        for (const int width : {2, 3}) {
            // The test is a strict comparison: a sum equal to the threshold passes, and a slightly
            // smaller lead fails.
            for (const double lead : {x, x * (1 - 0x1p-20), double{NAN}}) {
                Matrix a = wellConditioned(3, width);
                a(0, 0) = lead;
                a(1, 0) = decompose.isFloat() ? x : 0;
                a(2, 0) = 0;
                Call call(decompose, {dense, 8});
                // A NaN lead is not less than x either, so this expects success for it, just as
                // the model does.
                EXPECT_EQ(expectFactors(call, prepareDecomposition(call, {3, width}, [&](int, int) { return a; })),
                          lead < x ? oktStatusZeroDivisor : oktStatusOk);
            }
        }
    }
}

TEST(QR, ReflectsAColumnWhoseSquaresOverflow) {
    for (const Function& decompose : functions("QRDecomp_.*")) {
        // The squares overflow for both values, while the norm, big times the root of 2, still
        // fits the type: 2e38 gives about 2.8e38 for floats.
        for (const double big : decompose.isFloat() ? std::array{2e19, 2e38} : std::array{1e160, 1e308}) {
            for (const Matrix& a : {column({big, big}), Matrix{{big, 1, 0}, {big, 0, 1}, {0, 1, 1}}}) {
                Call call(decompose, {dense, 8});
                // The model would square these values and overflow, so the results are compared
                // with the exact solution instead. For (b, b) the diagonal is -b * sqrt(2), and
                // the stored element is b / (b + b * sqrt(2)) = sqrt(2) - 1.
                prepareDecomposition(call, {a.rows, a.columns}, [&](int, int) { return a; });
                ASSERT_EQ(call.run(), oktStatusOk) << call;
                const Matrix factor = call.get("dst").back();
                EXPECT_NEAR(factor(0, 0) / big, -std::sqrt(2), 1e-6) << call;
                EXPECT_NEAR(factor(1, 0), std::sqrt(2) - 1, 1e-6) << call;
            }
        }
    }
}

TEST(QR, SolvesWithASingularFactorUntested) {
    for (const Function& solve : functions("QRBackSubst_.*")) {
        for (const int n : {2, 3}) {
            Call call(solve, {dense, 9});
            prepareSolve(call, {n, n});
            // A zero factor has a zero diagonal, which the solver is expected to divide by without
            // an error.
            call.in("src1", Matrix(n, n));
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            // The last element is solved first and is a plain division by zero. Those before it
            // also contain zero times infinity, so nothing is asked of them.
            for (const Matrix& x : call.get("dst"))
                EXPECT_TRUE(std::isinf(x[n - 1])) << call;
        }
    }
}

TEST(QR, ChecksItsArguments) {
    // Width 4 with a height of 3 serves as the mismatch, as the matrix would be wider than high.
    const std::string order = "null count size stride offset mismatch";
    for (const Function& decompose : functions("QRDecomp_.*"))
        expectCheckOrder(decompose, order, [](Call& call) { prepareDecomposition(call, {3, 3}); }, {{"width", 4}});
    for (const Function& solve : functions("QRBackSubst_.*"))
        expectCheckOrder(solve, order, [](Call& call) { prepareSolve(call, {3, 3}); }, {{"width", 4}});
}

TEST(QR, ForksAboveItsThresholds) {
    // The pattern selects the functions for arrays, since single objects have nothing to divide
    // among threads.
    for (const Function& function : functions("QR.*_m(a|va|ava)_.*")) {
        // The thresholds count work, not objects. For 5 by 4, a decomposition counts 2 * 20 = 40
        // and a solution with its own factor 29. If all sides share one factor, its 20 count once
        // and each side 9, so 2800 gives 2780 / 9 = 308 objects.
        const int threshold = function.layout() == 'S' ? 2800 : 1800;
        if (function.has("src"))
            expectThreshold(function, dense, threshold / 40, [](Call& call) { prepareDecomposition(call, {5, 4}); });
        else
            expectThreshold(function, dense, function.operands() == "mva" ? (threshold - 20) / 9 : threshold / 29,
                            [](Call& call) {
                                prepareSolve(call, {5, 4});
                            });
    }
}

} // namespace
} // namespace rig
