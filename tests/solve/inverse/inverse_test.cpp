/*
 * Checks the inversion functions for closeness to LAPACK, for exact bits against scalar models of
 * the rounding, and for status and output where a determinant is just accepted or rejected. A test
 * binds its operands with prepare, whose returned batch is the reference input, and then lets
 * expectInverses run and compare. Where the status itself is under test, invert gives one matrix
 * to all objects and returns the status unchecked. The results stay in the Call for get and
 * untouched. An alias of dst to src has to follow prepare, because prepare binds dst anew.
 */
#include "solve/elimination.h"
#include "support/summation.h"

#include <lapacke.h>

namespace rig {
namespace {

const char* const inversions = "Invert_ma?_.*";

// Separate from prepare because expectStopAtSingular binds src and dst itself and needs only these
// two from its caller.
void bindRest(Call& call, int n) { call.scratch(eliminationScratch(call.function(), n)).set("order", n); }

// The order comes from the first matrix, so `sources` must not be empty and its matrices must
// share one order.
Batch prepare(Call& call, const Batch& sources) {
    const int n = sources[0].rows;
    const Batch a = call.in("src", sources);
    bindRest(call.out("dst", n, n), n);
    return a;
}

Batch prepare(Call& call, int n) { return prepare(call, call.in("src", n, n, regular)); }

OktResult invert(Call& call, const Matrix& everyObject) {
    prepare(call, Batch(call.count(), everyObject));
    return call.run();
}

// Works in double for float functions too, so the reference error is negligible there. The storage
// order given to LAPACK does not matter: the inverse of a transposed matrix is the transposed
// inverse, and it is read back the way it was written.
Matrix lapackInverse(Matrix a) {
    std::vector<int> pivots(a.rows);
    EXPECT_EQ(LAPACKE_dgetrf(LAPACK_COL_MAJOR, a.rows, a.rows, &a[0], a.rows, pivots.data()), 0);
    EXPECT_EQ(LAPACKE_dgetri(LAPACK_COL_MAJOR, a.rows, &a[0], a.rows, pivots.data()), 0);
    return a;
}

void expectInverses(Call& call, const Batch& a) {
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    const Batch actual = call.get("dst");
    for (int i = 0; i < call.count(); ++i) {
        const Matrix expected = lapackInverse(a[i]);
        // The bound grows with the norm of the inverse, so badly scaled matrices such as 1e-5
        // times the identity are held to a relative error.
        ASSERT_TRUE(near(actual[i], expected, 16 * call.function().epsilon() * norm(expected))) << i << ": " << call;
    }
}

/// Runs `test` on contiguous and on strided operands, with enough objects to fill a register and leave one.
void forBothKernels(const char* pattern, const CallStep& test) {
    for (const Function& f : functions(pattern)) {
        for (const Spacing& spacing : {dense, strided}) {
            Call call(f, {spacing, 9});
            // Binds every operand once before `test` runs. Some tests ask call.isContiguous()
            // before their own first prepare.
            invert(call, identity(1));
            test(call);
        }
    }
}

TEST(Inversion, AgreesWithLapackInEveryLayout) {
    for (const Function& f : functions(inversions)) {
        forEachSpacing(f, [](Call& call) { expectInverses(call, prepare(call, 1)); });
        // The size shrinks as the order grows, from 901 for order 2 to 258 for order 7, which
        // limits the total work.
        for (const int n : {2, 3, 4, 5, 6, 7})
            forEachScenario(f, 1800 / n + 1, [&](Call& call) { expectInverses(call, prepare(call, n)); });
    }
}

TEST(Inversion, GivesEachObjectTheSameBitsAloneInAGroupAndInPlace) {
    forBothKernels(inversions, [](Call& call) {
        for (const int n : {1, 3, 4, 5, 6}) {
            ASSERT_EQ(invert(call, regular(n, n)), oktStatusOk) << call;
            // All objects hold the same matrix, so the last one, which is left over after a full
            // register, can stand as the expected value for the others.
            const Batch expected(call.count(), call.get("dst").back());
            EXPECT_TRUE(sameBits(call.get("dst"), expected)) << call;
            // The first run wrote to a separate dst, so src still holds the input when the two are
            // made one.
            ASSERT_EQ(call.alias("dst", "src").run(), oktStatusOk) << call;
            EXPECT_TRUE(sameBits(call.get("dst"), expected)) << call;
        }
        // The identity with rows 0 and 1 exchanged. Both leading diagonal elements are zero, so an
        // elimination without exchanges would divide by zero. `a` keeps the input, because the run
        // in place overwrites src.
        const Matrix exchange = Matrix::of(6, 6, [](int r, int c) { return c == (r < 2 ? 1 - r : r); });
        const Batch a = prepare(call, Batch(call.count(), exchange));
        expectInverses(call.alias("dst", "src"), a);
    });
}

/// The determinant along the first column, each order k with its terms in the grouping groupings[k].
template <class T>
T alongFirstColumn(const Matrix& a, const std::vector<const char*>& groupings) {
    if (a.rows == 1)
        return static_cast<T>(a[0]);
    std::vector<T> terms;
    // The sign goes to the element before the multiplication, not to the product or the minor. The
    // recursion ends at order 1, so `groupings` needs an entry for each order from 2 to that of
    // `a`.
    for (int r = 0; r < a.rows; ++r)
        terms.push_back(static_cast<T>(r % 2 == 0 ? a(r, 0) : -a(r, 0)) *
                        alongFirstColumn<T>(without(a, r, 0), groupings));
    return groupedSum(groupings[a.rows], terms);
}

/// Element (0, c) of the inverse, for the kernels that divide and expand along the first column or eliminate.
template <class T>
T firstRowModel(const Call& call, const Matrix& a, int c) {
    const int n = a.rows;
    const T sign = c % 2 == 0 ? 1 : -1;
    // Element (0, c) is the minor without row c and column 0, signed and divided by the
    // determinant. Passing n as firstQuotient makes each multiplier come from a reciprocal, since
    // the step number stays below n.
    if (n == 2 || n == 7)
        return 1 / Eliminated<T>(a, n).determinant() * Eliminated<T>(without(a, c, 0), n).determinant() * sign;
    // The index is the order of the determinant. By default terms are added in ascending order;
    // the branches below replace only the entry for order n, so the minors keep the default.
    std::vector<const char*> groupings{"", "", "01", "012", "0123", "01234", "012345"};
    // The empty entry for order 4 is never summed, because KeepsTheRoundingOfEachKernel skips
    // contiguous operands of that order.
    if (call.isContiguous() && sizeof(T) == 8)
        groupings[n] = std::array{"021", "", "43210", "543210"}[n - 3];
    else if (call.function().has("count"))
        groupings[n] = std::array{"012", "3012", "40123", "501234"}[n - 3];
    std::vector<T> cofactors, terms;
    for (int r = 0; r < n; ++r) {
        // Here the grouping of the order 3 minors depends on the row left out: rows 0 to 2 start
        // with the last term, row 3 keeps the ascending order.
        if (n == 4 && call.function().has("count"))
            groupings[3] = r < 3 ? "201" : "012";
        cofactors.push_back((r % 2 == 0 ? 1 : -1) * alongFirstColumn<T>(without(a, r, 0), groupings));
        terms.push_back(static_cast<T>(a(r, 0)) * cofactors[r]);
    }
    // Evaluated from left to right: first the reciprocal, then the product. Dividing the cofactor
    // by the sum would round once instead of twice.
    return 1 / groupedSum(groupings[n], terms) * cofactors[c];
}

TEST(Inversion, KeepsTheRoundingOfEachKernel) {
    forBothKernels(inversions, [](Call& call) {
        const Function& f = call.function();
        for (const int n : {2, 3, 4, 5, 6, 7}) {
            // The skipped cases use another expansion or the processor's estimate, and
            // closed_form_test.cpp models them. What remains is compared in row 0 for equality,
            // which does not tell 0 from −0; KeepsTheSignsOfZeros does that.
            const bool usesEstimate = f.isFloat() && n >= 3 && n <= 6 && !(n == 3 && f.matches("Invert_ma_32f"));
            if (call.isContiguous() && (n == 4 || usesEstimate))
                continue;
            const Batch a = prepare(call, call.in("src", n, n, reals));
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            const Batch actual = call.get("dst");
            for (int i = 0; i < call.count(); ++i)
                for (int c = 0; c < n; ++c)
                    ASSERT_EQ(actual[i](0, c),
                              f.isFloat() ? firstRowModel<float>(call, a[i], c) : firstRowModel<double>(call, a[i], c))
                        << call;
        }
    });
}

TEST(Inversion, KeepsTheSignsOfZeros) {
    for (const Function& f : functions(inversions)) {
        Call call(f, {strided});
        ASSERT_EQ(invert(call, identity(3)), oktStatusOk);
        // Only the zeros where row plus column is odd differ. Functions with a count give +0 there
        // and the others −0, while the two far corners are +0 in both.
        const double odd = f.has("count") ? 0.0 : -0.0;
        EXPECT_TRUE(sameBits(call.get("dst")[0], Matrix{{1, odd, 0}, {odd, 1, odd}, {0, odd, 1}})) << call;
    }
}

TEST(Inversion, HoldsTheDeterminantAgainstItsTolerance) {
    forBothKernels(inversions, [](Call& call) {
        const Function& f = call.function();
        for (const int n : {1, 2, 3, 4, 5, 6, 7}) {
            const bool doubled = call.isContiguous() && !f.isFloat() && (n == 3 || n == 4),
                       equalPasses = n >= 3 && n <= 6;
            // The determinant of identityWith(n, n - 1, v) is v itself. For n = 3 the limit is 54
            // times the smallest normal number, or 108 for contiguous doubles. Orders 3 to 6
            // accept a magnitude equal to the limit and the others reject it, so the two probes
            // sit on the limit and just beside it. The negative probe shows that the sign is
            // ignored.
            const double tolerance = (doubled ? 4 : 2) * n * n * n * smallestNormal(f);
            const Matrix passing = identityWith(n, n - 1, -tolerance * (equalPasses ? 1 : 1 + 2 * f.epsilon()));
            expectInverses(call, prepare(call, Batch(call.count(), passing)));
            EXPECT_EQ(invert(call, identityWith(n, n - 1, tolerance * (equalPasses ? 1 - 2 * f.epsilon() : 1))),
                      oktStatusSingular)
                << call;
            // The contiguous float forms of orders 5 and 6 leave working rows in dst when they
            // fail.
            EXPECT_EQ(call.untouched("dst"), !(call.isContiguous() && f.isFloat() && (n == 5 || n == 6))) << call;
        }
    });
}

TEST(Inversion, IsRightWhereAReciprocalEstimateLeavesItsRange) {
    forBothKernels("Invert_ma?_32f.*", [](Call& call) {
        // 5e12 cubed is 1.25e38, whose reciprocal is below the normal floats. A determinant of
        // 1e-20 has an estimate whose square overflows, and with 1e24 the square underflows to
        // zero. The last three matrices do the same to the first or second pivot of the Schur
        // forms.
        for (const Matrix& a : {5e12 * identity(3), 1e-5 * identity(4), 1e6 * identity(4), 1e-5 * identity(5),
                                1e6 * identity(5), 1e-5 * identity(6), 1e6 * identity(6), identityWith(5, 0, 1e-25),
                                identityWith(6, 0, 1e25), identityWith(6, 1, 1e-25)})
            expectInverses(call, prepare(call, Batch(call.count(), a)));
    });
}

TEST(Inversion, TakesOverflowForSingularButLetsNaNSpread) {
    forBothKernels(inversions, [](Call& call) {
        const Function& f = call.function();
        for (const int n : {2, 3, 4, 5, 6, 7}) {
            // The elements are finite but the determinant is not: already for order 2 it would be
            // 1e40 in float or 1e320 in double.
            EXPECT_EQ(invert(call, (f.isFloat() ? 1e20 : 1e160) * identity(n)), oktStatusSingular) << call;
            const bool testsLastElement = f.matches("Invert_ma_.*_P") && (n == 2 || n == 7);
            const OktResult status = invert(call, identityWith(n, n - 1, notANumber));
            EXPECT_EQ(status, testsLastElement ? oktStatusSingular : oktStatusOk) << call;
            EXPECT_TRUE(testsLastElement || std::isnan(call.get("dst").back()(n - 1, n - 1))) << call;
            EXPECT_EQ(invert(call, identityWith(n, n - 1, infinity)), oktStatusOk) << call;
        }
        EXPECT_EQ(invert(call, diagonal({notANumber})), oktStatusSingular) << call;
    });
}

TEST(Inversion, ElementPointerArraysAcceptAnyDeterminantWithAFiniteReciprocal) {
    Call array(function("Invert_ma_32f_P")), single(function("Invert_m_32f_P"));
    // The determinant is 2^-123 and the limit for order 2 is 2 · 8 · 2^-126 = 2^-122, so the
    // single function rejects it. The array function accepts it, since 2^123 is finite. In the
    // last case 2^-140 has the reciprocal 2^140, beyond the float range.
    EXPECT_EQ(invert(single, diagonal({0x1p-60, 0x1p-63})), oktStatusSingular);
    EXPECT_EQ(invert(array, diagonal({0x1p-60, 0x1p-63})), oktStatusOk);
    EXPECT_TRUE(near(array.get("dst")[0], diagonal({0x1p60, 0x1p63}), 0));
    EXPECT_EQ(invert(array, diagonal({0x1p-70, 0x1p-70})), oktStatusSingular);
    EXPECT_TRUE(array.untouched("dst"));
}

// The rows that are not given are zero, so the matrix is singular, and the working values show the pivots.
TEST(Inversion, LeavesWorkingRowsAfterAFailureOfTheSchurForms) {
    // In {1, 2, 0, -2, 1} the later of the equal magnitudes wins: columns 0 and 3 change places
    // and the pivot −2 becomes −0.5. In {2, 1, 1, 1, -2} the tie is in column 4, which does not
    // win, so 2 becomes 0.5. A zero pivot stays as it is, without a reciprocal.
    const std::pair<Matrix, Matrix> cases[] = {
        {{{0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0}}},
        {{{1, 2, 0, -2, 1}}, {{-0.5, 2, 0, 1, 1}}},
        {{{2, 1, 1, 1, -2}}, {{0.5, 1, 1, 1, -2}}},
        {{{1, 0, 0, 0, 2}}, {{0.5, 0, 0, 0, 1}}},
        {{{0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}}, {{0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}}},
        {{{4, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}, {{0.25, 0, 0, 0, 0, 0}, {0.75, 0, 0, 0, 0, 0}}},
        {{{2, 1, 0, 0, 0, -2}, {1, 4, 0, -4, 3, 0}}, {{-0.5, 0, 0, 1, 0, 2}, {0, -0.25, 0, 4, 3, 1}}},
    };
    for (const auto& [top, expected] : cases) {
        const int n = top.columns;
        Call call(function("Invert_m_32f"));
        ASSERT_EQ(invert(call, Matrix::of(n, n, [&, top = top](int r, int c) { return r < top.rows ? top(r, c) : 0; })),
                  oktStatusSingular);
        const Matrix actual = call.get("dst")[0];
        // The leading rows are compared by value; behind them, dst must not have been written.
        for (int k = 0; k < n * n; ++k)
            EXPECT_TRUE(k < top.size() ? std::abs(actual[k] - expected[k]) < 1e-6 : !call.storage("dst").changed(0, k))
                << top << actual;
    }
}

TEST(Inversion, StopsOnlyTheSliceOfASingularMatrix) {
    for (const Function& f : functions("Invert_ma_.*"))
        for (const int n : {1, 2, 3, 4, 5, 6})
            expectStopAtSingular(f, n, [&](Call& call) { bindRest(call, n); });
}

TEST(Inversion, LeavesThePartnerOfASingularMatrixOnlyInAlignedPairs) {
    for (const Function& f : functions("Invert_ma_32f(_L)?")) {
        for (const Spacing& spacing : {aligned, Spacing{.phase = 4}}) {
            Call call(f, {spacing, 5});
            // Object 3 is singular. With aligned operands in layout S, object 2 shares its pair
            // and is not written either, so only objects 0 and 1 are. Otherwise objects 0 to 2 are
            // complete.
            prepare(call, {identity(4), identity(4), identity(4), Matrix(4, 4), identity(4)});
            EXPECT_EQ(call.run(), oktStatusSingular) << call;
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(call.untouched("dst", i), i >= (f.layout() == 'S' && spacing.phase == 0 ? 2 : 3))
                    << i << call;
        }
    }
}

TEST(Inversion, ChecksItsArgumentsAndForksAboveItsThreshold) {
    for (const Function& f : functions(inversions))
        expectCheckOrder(f, usualCheckOrder, [](Call& call) { prepare(call, 3); });
    for (const Function& f : functions("Invert_ma_.*")) {
        expectThreshold(f, dense, f.matches("Invert_ma_32f") ? 900 : 625, [](Call& call) { prepare(call, 2); });
        expectThreshold(f, strided, 625, [](Call& call) { prepare(call, 2); });
        // Order 1 stays out of the frame even with 2000 objects, well above the thresholds tested
        // for order 2.
        Call numbers(f, {dense, 2000, 4});
        EXPECT_EQ(invert(numbers, identity(1)), oktStatusOk);
        EXPECT_FALSE(numbers.enteredFrame()) << numbers;
    }
}

} // namespace
} // namespace rig
