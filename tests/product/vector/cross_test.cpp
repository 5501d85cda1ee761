/*
 * Checks the cross products bit for bit against a scalar formula. prepareCrosses lays out the
 * operands and works out the expected results before anything runs, and expectResults then runs
 * the call and compares. Since the expectation exists first, the same pair also serves calls whose
 * destination is one of the sources.
 */
#include "model.h"

namespace rig {
namespace {

const std::string crosses = "CrossProduct_v[av]+_.*";

template <class T>
Matrix cross(const Matrix& a, const Matrix& b) {
    const auto minor = [&](int j, int k) { return T(a[j]) * T(b[k]) - T(a[k]) * T(b[j]); };
    // For (1, 2, 3) and (4, 5, 6) the minors are 12 - 15 = -3, 12 - 6 = 6 and 5 - 8 = -3.
    return column({minor(1, 2), minor(2, 0), minor(0, 1)});
}

Batch prepareCrosses(Call& call) {
    const Batch a = call.in("src1", 3, 1, reals), b = call.in("src2", 3, 1, reals);
    call.out("dst", 3, 1);
    Batch products;
    for (int i = 0; i < call.count(); ++i)
        products.push_back(call.function().isFloat() ? cross<float>(a[i], b[i]) : cross<double>(a[i], b[i]));
    return products;
}

void expectResults(Call& call, const Batch& products) {
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    EXPECT_TRUE(sameBits(call.get("dst"), products)) << call;
}

TEST(CrossProduct, GivesTheSameBitsInEveryLayout) {
    for (const Function& function : functions(crosses))
        forEachScenario(function, 1500, [](Call& call) { expectResults(call, prepareCrosses(call)); });
}

TEST(CrossProduct, MayOverwriteEitherSource) {
    // Each source is paired with the forms in which it is an array or the call has one object; a
    // single operand shared by many objects is left to the next test.
    for (const auto& use : {std::pair("vv|vav|vava", "src1"), {"vv|vva|vava", "src2"}})
        for (const Function& function : functions(std::string("CrossProduct_(") + use.first + ")_.*"))
            forEachSpacing(function, [&](Call& call) {
                const Batch products = prepareCrosses(call);
                expectResults(call.alias("dst", use.second), products);
            });
}

TEST(CrossProduct, ReadsASingleSourceOnce) {
    const double a[6] = {1, 2, 3, 1, 0, 0};
    double b[6] = {4, 5, 6};
    // The first result replaces b. The second is still (1, 0, 0) × (4, 5, 6) = (0, -6, 5), which
    // needs the old b.
    ASSERT_EQ(oktmCrossProduct_vav_64f(a, 24, 8, b, 8, b, 24, 8, 2), oktStatusOk);
    EXPECT_EQ(std::vector(b, b + 6), (std::vector<double>{-3, 6, -3, 0, -6, 5}));
}

TEST(CrossProduct, ChecksItsArguments) {
    for (const Function& function : functions(crosses))
        expectCheckOrder(function,
                         function.operands() != "vav" ? usualCheckOrder
                         : function.layout() == 'P'   ? "null stride count offset"
                                                      : "null stride offset count",
                         prepareCrosses);
}

TEST(CrossProduct, ForksAboveItsThreshold) {
    for (const Function& function : functions("CrossProduct_(vav|vva|vava)_.*"))
        expectThreshold(function, dense, function.operands() == "vava" ? 1000 : 1499, prepareCrosses);
}

} // namespace
} // namespace rig
