/*
 * Checks the trace functions bit for bit against a model that adds the diagonal in the order of
 * each kernel, then their argument checks and fork threshold. The order depends on the spacing and
 * on n, but not on an object's place in its slice.
 */
#include "support/rig.h"
#include "support/summation.h"

namespace rig {
namespace {

Batch prepare(Call& call, int n) {
    const Batch a = call.in("src", n, n, reals);
    call.out("result", 1, 1).set("order", n);
    return a;
}

template <class T>
T model(const Matrix& a, bool strided) {
    std::vector<T> terms;
    for (int k = 0; k < a.rows; ++k)
        terms.push_back(static_cast<T>(a(k, k)));
    // These orders start near the end of the diagonal: for n = 5, elements 3 and 4 are added
    // first, then 2, 0 and 1.
    if (strided && a.rows >= 3 && a.rows <= 6)
        return groupedSum(std::array{"(12)0", "((23)1)0", "(((34)2)0)1", "((((45)3)0)1)2"}[a.rows - 3], terms);
    return laneSum({}, terms);
}

TEST(Trace, AddsTheDiagonalInEveryLayout) {
    for (const Function& f : functions("Trace_.*")) {
        for (const int n : {1, 2, 3, 4, 5, 6, 9}) {
            // For n = 2 this gives 1801 objects, one above the threshold tested below.
            forEachScenario(f, 3600 / n + 1, [&](Call& call) {
                const Batch a = prepare(call, n);
                ASSERT_EQ(call.run(), oktStatusOk) << call;
                const Batch results = call.get("result");
                // Layout 'P' adds from the front whatever its spacing.
                const bool strided = f.layout() != 'P' && !call.isContiguous();
                for (int i = 0; i < call.count(); ++i)
                    ASSERT_EQ(results[i][0], f.isFloat() ? model<float>(a[i], strided) : model<double>(a[i], strided))
                        << call;
            });
        }
    }
}

TEST(Trace, ChecksItsArgumentsAndForksAboveItsThreshold) {
    for (const Function& f : functions("Trace_.*")) {
        expectCheckOrder(f, usualCheckOrder, [](Call& call) { prepare(call, 3); });
        if (f.has("count"))
            expectThreshold(f, dense, 1800, [](Call& call) { prepare(call, 2); });
    }
}

} // namespace
} // namespace rig
