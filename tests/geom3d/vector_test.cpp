/*
 * Checks vector functions of two to four float components, by bits wherever the rounding is meant
 * to be fixed. The scalar models restate formulas with their order of operations and their
 * precision, and the tests give the same operands to model and function. Random operands cover
 * ordinary values, chosen ones ties, NaN, zero length and cancellation. A kernel that adds in
 * another order needs the same change in its model.
 */
#include "geom3d/geometry.h"
#include "support/summation.h"

#include <cmath>

namespace rig {
namespace {

// Rounds each product to float before adding. Four components are added as two pairs, and the
// grouping shows: products 2^24, 0, 1, 1 give 16777218 that way, but 16777216 from left to right.
float dotModel(const Matrix& a, const Matrix& b) {
    std::vector<float> products;
    for (int k = 0; k < a.size(); ++k)
        products.push_back(narrow(a[k]) * narrow(b[k]));
    return groupedSum(a.size() == 2 ? "01" : a.size() == 3 ? "012" : "(01)(23)", products);
}

// The powers of s are float products, widened only afterwards; the weights are summed in double
// and narrowed once, so making s a double could change the last bits. The weight 2s^3 - 3s^2
// multiplies p1 - p2: s = 0 gives p1, and s = 1 gives (p1 - p2) * -1 + p1.
float hermiteModel(float p1, float t1, float p2, float t2, float s) {
    const double s2 = s * s, s3 = s * (s * s);
    return (p1 - p2) * narrow((s3 - 3 * s2) + s3) + ((p1 + narrow(((s - s2) - s2) + s3) * t1) + narrow(s3 - s2) * t2);
}

TEST(Vector3d, FollowsItsFormulasToTheBitAlsoInPlace) {
    constexpr float u = 0.37F, v = 0.81F;
    using P = const float*; // one component of each source
    // The counts say how many vectors and then scalars to bind. A component function gets four
    // values regardless, and reads just those of its own sources.
    const struct {
        const char* operation;
        int sources, scalars;
        float (*component)(P);
    } formulas[] = {
        {"Add", 2, 0, [](P p) { return p[0] + p[1]; }},
        {"Sub", 2, 0, [](P p) { return p[0] - p[1]; }},
        {"MulC", 1, 1, [](P p) { return u * p[0]; }},
        {"Max", 2, 0, [](P p) { return std::max(p[0], p[1]); }},
        {"Min", 2, 0, [](P p) { return std::min(p[0], p[1]); }},
        {"InterpolationLinear", 2, 1, [](P p) { return p[0] + u * (p[1] - p[0]); }},
        {"BaryCentric", 3, 2, [](P p) { return (p[0] + u * (p[1] - p[0])) + v * (p[2] - p[0]); }},
        {"Hermite", 4, 1, [](P p) { return hermiteModel(p[0], p[1], p[2], p[3], u); }},
        {"InterpolationCatmullRom", 4, 1,
         [](P p) { return hermiteModel(p[1], (p[2] - p[0]) / 2, p[2], (p[3] - p[1]) / 2, u); }},
    };
    for (const auto& formula : formulas) {
        for (int trial = 0; trial < 30; ++trial) {
            // Sizes repeat every 3 trials, aliasing every 2, and the layout changes at 15, so each
            // layout meets all six pairs. Trial 17 is size 4, misaligned and in place.
            const int n = 2 + trial % 3;
            const Matrix sources = floats(4, n);
            std::vector<Input> inputs;
            for (int s = 0; s < formula.sources; ++s)
                inputs.emplace_back(Matrix::of(1, n, [&](int, int j) { return sources(s, j); }));
            for (int s = 0; s < formula.scalars; ++s)
                inputs.emplace_back(s == 0 ? u : v);
            const Matrix expected = Matrix::of(1, n, [&](int, int j) {
                const float p[] = {narrow(sources(0, j)), narrow(sources(1, j)), narrow(sources(2, j)),
                                   narrow(sources(3, j))};
                return formula.component(p);
            });

            Call call(function(formula.operation + ("_v" + std::to_string(n)) + "_32f"),
                      {trial < 15 ? dense : misaligned});
            bindInOrder(call, inputs);
            if (trial % 2 == 0)
                call.out("dst", 1, n);
            else
                call.alias("dst", call.function().parameters[0].name);
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            ASSERT_TRUE(sameBits(call.get("dst")[0], expected)) << call;
        }
    }
}

TEST(Vector3d, HermiteIsTheTextbookCubic) {
    const Matrix p1 = floats(1, 3), t1 = floats(1, 3), p2 = floats(1, 3), t2 = floats(1, 3);
    const double s = 0.3, s2 = s * s, s3 = s * s2;
    // The bit comparison only shows that function and model agree, so this one uses the plain
    // polynomial. At s = 0.3 the weights are 0.784, 0.147, 0.216 and -0.063.
    EXPECT_TRUE(near(evaluate("Hermite_v3", {p1, t1, p2, t2, s}, 1, 3),
                     (2 * s3 - 3 * s2 + 1) * p1 + (s3 - 2 * s2 + s) * t1 + (3 * s2 - 2 * s3) * p2 + (s3 - s2) * t2,
                     1e-6));
}

TEST(Vector3d, DotProductsAndLengths) {
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 2 + trial % 3;
        const std::string size = "_v" + std::to_string(n);
        const Matrix a = floats(1, n), b = floats(1, n);
        const float length = std::sqrt(dotModel(a, a));
        ASSERT_EQ(evaluate("DotProduct" + size, {a, b}, 1, 1)[0], dotModel(a, b));
        ASSERT_EQ(evaluate("LenSqr" + size, {a}, 1, 1)[0], dotModel(a, a));
        ASSERT_EQ(evaluate("Len" + size, {a}, 1, 1)[0], length);
        // Each component is divided by the rounded length; multiplying by a reciprocal would round
        // twice and could differ.
        ASSERT_TRUE(sameBits(evaluate("Normalize" + size, {a}, 1, n),
                             Matrix::of(1, n, [&](int, int j) { return narrow(a[j]) / length; })));
    }
    EXPECT_TRUE(sameValues(evaluate("Normalize_v3", {Matrix(1, 3)}, 1, 3), Matrix(1, 3, NAN)));
}

TEST(Vector3d, MaxAndMinGiveTheSecondOperandOnTiesAndNaN) {
    // A comparison with NaN is false, so a choice like a > b ? a : b falls to b: NaN against 1
    // gives 1, and 1 against NaN gives NaN. std::max would keep its first operand here.
    const Matrix a = row({0.0, -0.0, NAN, 1}), b = row({-0.0, 0.0, 1, NAN});
    EXPECT_TRUE(sameValues(evaluate("Max_v4", {a, b}, 1, 4), b));
    EXPECT_TRUE(sameValues(evaluate("Min_v4", {a, b}, 1, 4), b));
}

TEST(Vector3d, CrossProducts) {
    EXPECT_EQ(evaluate("CrossProduct_v2", {row({1, 2}), row({3, 5})}, 1, 1)[0], -1);
    EXPECT_TRUE(sameBits(evaluate("CrossProduct_v3", {row({1, 2, 3}), row({4, 5, 7})}, 1, 3), row({-1, 5, -3})));
    EXPECT_TRUE(sameBits(evaluate("CrossProduct_v4", {row({1, 0, 0, 0}), row({0, 0, 1, 0}), row({0, 0, 0, 1})}, 1, 4),
                         row({0, -1, 0, 0})));
    const Matrix sources[] = {integers(1, 4), integers(1, 4), integers(1, 4)};
    // A column, so that a source row times it is a single number. The norm check rules out the
    // zero vector, which is orthogonal to anything.
    const Matrix normal = evaluate("CrossProduct_v4", {sources[0], sources[1], sources[2]}, 4, 1);
    EXPECT_GT(norm(normal), 0);
    for (const Matrix& source : sources)
        EXPECT_EQ((source * normal)[0], 0);
}

using Floats = std::vector<float>;

Floats crossModel(const std::vector<Floats>& v) {
    const Floats &a = v[0], &b = v[1];
    if (v.size() == 2 && a.size() == 2)
        return {a[0] * b[1] - a[1] * b[0]};
    if (v.size() == 2)
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const Floats& c = v[2];
    // The 2 x 2 minor of b and c in columns k and l. The components expand along a with
    // alternating signs, and the negative ones are written 0 - x because -x would turn +0 into -0.
    const auto m = [&](int k, int l) { return b[k] * c[l] - b[l] * c[k]; };
    return {
        (a[1] * m(2, 3) - a[2] * m(1, 3)) + a[3] * m(1, 2), 0 - ((a[0] * m(2, 3) - a[2] * m(0, 3)) + a[3] * m(0, 2)),
        (a[0] * m(1, 3) - a[1] * m(0, 3)) + a[3] * m(0, 1), 0 - ((a[0] * m(1, 2) - a[1] * m(0, 2)) + a[2] * m(0, 1))};
}

TEST(Vector3d, CrossProductsRoundAndCancelAsWritten) {
    // fl(e·e) = g: a product that meets g cancels to +0, where a fused or wider evaluation leaves 2^-24.
    constexpr double e = 1 + 0x1p-12, g = 1 + 0x1p-11;
    std::vector<std::vector<Floats>> cases{{{e, 1}, {g, e}}, {{1, e, 1}, {e, g, e}}};
    // With b = e_i + e_j and c = e_j + e_k, the minors of the columns i < j < k are 1, and the component of the fourth
    // column adds (−2^24 − 1) + 1 = −16777215; either other order gives −16777216.
    for (int fourth = 0; fourth < 4; ++fourth) {
        std::vector<int> column;
        for (int k = 0; k < 4; ++k)
            if (k != fourth)
                column.push_back(k);
        // The 3 stays in the fourth column, where b and c are 0. The fourth component does not
        // read it, and the other three come to 3 or -3.
        Floats a(4, 3), b(4), c(4);
        a[column[0]] = -0x1p24F, a[column[1]] = a[column[2]] = 1;
        b[column[0]] = b[column[1]] = c[column[1]] = c[column[2]] = 1;
        cases.push_back({a, b, c});
    }
    // Every sum is +0, and so is every negation of one.
    cases.push_back({{0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}});
    for (int trial = 0; trial < 30; ++trial) {
        const int n = 2 + trial % 3;
        std::vector<Floats> sources(n == 4 ? 3 : 2);
        for (Floats& source : sources)
            for (const double x : floats(1, n).values)
                source.push_back(narrow(x));
        cases.push_back(sources);
    }

    for (const std::vector<Floats>& sources : cases) {
        const int n = static_cast<int>(sources[0].size());
        std::vector<Input> inputs;
        for (const Floats& source : sources)
            inputs.emplace_back(Matrix::of(1, n, [&](int, int k) { return source[k]; }));
        const Floats expected = crossModel(sources);
        // The model sets the length of the result: one number for size 2, otherwise n.
        const int size = static_cast<int>(expected.size());
        EXPECT_TRUE(sameBits(evaluate("CrossProduct_v" + std::to_string(n), inputs, 1, size),
                             Matrix::of(1, size, [&](int, int k) { return expected[k]; })))
            << inputs.size() << " sources of " << n;
    }
}

} // namespace
} // namespace rig
