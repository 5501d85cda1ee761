// The general eigen solvers as functions: layouts, checks, threads, scratch and what a failure leaves behind.
#include "eigen/general/problem.h"
#include "support/failure.h"

#include <cmath>

namespace rig {
namespace {

// The optional a in _ma?_ takes in both the functions for one matrix and those for arrays of them;
// arraySolvers insists on it, and vectorSolvers leaves out the functions that compute eigenvalues
// alone.
const std::string allSolvers = "EigenValues(Vectors(Left|Right)?)?_ma?_.*";
const std::string arraySolvers = "EigenValues(Vectors(Left|Right)?)?_ma_.*";
const std::string vectorSolvers = "EigenValuesVectors(Left|Right)?_ma?_.*";

Batch randomMatrices(int count, int order) {
    Batch matrices(count);
    std::generate(matrices.begin(), matrices.end(), [&] { return reals(order, order); });
    return matrices;
}

/// The function on dense arrays, or on one dense matrix, that computes as `solver` does.
const Function& standardTwin(const Function& solver) {
    // Drops the four-character prefix. Since substr counts from there, size − 4 keeps the whole
    // rest for layout 'S', and size − 6 also cuts the last two characters, which name another
    // layout.
    return function(solver.name.substr(4, solver.name.size() - (solver.layout() == 'S' ? 4 : 6)));
}

/// Expects an object to have the bits that it gets when it is solved alone in the standard layout.
void expectSolved(const Call& call, const Batch& sources, int object) {
    // Solves from the copy in sources and not from the call's own memory, which may already be
    // overwritten when source and destination are shared.
    Call alone(standardTwin(call.function()));
    prepare(alone, sources[object]);
    ASSERT_EQ(alone.run(), oktStatusOk) << alone;
    for (const std::string& name : resultsOf(call.function()))
        ASSERT_TRUE(sameBits(call.storage(name).read(object), alone.get(name)[0])) << name << object << ": " << call;
}

TEST(GeneralEigen, SolvesInEveryLayout) {
    for (const Function& solver : functions(allSolvers)) {
        for (const int order : {1, 2, 5, 9}) {
            // The count falls as the order grows: 126, 42, 9 and 3 matrices for orders 1, 2, 5 and
            // 9. At order 1 that is one more than the 125 that ForksAboveItsThreshold expects.
            forEachScenario(solver, 250 / (order * order + order) + 1, [&](Call& call) {
                const Batch sources = prepare(call, randomMatrices(call.count(), order));
                ASSERT_EQ(call.run(), oktStatusOk) << call;
                for (int i = 0; i < call.count(); ++i)
                    expectEigenpairs(call, sources[i], i);
                // The last object of a slice comes after all its others, so anything they left
                // behind in shared scratch would show in its bits.
                for (const Slice& slice : call.slices())
                    expectSolved(call, sources, slice.end - 1);
                // The caller's buffer may serve a call that runs as one slice. Several slices
                // cannot share it, so it must then stay as it was.
                EXPECT_TRUE(call.slices().size() == 1 || call.untouched("workBuffer")) << call;
            });
        }
    }
}

TEST(GeneralEigen, ChecksItsArguments) {
    // The words list the checks in the order in which they must take effect, so that a call with
    // several bad arguments reports the earliest.
    for (const Function& solver : functions(allSolvers))
        expectCheckOrder(solver, "null size count src:offset src:stride offset stride",
                         [](Call& call) { prepare(call, reals(3, 3)); });
}

TEST(GeneralEigen, ForksAboveItsThreshold) {
    for (const Function& solver : functions(arraySolvers)) {
        // Both limits for eigenvalues alone fit a work estimate of 250 with n² + n per matrix:
        // 125·2 = 250 at order 1, and 12·20 = 240 at order 4, where a thirteenth matrix goes past
        // it. Solvers with vectors fork sooner at order 4.
        expectThreshold(solver, dense, 125, [](Call& call) { prepare(call, reals(1, 1)); });
        expectThreshold(solver, strided, vectorSets(solver).empty() ? 12 : 9,
                        [](Call& call) { prepare(call, reals(4, 4)); });
    }
}

TEST(GeneralEigen, ReportsBufferSizesThatFitAnInt) {
    const struct {
        OktResult (*query)(int, int*);
        int bytesAtOrder3, largestOrder;
    } cases[] = {{oktmEigenValuesGetBufSize_32f, 96, 23167},
                 {oktmEigenValuesGetBufSize_64f, 192, 16381},
                 {oktmEigenValuesVectorsGetBufSize_32f, 168, 13376},
                 {oktmEigenValuesVectorsGetBufSize_64f, 336, 9458}};
    for (const auto& [query, bytesAtOrder3, largestOrder] : cases) {
        int bytes = 0;
        EXPECT_EQ(query(largestOrder, &bytes), oktStatusOk);
        EXPECT_GT(bytes, 2'147'000'000);
        EXPECT_EQ(query(3, &bytes), oktStatusOk);
        // The square of 1 << 16 is 2^32, which wraps to 0 in 32 bits, so a size computed in int
        // could look small and valid.
        for (const int order : {0, -1, largestOrder + 1, 1 << 16, std::numeric_limits<int>::max()})
            EXPECT_EQ(query(order, &bytes), oktStatusBadSize) << order;
        // Still the answer for order 3: the refused queries must not write to their output.
        EXPECT_EQ(bytes, bytesAtOrder3);
        // Both arguments are bad here, and the null pointer is reported first.
        EXPECT_EQ(query(0, nullptr), oktStatusNullPointer);
    }
}

TEST(GeneralEigen, OneSidedSolversTouchOnlyTheStartOfTheBuffer) {
    for (const Function& solver : functions("EigenValuesVectors(Left|Right)_ma?_...")) {
        Call call(solver, {dense, 5});
        prepare(call, randomMatrices(5, 5));
        // For order 5 this allows 2n² + 3n = 65 elements, against the 3n² + 5n = 100 that the size
        // query reports.
        EXPECT_EQ(call.scratch(2 * 25 + 3 * 5).run(), oktStatusOk) << call;
    }
}

TEST(GeneralEigen, OrderOneNeedsNoBuffer) {
    for (const Function& solver : functions(vectorSolvers)) {
        Call call(solver);
        prepare(call, Matrix{{-7}});
        ASSERT_EQ(call.run(), oktStatusOk) << call;
        EXPECT_EQ(Spectrum(call)[0], -7.0) << call;
        // The only normalised vector of order 1 is 1 itself, compared by bits so that −1 would
        // fail.
        for (const std::string& set : vectorSets(solver))
            EXPECT_TRUE(sameBits(call.get(set)[0], identity(1))) << call;
        EXPECT_TRUE(call.untouched("workBuffer")) << call;
    }
}

TEST(GeneralEigen, WorksInPlace) {
    // The single-precision shifts do not converge on the last of these, which must then be read again.
    for (const Matrix& source : {reals(1, 1), reals(4, 4), identity(6) + 1e-9 * reals(6, 6)}) {
        for (const Function& solver : functions(vectorSolvers)) {
            for (const std::string& set : vectorSets(solver)) {
                Call call(solver, {padded, 2});
                const Batch sources = prepare(call, source);
                // The vectors land on top of the source, so a solver that needs the matrix again
                // must have kept it or not yet have written.
                ASSERT_EQ(call.alias(set, "src").run(), oktStatusOk) << call;
                expectSolved(call, sources, call.count() - 1);
            }
        }
    }
}

TEST(GeneralEigen, LeftVectorsWinASharedDestination) {
    const Matrix source = reals(3, 3);
    Call shared(function("EigenValuesVectors_m_64f")), apart(shared.function());
    prepare(shared, source);
    prepare(apart, source);
    // With one destination for both sets, the left vectors must be stored last, or the right ones
    // would replace them.
    ASSERT_EQ(shared.alias("rightVectors", "leftVectors").run(), oktStatusOk);
    ASSERT_EQ(apart.run(), oktStatusOk);
    EXPECT_TRUE(sameBits(shared.get("leftVectors"), apart.get("leftVectors")));
}

/// The last eigenvalue, 5·scale, splits off at once. The other three never do.
Matrix hopeless(double scale) { return scale * Matrix{{NAN, 1, 0, 0}, {1, 2, 3, 0}, {4, 5, 6, 0}, {1, 1, 1, 5}}; }

TEST(GeneralEigen, AFailureKeepsTheEigenvaluesFoundSoFar) {
    for (const Function& solver : functions(allSolvers)) {
        // Powers of two keep 5·scale exact. At the small scale, a solver that scales its matrix
        // internally has to undo that for the eigenvalues it reports even when it fails.
        for (const double scale : {1.0, solver.isFloat() ? 0x1p-60 : 0x1p-600}) {
            Call call(solver);
            prepare(call, hopeless(scale));
            ASSERT_EQ(call.run(), oktStatusNoConvergence) << call;
            EXPECT_EQ(Spectrum(call)[3], 5 * scale) << call;
            // Eigenvalues 0 to 2 were never found, so their places keep what the caller had there,
            // and no vectors are written at all.
            for (const char* name : {"eigenvaluesReal", "eigenvaluesImag"})
                for (int j = 0; j < 3; ++j)
                    EXPECT_FALSE(call.storage(name).changed(0, j)) << name << j << ": " << call;
            for (const std::string& set : vectorSets(solver))
                EXPECT_TRUE(call.untouched(set)) << call;
        }
    }
}

TEST(GeneralEigen, AFailureEndsOnlyItsOwnSlice) {
    // Eighteen matrices of order 4 exceed the limit of 12 above, so three threads do split the
    // call. Object 7 has neighbours on both sides, and the other slices must finish regardless of
    // it.
    constexpr int count = 18, failing = 7;
    for (const Function& solver : functions(arraySolvers)) {
        for (const int threads : {1, 3}) {
            Call call(solver, {padded, count, threads});
            Batch sources = randomMatrices(count, 4);
            sources[failing] = hopeless(1);
            prepare(call, sources);
            ASSERT_EQ(call.run(), oktStatusNoConvergence) << call;
            forEachReachedObject(call, resultsOf(solver), [&](int i) {
                if (i != failing)
                    expectSolved(call, sources, i);
                // Returning false at the failing object ends the walk through its slice, since
                // nothing is promised for the objects after it.
                return i != failing;
            });
        }
    }
}

TEST(GeneralEigen, NonFiniteInputEnds) {
    for (const Function& solver : functions("EigenValues(Vectors(Left|Right)?)?_m_...")) {
        Call pair(solver);
        prepare(pair, Matrix{{NAN, 1}, {2, 3}});
        // Order 2 needs no convergence, so the NaN comes out as an eigenvalue and the status is
        // still ok.
        EXPECT_EQ(pair.run(), oktStatusOk) << pair;
        EXPECT_TRUE(std::isnan(Spectrum(pair).re[0])) << pair;

        for (const double bad : {NAN, INFINITY}) {
            for (int k = 0; k < 16; ++k) {
                Matrix source = reals(4, 4);
                source[k] = bad;
                Call call(solver);
                prepare(call, source);
                const OktResult status = call.run();
                // Comparisons with NaN are false, so an iteration that waits for an element to
                // become small would run forever without a limit. A NaN in any position must end
                // as no convergence; an infinity may also end in success.
                EXPECT_TRUE(status == oktStatusNoConvergence || (status == oktStatusOk && std::isinf(bad)))
                    << source << call;
            }
        }
    }
}

} // namespace
} // namespace rig
