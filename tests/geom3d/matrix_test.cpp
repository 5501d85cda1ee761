#include "geom3d/geometry.h"

#include <cmath>

namespace rig {
namespace {

constexpr double tolerance = 2e-6;

/// Where a matrix takes a point.
Matrix image(const Matrix& m, double x, double y, double z) {
    const Matrix p = row({x, y, z, 1}) * m;
    return row({p[0] / p[3], p[1] / p[3], p[2] / p[3]});
}

TEST(Builders, ScaleMoveAndTurn) {
    const double angle = 0.75, s = std::sin(angle), c = std::cos(angle);
    const auto turn = [](const char* axis, double by) {
        return evaluate(std::string("Rotation") + axis + "_m4", {by});
    };
    EXPECT_TRUE(sameBits(evaluate("Identity_m4", {}), identity(4)));
    EXPECT_TRUE(sameBits(evaluate("Scaling_m4", {2.0, 3.0, 4.0}), diagonal({2, 3, 4, 1})));
    EXPECT_TRUE(sameBits(evaluate("Translation_m4", {2.0, 3.0, 4.0}),
                         Matrix{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {2, 3, 4, 1}}));
    EXPECT_TRUE(near(turn("X", angle), {{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}}, tolerance));
    EXPECT_TRUE(near(turn("Y", angle), {{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}, tolerance));
    EXPECT_TRUE(near(turn("Z", angle), {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, tolerance));
    for (const char* axis : {"X", "Y", "Z"})
        EXPECT_TRUE(sameBits(turn(axis, 0), identity(4))) << "no −0 about " << axis;

    const Matrix frame = evaluate("RotationYawPitchRoll_m4", {0.5, -1.25, 2.0});
    EXPECT_TRUE(near(frame, turn("Z", 2) * turn("X", -1.25) * turn("Y", 0.5), tolerance));
    // About the image of the x axis: undo the frame, turn about x, redo the frame.
    EXPECT_TRUE(near(evaluate("RotationAxis_v3m4", {3 * image(frame, 1, 0, 0), angle}),
                     transposed(frame) * turn("X", angle) * frame, tolerance));
}

TEST(Builders, ViewsAndProjectionsInBothHands) {
    for (const std::string hand : {"LH_m4", "RH_m4"}) {
        SCOPED_TRACE(hand);
        const double ahead = hand[0] == 'L' ? 1 : -1;
        const Matrix view = evaluate("LookAt" + hand, {row({1, 2, 3}), row({4, 2, 7}), row({3, 5, 4})});
        EXPECT_TRUE(near(image(view, 1, 2, 3), row({0, 0, 0}), tolerance));
        EXPECT_TRUE(near(image(view, 4, 2, 7), row({0, 0, 5 * ahead}), tolerance));
        EXPECT_TRUE(near(image(view, 1, 3, 3), row({0, 1, 0}), tolerance));
        EXPECT_TRUE(near(image(view, 5, 2, 0), row({5 * ahead, 0, 0}), tolerance));

        // The view volume from (left, bottom) to (right, top), and from 2 to 10 ahead.
        const auto expectVolume = [&](const std::string& name, std::vector<Input> inputs, std::array<double, 4> sides) {
            inputs.insert(inputs.end(), {2.0, 10.0});
            const Matrix m = evaluate(name + hand, inputs);
            const double spread = name[0] == 'P' ? 5 : 1;
            EXPECT_TRUE(near(image(m, sides[0], sides[2], 2 * ahead), row({-1, -1, 0}), tolerance)) << name;
            EXPECT_TRUE(near(image(m, spread * sides[1], spread * sides[3], 10 * ahead), row({1, 1, 1}), tolerance))
                << name;
            EXPECT_EQ((row({1, 1, 10 * ahead, 1}) * m)[3], name[0] == 'P' ? 10 : 1) << name;
        };
        expectVolume("Ortho", {6.0, 4.0}, {-3, 3, -2, 2});
        expectVolume("Perspective", {6.0, 4.0}, {-3, 3, -2, 2});
        expectVolume("PerspectiveFov", {2 * std::atan(0.5), 3.0}, {-3, 3, -1, 1});
        expectVolume("OrthoOffCenter", {-1.0, 4.0, 2.0, 5.0}, {-1, 4, 2, 5});
        expectVolume("PerspectiveOffCenter", {-1.0, 4.0, 2.0, 5.0}, {-1, 4, 2, 5});
    }
}

TEST(Builders, KeepTheSignsOfTheirZeros) {
    EXPECT_TRUE(std::signbit(evaluate("PerspectiveLH_m4", {1.0, 1.0, 0.0, 1.0})(3, 2)));
    EXPECT_FALSE(std::signbit(evaluate("PerspectiveFovLH_m4", {1.0, 1.0, 0.0, 1.0})(3, 2)));
    EXPECT_TRUE(std::signbit(evaluate("PerspectiveOffCenterLH_m4", {-1.0, 1.0, -1.0, 1.0, 1.0, 2.0})(2, 0)));
    EXPECT_FALSE(std::signbit(evaluate("PerspectiveOffCenterRH_m4", {-1.0, 1.0, -1.0, 1.0, 1.0, 2.0})(2, 0)));
}

TEST(Matrix4, IdentityTestLooksAtEveryElement) {
    const auto isIdentity = [](const Matrix& m) { return evaluate("IsIdentity_m4", {m}, 1, 1)[0]; };
    EXPECT_EQ(isIdentity(Matrix::of(4, 4, [](int r, int c) { return r == c ? 1 : -0.0; })), 1);
    for (int k = 0; k < 16; ++k) {
        Matrix m = identity(4);
        m[k] = k % 2 == 0 ? 2 : NAN;
        EXPECT_EQ(isIdentity(m), 0) << k;
    }
}

TEST(Matrix4, TransposesInPlace) {
    const Matrix a = floats(4, 4), b = floats(4, 4);
    const Matrix product = Matrix::of(4, 4, [&](int r, int c) {
        const auto term = [&](int k) { return narrow(a(r, k)) * narrow(b(k, c)); };
        return term(0) + term(1) + term(2) + term(3);
    });
    Call one(function("Transpose_m4_32f")), two(function("MulTranspose_m4_32f"));
    bindInOrder(one, {a});
    bindInOrder(two, {a, b});
    ASSERT_EQ(one.alias("dst", "src").run(), oktStatusOk);
    ASSERT_EQ(two.alias("dst", "src2").run(), oktStatusOk);
    EXPECT_TRUE(sameBits(one.get("dst")[0], transposed(a)));
    EXPECT_TRUE(sameBits(two.get("dst")[0], transposed(product)));
}

TEST(Matrix4, DeterminantAndInverse) {
    const Matrix a{{2, 1, -3, 1}, {5, 3, 1, -2}, {-1, 7, 4, 2}, {1, -2, 6, 5}};
    constexpr double determinant = -1250;
    EXPECT_EQ(evaluate("Det_m4", {a}, 1, 1)[0], determinant);

    // The small and the large scales would leave the range of the refined reciprocal.
    for (const double scale : {1.0, 0x1p-29, 1e-5, 1e6}) {
        Call call(function("Invert_m4_32f"));
        const Matrix src = call.in("src", scale * a)[0];
        ASSERT_EQ(call.out("det", 1, 1).out("dst", 4, 4).run(), oktStatusOk) << scale;
        const Matrix inverse = call.get("dst")[0];
        EXPECT_TRUE(near(src * inverse, identity(4), tolerance)) << scale;
        EXPECT_NEAR(call.get("det")[0][0] / std::pow(scale, 4) / determinant, 1, tolerance);
        ASSERT_EQ(call.alias("dst", "src").run({{"det", 0}}), oktStatusOk);
        EXPECT_TRUE(sameBits(call.get("dst")[0], inverse)) << "in place, without det";
    }
}

TEST(Matrix4, InverseRefusesVanishingAndOverflowingDeterminants) {
    for (const double scale : {0.0, 0x1p-30, 1e10}) {
        Call call(function("Invert_m4_32f"));
        call.in("src", scale * identity(4));
        EXPECT_EQ(call.out("det", 1, 1).out("dst", 4, 4).run(), oktStatusSingular) << scale;
        EXPECT_TRUE(call.untouched("dst"));
        EXPECT_EQ(call.get("det")[0][0], 0);
        EXPECT_EQ(call.run({{"det", 0}}), oktStatusSingular);
    }
    float nans[16];
    std::fill_n(nans, 16, NAN);
    EXPECT_EQ(oktmInvert_m4_32f(nans, nullptr, nans), oktStatusOk);
}

} // namespace
} // namespace rig
