#include "geom3d/geometry.h"
#include "support/summation.h"

#include <cfloat>
#include <cmath>

namespace rig {
namespace {

/// v·m in float, with 1 for the components that v lacks.
Matrix timesModel(const Matrix& v, const Matrix& m, const char* grouping) {
    return Matrix::of(1, 4, [&](int, int j) {
        std::vector<float> terms;
        for (int k = 0; k < 4; ++k)
            terms.push_back(k < v.size() ? narrow(v[k]) * narrow(m(k, j)) : narrow(m(k, j)));
        return groupedSum(grouping, terms);
    });
}

Matrix productModel(const Matrix& a, const Matrix& b) {
    return Matrix::of(4, 4, [&](int r, int c) {
        return timesModel(row({a(r, 0), a(r, 1), a(r, 2), a(r, 3)}), b, "0123")[c];
    });
}

Matrix leading(const Matrix& p, int n, bool divided) {
    return Matrix::of(1, n, [&](int, int j) { return divided ? narrow(p[j]) / narrow(p[3]) : narrow(p[j]); });
}

/// Terms by position: of the fifteen ways to add all four, (01)(23) alone gives −16777218 and ((03)1)2 alone
/// −16777215; of the three ways to add those at 0, 1, 2 or at 0, 3, 1, ((01)2) and ((03)1) alone give −16777220.
constexpr double probeTerms[] = {-16777218, -5, 5, 1};

/// The components of a probe point, powers of two so that the terms keep their bits.
constexpr double probeComponents[] = {2, 4, 0.5, 8};

/// A matrix whose first three columns, times the probe point, give the probe terms, scaled by 1, −1 and 2^-20; its
/// last column gives w = 25, which divides −16777218 and −16777215 otherwise than its reciprocal multiplies
/// them. The rows that `grouping` does not read hold NaN.
Matrix probeMatrix(const std::string& grouping, int size) {
    return Matrix::of(4, 4, [&](int k, int j) {
        if (grouping.find(static_cast<char>('0' + k)) == std::string::npos)
            return double{NAN};
        const double x = k < size ? probeComponents[k] : 1;
        return (j == 3 ? (k == 3 ? 25 : 0) : std::array{1.0, -1.0, 0x1p-20}[j] * probeTerms[k]) / x;
    });
}

Matrix probePoint(int size) {
    return Matrix::of(1, size, [&](int, int k) { return probeComponents[k]; });
}

void expectEach(const Call& call, const Batch& src, const std::function<Matrix(const Matrix&)>& model) {
    Batch expected;
    for (const Matrix& v : src)
        expected.push_back(model(v));
    EXPECT_TRUE(sameBits(call.get("dst"), expected)) << call;
}

TEST(Transform, EachFormHasItsGrouping) {
    const struct {
        const char* pattern;
        int from, to;
        const char* grouping;
    } forms[] = {
        {"_m4v2", 2, 4, "031"},       {"_m4v3", 3, 4, "0312"},          {"_m4v4", 4, 4, "(01)(23)"},
        {"Coord_m4v2", 2, 2, "031"},  {"Coord_m4v3", 3, 3, "(32)(01)"}, {"Normal_m4v2", 2, 2, "01"},
        {"Normal_m4v3", 3, 3, "012"},
    };
    for (const auto& form : forms) {
        for (const Function& f : functions(std::string("AffineTransform") + form.pattern + "a?_32f")) {
            for (const bool probe : {false, true}) {
                forEachSpacing(f, [&](Call& call) {
                    const Matrix m =
                        call.in("matrix", Batch{probe ? probeMatrix(form.grouping, form.from) : floats(4, 4)})[0];
                    const Batch src =
                        probe ? call.in("src", probePoint(form.from)) : call.in("src", 1, form.from, floats);
                    if (f.matches(".*Coord_m4v3_32f"))
                        call.alias("dst", "src");
                    else
                        call.out("dst", 1, form.to);
                    ASSERT_EQ(call.run(), oktStatusOk) << call;
                    expectEach(call, src, [&](const Matrix& v) {
                        return leading(timesModel(v, m, form.grouping), form.to, form.pattern[0] == 'C');
                    });
                });
            }
        }
    }
}

TEST(Transform, ArraysTakeAnyStrideAndCount) {
    float shift[16], out[7]{};
    oktmTranslation_m4_32f(10, 20, 0, shift);
    const float points[] = {1, 2, 3, 4};
    EXPECT_EQ(oktmAffineTransformCoord_m4v2a_32f(shift, points, 8, out, 8, -1), oktStatusOk);
    EXPECT_EQ(oktmAffineTransformCoord_m4v2a_32f(shift, points + 2, -8, out + 1, 8, 2), oktStatusOk);
    EXPECT_EQ(oktmAffineTransformCoord_m4v2a_32f(shift, points, 0, out + 5, 0, 3), oktStatusOk);
    EXPECT_EQ(std::vector(out, out + 7), (std::vector<float>{0, 13, 24, 11, 22, 11, 22}));
}

struct Camera {
    Matrix outer = evaluate("PerspectiveFovRH_m4", {1.0, 1.5, 1.0, 20.0});
    Matrix middle = evaluate("LookAtRH_m4", {row({3, 2, 4}), row({0, 0, 0}), row({0, 1, 0})});
    Matrix inner = evaluate("RotationYawPitchRoll_m4", {0.3, 0.2, 0.1});
    float width = 640, height = 480, minZ = 0.25F, maxZ = 1;

    void bind(Call& call) const {
        bindInOrder(call, {outer, middle, inner});
        call.set("viewportWidth", width).set("viewportHeight", height).set("minZ", minZ).set("maxZ", maxZ);
        call.out("dst", 1, 3);
    }

    /// Where Project takes v: the single form matrix after matrix, the array form through inner·(middle·outer).
    Matrix projected(const Matrix& v, bool array) const {
        const Matrix p =
            array ? timesModel(v, productModel(inner, productModel(middle, outer)), "(32)(01)")
                  : timesModel(timesModel(timesModel(v, inner, "(32)(01)"), middle, "(01)(23)"), outer, "(01)(23)");
        const Matrix q = leading(p, 3, true);
        const float halfWidth = 0.5F * width, halfHeight = 0.5F * height;
        return row({halfWidth + halfWidth * narrow(q[0]), halfHeight + (0 - halfHeight) * narrow(q[1]),
                    minZ + (maxZ - minZ) * narrow(q[2])});
    }

    /// v in the coordinates that the viewport spans from −1 to 1, and from 0 to 1 in depth.
    Matrix normalised(const Matrix& v) const {
        const float x = narrow(v[0]), y = narrow(v[1]), z = narrow(v[2]);
        return row({(2 * x) / width - 1, 1 + (-2 * y) / height, (z - minZ) / (maxZ - minZ)});
    }
};

TEST(Projection, ReachesTheViewportAndComesBack) {
    const Camera camera;
    for (const std::string form : {"_m4v3_32f", "_m4v3a_32f"}) {
        forEachSpacing(function("Project" + form), [&](Call& call) {
            camera.bind(call);
            const Batch points = call.in("src", 1, 3, floats);
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            expectEach(call, points,
                       [&](const Matrix& v) { return camera.projected(v, call.function().has("count")); });

            Call back(function("Unproject" + form), {farObjects, call.count()});
            camera.bind(back);
            back.in("src", call.get("dst"));
            ASSERT_EQ(back.run(), oktStatusOk) << back;
            for (int i = 0; i < call.count(); ++i)
                EXPECT_TRUE(near(back.get("dst")[i], points[i], 2e-5)) << back;
        });
    }
}

TEST(Projection, ASingularChainIsReported) {
    const Camera flat{.middle = Matrix(4, 4)};
    Call one(function("Unproject_m4v3_32f")), many(function("Unproject_m4v3a_32f"), {dense, 2});
    for (Call* call : {&one, &many}) {
        flat.bind(*call);
        call->in("src", row({160, 60, 1}));
        EXPECT_EQ(call->run(), oktStatusSingular) << *call;
    }
    EXPECT_TRUE(sameBits(one.get("dst")[0], row({-0.5, 0.75, 1})));
    EXPECT_TRUE(many.untouched("dst"));
    EXPECT_EQ(many.run({{"count", 0}}), oktStatusSingular);
}

TEST(Projection, EachFormAssociatesTheMatricesInItsOwnWay) {
    // In each case one step meets the probe terms, and the others pass their values on exactly. The columns of
    // `columns` hold the probe terms, then (−16777218, −1, 1, −2), which give −16777222 in order alone and
    // −16777220 as (01)(23), then w = 1.
    const Matrix ones(4, 4, 1), lastOnes{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 1, 1, 1}};
    const Matrix columns = Matrix::of(4, 4, [](int k, int j) {
        return j == 3 ? (k == 3 ? 1.0 : 0.0) : j == 2 ? std::array{-16777218.0, -1.0, 1.0, -2.0}[k] : probeTerms[k];
    });
    const Matrix origin = row({0, 0, 0}), point = probePoint(3);
    const struct {
        Camera camera;
        const Matrix& point;
    } cases[] = {
        {{.outer = identity(4), .middle = identity(4), .inner = probeMatrix("0123", 3)}, point},
        {{.outer = identity(4), .middle = probeMatrix("0123", 3), .inner = identity(4)}, point},
        // The single form adds the terms of each column of outer as (01)(23), the array form in order.
        {{.outer = columns, .middle = ones, .inner = identity(4)}, origin},
        {{.outer = columns, .middle = identity(4), .inner = lastOnes}, origin},
        // inner·(middle·outer) takes the last row of inner, the probe terms, to −16777218 in column 2; grouped as
        // (inner·middle)·outer it would be −16777220, and with (01)(23) in each element −16777216.
        {{.outer = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 1}},
          .middle = {{1, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 1}},
          .inner =
              {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {probeTerms[0], probeTerms[1], probeTerms[2], probeTerms[3]}}},
         origin},
    };
    for (const auto& [camera, v] : cases) {
        for (const bool array : {false, true}) {
            Call call(function(array ? "Project_m4v3a_32f" : "Project_m4v3_32f"), {dense, 3});
            Camera viewport = camera;
            viewport.width = viewport.height = 2, viewport.minZ = 0, viewport.maxZ = 1;
            viewport.bind(call);
            call.in("src", v);
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            EXPECT_TRUE(sameBits(call.get("dst"), Batch(call.count(), viewport.projected(v, array)))) << call;
        }
    }
    const Camera apart{.outer = columns, .middle = ones, .inner = identity(4)};
    EXPECT_FALSE(sameBits(apart.projected(origin, false), apart.projected(origin, true)));
}

TEST(Projection, UnprojectionInvertsTheChainOfInnerAndMiddleThenOuter) {
    // (inner·middle)·outer is [[1 1 0 0] [1 2 0 0] [1 1 1 0] [s t 3 1]], with s = ((a + b) + 3) + 1 = −16777215 from
    // the last row (a, b, 3, 1) of inner and t = s + b. Its inverse, exact in double and in float, has the last row
    // (3 − 2s + t, s − t, −3, 1), to which the centre of the viewport goes: (16777215, 3, −3). Grouped as
    // inner·(middle·outer) it would be (16777213, 5, −3), and with s added as (01)(23), (16777215, 4, −3).
    const float a = -16777218, b = -3, s = ((a + b) + 3) + 1, t = s + b;
    const Matrix inverse{{2, -1, 0, 0}, {-1, 1, 0, 0}, {-1, 0, 1, 0}, {narrow(3 - 2.0 * s + t), s - t, -3, 1}};
    const Camera chain{.outer = {{1, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
                       .middle = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}},
                       .inner = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {a, b, 3, 1}},
                       .width = 2,
                       .height = 2,
                       .minZ = 0,
                       .maxZ = 1};
    Call centre(function("Unproject_m4v3_32f"));
    chain.bind(centre);
    centre.in("src", row({1, 1, 0}));
    ASSERT_EQ(centre.run(), oktStatusOk);
    EXPECT_TRUE(sameBits(centre.get("dst")[0], row({16777215, 3, -3})));
    for (const std::string form : {"_m4v3_32f", "_m4v3a_32f"}) {
        forEachSpacing(function("Unproject" + form), [&](Call& call) {
            chain.bind(call);
            const Batch points = call.in("src", 1, 3, floats);
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            expectEach(call, points, [&](const Matrix& v) {
                return leading(timesModel(chain.normalised(v), inverse, "(32)(01)"), 3, true);
            });
        });
    }

    // A singular chain leaves the normalised point, here one that (2x)/W − 1 and x·(2/W) − 1 round apart, and so on.
    const Camera flat{.middle = Matrix(4, 4), .width = 3, .height = 7, .minZ = 0.1F, .maxZ = 0.7F};
    Call call(function("Unproject_m4v3_32f"));
    flat.bind(call);
    const Matrix point = call.in("src", row({0.43, 0.9, 0.27}))[0];
    ASSERT_EQ(call.run(), oktStatusSingular);
    EXPECT_TRUE(sameBits(call.get("dst")[0], flat.normalised(point)));
}

/// The kernel that the call takes transforms v, and gives the largest float where w vanishes.
Matrix homogeneousModel(const Call& call, const Matrix& m, const Matrix& v) {
    const Matrix p = timesModel(v, transposed(m), call.isContiguous() ? "(01)(32)" : "3012");
    return Matrix::of(
        1, 3, [&](int, int j) { return std::abs(p[3]) > FLT_MIN ? narrow(p[j]) * (1 / narrow(p[3])) : FLT_MAX; });
}

TEST(HomogeneousTransform, EachKernelHasItsGrouping) {
    forEachScenario(function("AffineTransform3DH_mva_32f"), 131, [&](Call& call) {
        const Matrix m = call.in("src1", transposed(probeMatrix("0123", 3)))[0];
        const Batch src = call.in("src2", probePoint(3));
        ASSERT_EQ(call.out("dst", 1, 3).run(), oktStatusOk) << call;
        expectEach(call, src, [&](const Matrix& v) { return homogeneousModel(call, m, v); });
    });
}

TEST(HomogeneousTransform, TakesColumnsAndGoesOnPastAVanishingW) {
    // w is z, so the vectors choose it.
    for (const double firstW : {-2.0, 0.0, double{FLT_MIN}, double{NAN}}) {
        forEachScenario(function("AffineTransform3DH_mva_32f"), 131, [&](Call& call) {
            Matrix m = floats(4, 4);
            if (firstW != -2)
                m(3, 0) = m(3, 1) = m(3, 3) = 0, m(3, 2) = 1;
            Batch src = call.in("src2", 1, 3, floats);
            src[0][2] = firstW;
            call.in("src1", m);
            call.in("src2", src);
            ASSERT_EQ(call.out("dst", 1, 3).run(), firstW == -2 ? oktStatusOk : oktStatusZeroDivisor) << call;
            expectEach(call, src, [&](const Matrix& v) { return homogeneousModel(call, m, v); });
        });
    }
}

TEST(HomogeneousTransform, ChecksItsArgumentsAndForksAboveItsThreshold) {
    const auto prepare = [](Call& call) {
        call.in("src1", identity(4));
        call.in("src2", 1, 3, floats);
        call.out("dst", 1, 3);
    };
    expectCheckOrder(function("AffineTransform3DH_mva_32f"), usualCheckOrder, prepare);
    expectThreshold(function("AffineTransform3DH_mva_32f"), dense, 130, prepare);
}

} // namespace
} // namespace rig
