/*
 * Runs the determinant functions and holds each result against two references: elimination in
 * double, within a tolerance, and a model in the element type that must give an equal value. The
 * model expands orders 3 to 6 by minors, summed in fixed groupings, and eliminates at other
 * orders. Both take the matrices that prepare returns, which also sets the scratch, the result and
 * the order of the call. Further tests cover singular and extreme matrices, argument checks and
 * the fork threshold.
 */
#include "solve/elimination.h"
#include "support/summation.h"

namespace rig {
namespace {

// The batch must not be empty, and its matrices must share one order, since the scratch and the
// order are taken from the first.
Batch prepare(Call& call, const Batch& sources) {
    const int n = sources[0].rows;
    const Batch a = call.in("src", sources);
    call.scratch(eliminationScratch(call.function(), n)).out("result", 1, 1).set("order", n);
    return a;
}

/// The minor of the first rows and the given columns, by unshared recursion along its last row.
template <class T>
T expansion(const Matrix& a, const std::vector<int>& columns, bool strided) {
    const int n = a.rows, k = static_cast<int>(columns.size());
    if (k == 1)
        return static_cast<T>(a(0, columns[0]));
    std::vector<T> terms;
    for (int t = 0; t < k; ++t) {
        std::vector<int> others = columns;
        others.erase(others.begin() + t);
        const T product = static_cast<T>(a(k - 1, columns[t])) * expansion<T>(a, others, strided);
        // The cofactor sign for the last row: with k = 3 the terms get +, -, +, and with k = 2
        // they get -, +.
        terms.push_back((k - 1 + t) % 2 == 0 ? product : -product);
    }
    const std::string ascending = std::string("012345").substr(0, k);
    // Only orders 3 to 6 have an entry here, which model ensures before it calls.
    if (k == n)
        return groupedSum(std::array{"210", "0123", "03124", "041235"}[n - 3], terms);
    if (n == 4 && k == 3 && strided && columns[0] == 0)
        return groupedSum("210", terms);
    // Above order 4, a minor that includes the last column adds that column's term first: for n =
    // 5, columns 0, 2, 4 give "201", but columns 0, 1, 2 give "012".
    return groupedSum(n > 4 && columns.back() == n - 1 ? ascending.back() + ascending.substr(0, k - 1) : ascending,
                      terms);
}

template <class T>
T model(const Matrix& a, bool strided) {
    std::vector<int> columns(a.rows);
    std::iota(columns.begin(), columns.end(), 0);
    return a.rows >= 3 && a.rows <= 6 ? expansion<T>(a, columns, strided) : Eliminated<T>(a, 0).determinant();
}

TEST(Determinant, AgreesWithEliminationAndKeepsItsRounding) {
    for (const Function& f : functions("Det_ma?_.*")) {
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 11}) {
            const auto test = [&](Call& call) {
                const Batch a = prepare(call, call.in("src", n, n, regular));
                ASSERT_EQ(call.run(), oktStatusOk) << call;
                const Batch results = call.get("result");
                const bool strided = f.layout() != 'P' && !call.isContiguous();
                for (int i = 0; i < call.count(); ++i) {
                    const double actual = results[i][0], exact = Eliminated<double>(a[i], 0).determinant();
                    ASSERT_NEAR(actual / exact, 1, 30 * f.epsilon()) << "object " << i << ": " << call;
                    // At order 6 the unshared recursion reaches 720 single elements per matrix, so
                    // only the first 20 objects go through the model.
                    if (i < 20) {
                        ASSERT_EQ(actual, f.isFloat() ? model<float>(a[i], strided) : model<double>(a[i], strided))
                            << "object " << i << ": " << call;
                    }
                }
            };
            forEachSpacing(f, test);
            // One order on each side of the model's choice: 4 is expanded and 7 is eliminated.
            if (n == 4 || n == 7)
                forEachTeam(f, 14400 / n + 1, test);
        }
    }
}

TEST(Determinant, OfSingularAndUnusualMatrices) {
    for (const Function& f : functions("Det_ma?_.*")) {
        const double tiny = smallestNormal(f), huge = f.isFloat() ? 1e20 : 1e200;
        // The value in single is for functions without a count, inArray for those with one. The
        // two huge pivots overflow when multiplied (1e40 as float, 1e400 as double), yet a zero is
        // expected.
        const struct {
            Matrix a;
            double single, inArray;
        } cases[] = {
            {diagonal({4 * tiny}), 4 * tiny, 4 * tiny},
            {diagonal({-2 * tiny}), 0, 0},
            {diagonal({16 * tiny, 1}), 16 * tiny, 16 * tiny},
            {diagonal({15 * tiny, 1}), 0, 0},
            {diagonal({1, 16 * tiny}), 0, 0},
            {diagonal({notANumber, 1}), 0, 0},
            {diagonal({notANumber, 1, 1}), notANumber, notANumber},
            {diagonal({tiny, 1, 1}), tiny, tiny},
            {Matrix{{0, 1}, {0, -3}}, 0, -0.0},
            {Matrix{{0, 1}, {0, infinity}}, 0, notANumber},
            {diagonal({huge, huge, 0, 1, 1, 1, 1}), 0, 0},
            {diagonal({huge, -huge, 0, 1, 1, 1, 1}), 0, -0.0},
        };
        for (const auto& [a, single, inArray] : cases) {
            Call call(f);
            prepare(call, {a});
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            EXPECT_TRUE(sameValues(call.get("result")[0], column({f.has("count") ? inArray : single}))) << a << call;
        }
    }
}

TEST(Determinant, ChecksItsArgumentsAndForksAboveItsThreshold) {
    for (const Function& f : functions("Det_ma?_.*")) {
        const auto identities = [](Call& call) { prepare(call, Batch(call.count(), identity(3))); };
        expectCheckOrder(f, usualCheckOrder, identities);
        if (f.has("count"))
            expectThreshold(f, dense, 4800, identities);
    }
}

} // namespace
} // namespace rig
