// The Cholesky functions are held bit for bit against a scalar model, and the results against LAPACK.
#include "arith/estimate.h"
#include "support/failure.h"
#include "support/rig.h"
#include "support/summation.h"

#include <lapacke.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rig {
namespace {

// Fills dst before a run, so that the elements a call must leave alone have a known value to
// compare with.
constexpr double unwritten = -77;

/// Orders on the fixed paths, on both sides of them, and long enough for a head, a whole block and a tail.
constexpr int orders[] = {1, 2, 3, 4, 5, 6, 7, 27};

// A matrix times its transpose has no negative eigenvalue, and adding the identity lifts them all
// to about 1 or more, which keeps the pivots far from the thresholds. The unnamed parameter lets
// it be called with rows and columns, as a generator for call.in.
Matrix positiveDefinite(int order, int = 0) {
    const Matrix root = reals(order, order);
    return root * transposed(root) + identity(order);
}

// Keeps the diagonal and what lies below it. With NaN as the value, a result that used an element
// from above the diagonal turns into NaN and no longer matches the model.
Matrix withUpperTriangle(const Matrix& a, double value) {
    return Matrix::of(a.rows, a.columns, [&](int r, int c) { return c > r ? value : a(r, c); });
}

bool isScattered(const Call& call) { return call.function().layout() == 'P'; }

// Contiguity is tested first, so the scattered layout matters only to doubles that are not
// contiguous. The shape sets the order of the additions, and with it the last bits that the model
// expects.
LaneShape rowLanes(const Call& call) {
    if (call.function().isFloat())
        return call.isContiguous() ? LaneShape{8, 2} : LaneShape{8};
    return call.isContiguous() ? LaneShape{4, 4} : isScattered(call) ? LaneShape{4, 2, 16} : LaneShape{2, 2, 8};
}

// A pivot must be greater than this to be accepted, so a threshold of 0 still refuses zeros of
// either sign. Scattered matrices of order 3 use 2^-23 for floats and doubles alike, and this case
// is decided before the function name is looked at.
double pivotThreshold(const Call& call, int n) {
    if (isScattered(call) && n == 3)
        return 0x1p-23;
    return call.function().matches("CholeskyDecomp_ma_64f") && !call.isContiguous() && (n < 3 || n > 5) ? 0x1p-52 : 0;
}

/// Turns l from `unwritten` into what the call must leave of the factor of a, and returns whether it is complete.
template <class T>
bool modelFactor(const Call& call, const Matrix& a, Matrix& l) {
    const int n = a.rows;
    const LaneShape shape = rowLanes(call);
    const double threshold = pivotThreshold(call, n);
    // In the scattered layout dst is a table of pointers with n entries to a row. In other layouts
    // this pointer is not used.
    const auto* const table = static_cast<const void* const*>(call.storage("dst").pointer());
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j) {
            std::vector<T> terms;
            for (int k = 0; k < j; ++k)
                terms.push_back(-(T(l(i, k)) * T(l(j, k))));
            // The sum starts from a(i, j) and adds the negated products. The scattered head comes
            // from the address of the table entry that begins row j, not row i: for n = 3 and j =
            // 2 that is entry 6.
            const T rest = laneSum(shape, terms, isScattered(call) ? headOf(table + j * n, 8) : 0, T(a(i, j)));
            if (j < i) {
                // The diagonal holds reciprocal roots, so this multiplies where a textbook
                // factorisation divides. Row j is finished by now, because j < i.
                l(i, j) = rest * T(l(j, j));
            } else if (rest <= threshold) {
                // Scattered calls of orders 3 to 6 leave the failing row and all after it
                // unwritten. A failure in row 1 also takes row 0 with it, except at order 4: the
                // fill starts at element 0 for n = 3, but at element 4 for n = 4. Other calls keep
                // what they wrote before the failing pivot.
                if (isScattered(call) && n >= 3 && n <= 6)
                    std::fill(l.values.begin() + (i == 1 && n != 4 ? 0 : i * n), l.values.end(), unwritten);
                return false;
            } else {
                // A NaN pivot arrives here too, since NaN <= threshold is false. It counts as
                // complete and spreads into the later rows.
                l(i, i) = std::is_same_v<T, float> ? oktm::refinedReciprocalRoot(float(rest)) : 1 / std::sqrt(rest);
            }
        }
    }
    return true;
}

/// Factorises the matrices, expects what the model gives, and returns the status.
OktResult expectFactors(Call& call, Batch matrices) {
    const int n = matrices[0].rows;
    for (Matrix& a : matrices)
        a = withUpperTriangle(a, NAN);
    matrices = call.in("src", matrices);
    call.in("dst", Matrix(n, n, unwritten));
    const OktResult status = call.set("order", n).run();
    const Batch factors = call.get("dst");
    const auto model = call.function().isFloat() ? modelFactor<float> : modelFactor<double>;
    bool allComplete = true;
    forEachReachedObject(call, {"dst"}, [&](int i) {
        // The model starts from the same filler as dst, so a write above the diagonal or after a
        // failure shows up as a difference.
        Matrix l(n, n, unwritten);
        const bool complete = model(call, matrices[i], l);
        EXPECT_TRUE(sameValues(factors[i], l)) << "object " << i << ": " << call;
        allComplete &= complete;
        return complete;
    });
    // One incomplete object is enough to change the status expected of the whole call.
    EXPECT_EQ(status, allComplete ? oktStatusOk : oktStatusNotPositiveDefinite) << call;
    return status;
}

/// The rows after i, in the order in which the backward pass takes them.
std::vector<int> backwardOrder(const Call& call, int i, int n) {
    std::vector<int> rows(n - 1 - i);
    std::iota(rows.begin(), rows.end(), i + 1);
    // Outside the fixed orders the rows run upwards if contiguous and downwards if not. Order 6
    // belongs here as well for the one function family named.
    if (n < 3 || n > 6 || (n == 6 && call.function().name.ends_with("_mava_64f_P"))) {
        if (!call.isContiguous())
            std::reverse(rows.begin(), rows.end());
    } else if (n > 3 && i < n - 1 && !(n < 6 && call.function().name.ends_with("_mv_32f") && call.isContiguous())) {
        // Moves the last row to the front: for n = 5 and i = 1, rows 2, 3, 4 become 4, 2, 3. The
        // test on i keeps end() - 1 from being taken of an empty range. Order 3 stays ascending.
        std::rotate(rows.begin(), rows.end() - 1, rows.end());
    }
    return rows;
}

// Solves in two passes over x, which comes in as the right-hand side: forward with l, then
// backward with its transpose. Both passes multiply by the diagonal, which holds reciprocals.
template <class T>
Matrix modelSolution(const Call& call, int object, const Matrix& l, Matrix x) {
    const int n = l.rows;
    const bool stridedArray = call.function().has("count") && !call.isContiguous() && !isScattered(call);
    const LaneShape forward = stridedArray && (n < 3 || n > 6) ? LaneShape{2} : rowLanes(call);
    const LaneShape backward = isScattered(call) && sizeof(T) == 8 ? LaneShape{2, 2, 8} : forward;
    // The head depends on where element k of this object's dst really lies in memory, so the model
    // must be run against the call that gave the result. Strided and scattered data have no head
    // here.
    const auto headAt = [&](int k) {
        return call.isContiguous() ? headOf(call.storage("dst").address(object, 0) + k * sizeof(T), sizeof(T)) : 0;
    };
    for (int i = 0; i < n; ++i) {
        std::vector<T> terms;
        for (int k = 0; k < i; ++k)
            terms.push_back(-(T(l(i, k)) * T(x[k])));
        // The forward pass of the scattered layout takes its head from the pointer table itself,
        // the backward pass does not.
        const long head = isScattered(call) ? headOf(call.storage("dst").pointer(), 8) : headAt(0);
        x[i] = laneSum(forward, terms, head, T(x[i])) * T(l(i, i));
    }
    for (int i = n - 1; i >= 0; --i) {
        std::vector<T> terms;
        for (const int k : backwardOrder(call, i, n))
            terms.push_back(-(T(l(k, i)) * T(x[k])));
        // Reading l(k, i) instead of l(i, k) applies the transpose. The products begin at element
        // i + 1, so the head is taken there.
        x[i] = laneSum(backward, terms, headAt(i + 1), T(x[i])) * T(l(i, i));
    }
    return x;
}

void expectSolutions(Call& call, int n, bool inPlace = false) {
    // Any lower triangle will do as a factor, because its diagonal is only multiplied by and need
    // not come from a decomposition.
    const Batch l = call.in("src1", n, n, [&](int, int) { return withUpperTriangle(reals(n, n), NAN); });
    const Batch b = call.in("src2", n, 1, reals);
    (inPlace ? call.alias("dst", "src2") : call.out("dst", n, 1)).set("order", n);
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    const auto model = call.function().isFloat() ? modelSolution<float> : modelSolution<double>;
    const Batch x = call.get("dst");
    for (int i = 0; i < call.count(); ++i)
        ASSERT_TRUE(sameBits(x[i], model(call, i, l[i], b[i]))) << "object " << i << ": " << call;
}

// The order of 4 is the one that the limits in ForksAboveItsThresholds are stated for. The
// identity has pivots of 1, so the run succeeds.
void prepareDecomposition(Call& call) {
    call.in("src", identity(4));
    call.out("dst", 4, 4).set("order", 4);
}

void prepareSolve(Call& call) {
    call.in("src1", identity(4));
    call.in("src2", 4, 1, integers);
    call.out("dst", 4, 1).set("order", 4);
}

TEST(Cholesky, FactorisesInTheStatedOrder) {
    // The limit passed on shrinks with the number of elements: for 7500 it is 7501 at order 1 and
    // 11 at order 27.
    for (const Function& decompose : functions("CholeskyDecomp_.*"))
        for (const int n : orders)
            forEachScenario(decompose, (decompose.matches(".*32f") ? 7500 : 2000) / (n * n) + 1, [&](Call& call) {
                EXPECT_EQ(expectFactors(call, call.in("src", n, n, positiveDefinite)), oktStatusOk);
            });
}

TEST(Cholesky, SolvesInTheStatedOrder) {
    for (const Function& solve : functions("CholeskyBackSubst_.*"))
        for (const int n : orders)
            forEachScenario(solve, 700 / n, [&](Call& call) { expectSolutions(call, n); });
}

TEST(Cholesky, AgreesWithLapack) {
    for (const std::string type : {"32f", "64f"}) {
        for (const int n : orders) {
            Call decompose(function("CholeskyDecomp_ma_" + type), {dense, 9});
            Call solve(function("CholeskyBackSubst_mava_" + type), {dense, 9});
            const Batch a = decompose.in("src", n, n, positiveDefinite), b = solve.in("src2", n, 1, reals);
            ASSERT_EQ(decompose.alias("dst", "src").set("order", n).run(), oktStatusOk);
            const Batch factors = solve.in("src1", decompose.get("dst"));
            ASSERT_EQ(solve.out("dst", n, 1).set("order", n).run(), oktStatusOk);
            const Batch x = solve.get("dst");
            for (int i = 0; i < 9; ++i) {
                // The reference is computed in double for both types, so the tolerance follows the
                // epsilon of the function under test.
                const double tolerance = 8 * n * solve.function().epsilon();
                Matrix l = a[i];
                ASSERT_EQ(LAPACKE_dpotrf(LAPACK_ROW_MAJOR, 'L', n, l.values.data(), n), 0);
                // LAPACK leaves the roots themselves on the diagonal, while these functions store
                // their reciprocals. Its upper triangle keeps the elements of a, as does the
                // factor made in place.
                for (int k = 0; k < n; ++k)
                    l(k, k) = 1 / l(k, k);
                EXPECT_TRUE(near(factors[i], l, tolerance)) << decompose;
                EXPECT_LE(norm(a[i] * x[i] - b[i]), tolerance * norm(a[i]) * norm(x[i])) << solve;
            }
        }
    }
}

TEST(Cholesky, WorksInPlace) {
    for (const int n : {3, 6, 7}) {
        for (const Spacing& spacing : {dense, strided}) {
            for (const Function& solve : functions("CholeskyBackSubst_.*")) {
                Call call(solve, {spacing, 9});
                expectSolutions(call, n, true);
            }
            for (const Function& decompose : functions("CholeskyDecomp_.*")) {
                Call call(decompose, {spacing, 9});
                // Starting dst as a copy of the source gives both runs the same elements above the
                // diagonal, so whole matrices can be compared.
                call.in("dst", call.in("src", n, n, positiveDefinite));
                ASSERT_EQ(call.set("order", n).run(), oktStatusOk);
                const Batch apart = call.get("dst");
                // The run in place must come second, because it overwrites the source.
                ASSERT_EQ(call.alias("dst", "src").run(), oktStatusOk);
                EXPECT_TRUE(sameBits(call.get("dst"), apart)) << call;
            }
        }
    }
}

TEST(Cholesky, StopsAtTheFailingRowAndObject) {
    for (const Function& decompose : functions("CholeskyDecomp_.*")) {
        for (const int n : {1, 3, 4, 5, 6, 7}) {
            const auto failAt = [&](Call& call, int row) {
                Batch matrices = call.in("src", n, n, positiveDefinite);
                // With 19 objects this is object 12. The pivot becomes -0.0 less a sum of squares,
                // which is never positive, and the rows before it do not read this element.
                matrices[call.count() * 2 / 3](row, row) = -0.0;
                EXPECT_EQ(expectFactors(call, matrices), oktStatusNotPositiveDefinite);
            };
            for (int row = 0; row < n; ++row) {
                Call call(decompose, {row == 2 ? strided : dense, 19});
                failAt(call, row);
            }
            if (n == 6)
                forEachTeam(decompose, 220, [&](Call& call) { failAt(call, 4); });
        }
    }
}

TEST(Cholesky, RefusesPivotsUpToItsThresholdAndPassesNaN) {
    for (const Function& decompose : functions("CholeskyDecomp_.*")) {
        for (const int n : {2, 3, 4, 5, 6}) {
            for (const double pivot : {0x1.1p-23, 0x1p-23, 0x1.1p-52, 0x1p-52, double{NAN}}) {
                for (const Spacing& spacing : {dense, strided}) {
                    Call call(decompose, {spacing, 8});
                    // The zeros off the diagonal let the pivot reach its test unchanged. The
                    // values lie at and just above both thresholds, and the model decides which
                    // status is due.
                    Matrix a = identity(n);
                    a(1, 1) = pivot;
                    expectFactors(call, Batch(call.count(), a));
                }
            }
        }
    }
}

TEST(Cholesky, TakesTheRootOfASubnormalPivot) {
    for (const Function& decompose : functions("CholeskyDecomp_.*32f.*")) {
        for (const int n : {1, 4}) {
            Call call(decompose, {dense, 8});
            // 1e-39 is below the smallest normal float, about 1.18e-38, and its reciprocal root is
            // about 3.1623e19. Order 3 would not do here, as its scattered threshold is 2^-23.
            call.in("src", 1e-39 * identity(n));
            ASSERT_EQ(call.out("dst", n, n).set("order", n).run(), oktStatusOk) << call;
            EXPECT_NEAR(call.get("dst").back()(n - 1, n - 1), 3.1623e19, 1e15) << call;
        }
    }
}

TEST(Cholesky, NeedsNoTableEntriesAboveTheDiagonal) {
    for (const int n : {3, 7}) {
        std::vector<double> a = diagonal(std::vector<double>(n, 4)).values, x(n, 1);
        // The entries start as null and only those up to the diagonal are filled, so following one
        // from above it would dereference null.
        std::vector<double*> matrix(n * n), vector;
        for (int r = 0; r < n; ++r) {
            vector.push_back(&x[r]);
            for (int c = 0; c <= r; ++c)
                matrix[r * n + c] = &a[r * n + c];
        }
        ASSERT_EQ(oktmCholeskyDecomp_m_64f_P(matrix.data(), 0, matrix.data(), 0, n), oktStatusOk);
        ASSERT_EQ(oktmCholeskyBackSubst_mv_64f_P(matrix.data(), 0, vector.data(), 0, vector.data(), 0, n), oktStatusOk);
        // The root of 4 is stored as 0.5, and each pass multiplies by it: 1 becomes 0.5, then
        // 0.25.
        EXPECT_EQ(x, std::vector<double>(n, 0.25));
    }
}

TEST(Cholesky, ChecksItsArguments) {
    for (const Function& decompose : functions("CholeskyDecomp_.*"))
        expectCheckOrder(decompose, usualCheckOrder, prepareDecomposition);
    for (const Function& solve : functions("CholeskyBackSubst_.*"))
        expectCheckOrder(solve, solve.matches(".*_mva_.*_L") ? "null stride offset size count" : usualCheckOrder,
                         prepareSolve);
}

TEST(Cholesky, ForksAboveItsThresholds) {
    // The last counts of order 4 that stay on the calling thread.
    const struct {
        const char* pattern;
        int whenContiguous, whenStrided;
    } limits[] = {{"Decomp_ma_32f", 468, 468},
                  {"Decomp_ma_64f_L", 45, 125},
                  {"Decomp_ma_(64f|32f_L|..._P)", 125, 125},
                  {"BackSubst_mva_32f", 148, 148},
                  {"BackSubst_mva_(64f|..._.)", 88, 88},
                  {"BackSubst_mava_32f", 85, 70},
                  {"BackSubst_mava_64f_P", 85, 85},
                  {"BackSubst_mava_(64f|..._L|32f_P)", 70, 70}};
    for (const auto& [pattern, whenContiguous, whenStrided] : limits) {
        for (const Function& function : functions(std::string("Cholesky") + pattern)) {
            // Decompositions have a parameter src, whereas solves have src1 and src2.
            const CallStep prepare = function.has("src") ? prepareDecomposition : prepareSolve;
            expectThreshold(function, dense, whenContiguous, prepare);
            expectThreshold(function, strided, whenStrided, prepare);
        }
    }
}

} // namespace
} // namespace rig
