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
            forEachSpacing(f, [&](Call& call) {
                const Matrix m = call.in("matrix", Batch{floats(4, 4)})[0];
                const Batch src = call.in("src", 1, form.from, floats);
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

    void bind(Call& call) const {
        bindInOrder(call, {outer, middle, inner});
        call.set("viewportWidth", 640).set("viewportHeight", 480).set("minZ", 0.25).set("maxZ", 1).out("dst", 1, 3);
    }
};

TEST(Projection, ReachesTheViewportAndComesBack) {
    const Camera camera;
    for (const std::string form : {"_m4v3_32f", "_m4v3a_32f"}) {
        forEachSpacing(function("Project" + form), [&](Call& call) {
            camera.bind(call);
            const Batch points = call.in("src", 1, 3, floats);
            ASSERT_EQ(call.run(), oktStatusOk) << call;
            expectEach(call, points, [&](const Matrix& v) {
                const Matrix combined = productModel(camera.inner, productModel(camera.middle, camera.outer));
                const Matrix stepwise =
                    timesModel(timesModel(timesModel(v, camera.inner, "(32)(01)"), camera.middle, "(01)(23)"),
                               camera.outer, "(01)(23)");
                const Matrix q =
                    leading(call.function().has("count") ? timesModel(v, combined, "(32)(01)") : stepwise, 3, true);
                return row({320 + 320 * narrow(q[0]), 240 - 240 * narrow(q[1]), 0.25F + 0.75F * narrow(q[2])});
            });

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
            expectEach(call, src, [&](const Matrix& v) {
                const Matrix p = timesModel(v, transposed(m), call.isContiguous() ? "(01)(32)" : "3012");
                return Matrix::of(1, 3, [&](int, int j) {
                    return std::abs(p[3]) > FLT_MIN ? narrow(p[j]) * (1 / narrow(p[3])) : FLT_MAX;
                });
            });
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
