/*
 * Checks the 4×4 builders, transposes, determinants and inverses in two ways: by their geometry
 * within a tolerance, and against float models that repeat the order of operations. The models
 * take sine and cosine from the library through turnOf(), so they test the formulas apart from the
 * accuracy of the angle functions. Several matrices hold integers just past 2^24, where
 * neighbouring floats are 2 apart and a different order of additions gives a different result. The
 * parentheses in the models are therefore part of what is tested, and regrouping them changes the
 * expected values.
 */
#include "geom3d/geometry.h"

#include <immintrin.h>

#include <cmath>
#include <sstream>

namespace rig {
namespace {

constexpr double tolerance = 2e-6;

/// Where a matrix takes a point.
Matrix image(const Matrix& m, double x, double y, double z) {
    // Points are row vectors, so a matrix applies from the right and in a * b it is a that acts
    // first. Translations accordingly sit in the last row.
    const Matrix p = row({x, y, z, 1}) * m;
    // The division by the last component matters for perspective matrices, where it grows with the
    // distance; for views it is 1.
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
    // The arguments are yaw, pitch and roll, but roll acts first: about z by 2, then about x by
    // −1.25, then about y by 0.5.
    EXPECT_TRUE(near(frame, turn("Z", 2) * turn("X", -1.25) * turn("Y", 0.5), tolerance));
    // About the image of the x axis: undo the frame, turn about x, redo the frame.
    EXPECT_TRUE(near(evaluate("RotationAxis_v3m4", {3 * image(frame, 1, 0, 0), angle}),
                     transposed(frame) * turn("X", angle) * frame, tolerance));
}

TEST(Builders, ViewsAndProjectionsInBothHands) {
    for (const std::string hand : {"LH_m4", "RH_m4"}) {
        SCOPED_TRACE(hand);
        const double ahead = hand[0] == 'L' ? 1 : -1;
        // The eye looks along (3, 0, 4), which has length 5. The up vector (3, 5, 4) is neither of
        // unit length nor at right angles to that, but its part across the view direction is (0,
        // 5, 0), so the y axis of the view is still (0, 1, 0).
        const Matrix view = evaluate("LookAt" + hand, {row({1, 2, 3}), row({4, 2, 7}), row({3, 5, 4})});
        EXPECT_TRUE(near(image(view, 1, 2, 3), row({0, 0, 0}), tolerance));
        EXPECT_TRUE(near(image(view, 4, 2, 7), row({0, 0, 5 * ahead}), tolerance));
        EXPECT_TRUE(near(image(view, 1, 3, 3), row({0, 1, 0}), tolerance));
        // This point is (4, 0, −3) from the eye, at right angles to both the view direction and y.
        // The x axis changes sign together with z between the hands, hence the factor.
        EXPECT_TRUE(near(image(view, 5, 2, 0), row({5 * ahead, 0, 0}), tolerance));

        // The view volume from (left, bottom) to (right, top), and from 2 to 10 ahead.
        const auto expectVolume = [&](const std::string& name, std::vector<Input> inputs, std::array<double, 4> sides) {
            // Near and far are the last two parameters of the five projections, so they can be
            // appended here.
            inputs.insert(inputs.end(), {2.0, 10.0});
            const Matrix m = evaluate(name + hand, inputs);
            // A perspective volume widens in proportion to the distance: at 10 ahead it is 10 / 2
            // = 5 times as wide as at 2, while an orthographic one keeps its width.
            const double spread = name[0] == 'P' ? 5 : 1;
            EXPECT_TRUE(near(image(m, sides[0], sides[2], 2 * ahead), row({-1, -1, 0}), tolerance)) << name;
            EXPECT_TRUE(near(image(m, spread * sides[1], spread * sides[3], 10 * ahead), row({1, 1, 1}), tolerance))
                << name;
            // w is the distance ahead for a perspective projection, positive in both hands, and 1
            // for an orthographic one.
            EXPECT_EQ((row({1, 1, 10 * ahead, 1}) * m)[3], name[0] == 'P' ? 10 : 1) << name;
        };
        expectVolume("Ortho", {6.0, 4.0}, {-3, 3, -2, 2});
        expectVolume("Perspective", {6.0, 4.0}, {-3, 3, -2, 2});
        // Half the height at the near plane is 2 · tan(atan(0.5)) = 1, and the aspect ratio 3
        // makes half the width 3.
        expectVolume("PerspectiveFov", {2 * std::atan(0.5), 3.0}, {-3, 3, -1, 1});
        expectVolume("OrthoOffCenter", {-1.0, 4.0, 2.0, 5.0}, {-1, 4, 2, 5});
        expectVolume("PerspectiveOffCenter", {-1.0, 4.0, 2.0, 5.0}, {-1, 4, 2, 5});
    }
}

using Floats = std::vector<float>;
using Rows = std::array<std::array<float, 4>, 4>;

/// The sine and cosine that the builders take of an angle, as the turn about x shows them.
std::pair<float, float> turnOf(float angle) {
    // Reading the library's own values lets the models be compared without a tolerance, even where
    // these values differ from std::sin and std::cos in the last bits.
    const Matrix m = evaluate("RotationX_m4", {angle});
    return {narrow(m(1, 2)), narrow(m(1, 1))};
}

/// The sequential dot product, normalisation and cross product of the views, in float.
float dot3(const Floats& a, const Floats& b) { return (a[0] * b[0] + a[1] * b[1]) + a[2] * b[2]; }
Floats normalized3(const Floats& a) {
    const float l = std::sqrt(dot3(a, a));
    // Divides by the length; multiplying by its reciprocal would round twice and could give other
    // bits.
    return {a[0] / l, a[1] / l, a[2] / l};
}
Floats cross3(const Floats& a, const Floats& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Rows lookAtModel(const Floats& eye, const Floats& at, const Floats& up, bool left) {
    const Floats d = left ? Floats{at[0] - eye[0], at[1] - eye[1], at[2] - eye[2]}
                          : Floats{eye[0] - at[0], eye[1] - at[1], eye[2] - at[2]};
    // z points ahead for the left hand and back towards the eye for the right. y needs no
    // normalisation, being the cross product of two unit vectors at right angles.
    const Floats z = normalized3(d), x = normalized3(cross3(up, z)), y = cross3(z, x);
    return {{{x[0], y[0], z[0], 0},
             {x[1], y[1], z[1], 0},
             {x[2], y[2], z[2], 0},
             {0 - dot3(x, eye), 0 - dot3(y, eye), 0 - dot3(z, eye), 1}}};
}

Rows yawPitchRollModel(float yaw, float pitch, float roll) {
    const auto [sy, cy] = turnOf(yaw);
    const auto [sp, cp] = turnOf(pitch);
    const auto [sr, cr] = turnOf(roll);
    // This is the turn about z by roll, times x by pitch, times y by yaw, multiplied out. The
    // products sy·sp and sp·cy are formed first, which fixes how each element rounds.
    return {{{sr * (sy * sp) + cy * cr, sr * cp, sr * (sp * cy) - sy * cr, 0},
             {cr * (sy * sp) - cy * sr, cr * cp, sy * sr + cr * (sp * cy), 0},
             {sy * cp, 0 - sp, cy * cp, 0},
             {0, 0, 0, 1}}};
}

Rows axisModel(const Floats& axis, float angle) {
    const auto [s, c] = turnOf(angle);
    const float l = std::sqrt((axis[0] * axis[0] + axis[1] * axis[1]) + axis[2] * axis[2]);
    // A zero axis divides 0 by 0, so the nine elements of the rotation become NaN.
    const float x = axis[0] / l, y = axis[1] / l, z = axis[2] / l, t = 1 - c;
    // For the axis (0, 0, 1) the first row comes to c, s, 0, as in the turn about z.
    return {{{c + x * (x * t), x * (y * t) + s * z, x * (z * t) - s * y, 0},
             {y * (x * t) - s * z, c + y * (y * t), s * x + y * (z * t), 0},
             {s * y + z * (x * t), z * (y * t) - s * x, c + z * (z * t), 0},
             {0, 0, 0, 1}}};
}

/// The projections from their table, with the volume (l, r, b, t, n, f); the plain ones take W = r − l and
/// H = t − b and the field of view (fovY, aspect) in place of (l, r).
Rows projectionModel(const std::string& name, const Floats& v) {
    const bool left = name.find("LH") != std::string::npos, perspective = name[0] == 'P';
    // Near and far are read from the end, since four or six values may precede or include them
    // depending on the form.
    const float n = v[v.size() - 2], f = v[v.size() - 1], along = left ? f - n : n - f;
    // Subtracting from 0 differs from negating when near equals far: with both at 0.5, back is +0
    // and 0.25 / back is +infinity, where −(f − n) would be −0 and give −infinity.
    const float back = left ? 0 - (f - n) : n - f;
    Rows m{};
    if (name.find("Fov") != std::string::npos) {
        const auto [s, c] = turnOf(0.5F * v[0]);
        // The cotangent of half the field of view scales y; dividing it by the aspect ratio scales
        // x.
        const float h = c / s;
        m[0][0] = h / v[1], m[1][1] = h;
        // For the left hand the numerator is negated here, not the denominator as in the other
        // forms. With n = 0 and f = 1 this gives 0 / 1 = +0, while (n * f) / back gives 0 / −1 =
        // −0.
        m[3][2] = left ? (0 - n * f) / (f - n) : (n * f) / (n - f);
    } else if (name.find("OffCenter") != std::string::npos) {
        const float l = v[0], r = v[1], b = v[2], t = v[3];
        const float across = perspective ? n + n : 2;
        m[0][0] = across / (r - l), m[1][1] = across / (t - b);
        // An off-centre shift belongs in the z row for a perspective, where the division by w
        // makes it constant, and in the translation row otherwise.
        const int row = perspective ? 2 : 3;
        // Only the right-handed perspective keeps the plain denominator, because z is negative
        // ahead of the eye there.
        const bool negated = !perspective || left;
        m[row][0] = (l + r) / (negated ? 0 - (r - l) : r - l);
        m[row][1] = (b + t) / (negated ? 0 - (t - b) : t - b);
        m[3][2] = perspective ? (n * f) / back : n / back;
    } else {
        const float across = perspective ? n + n : 2;
        m[0][0] = across / v[0], m[1][1] = across / v[1];
        m[3][2] = perspective ? (n * f) / back : n / back;
    }
    // Together with m[3][2] this takes near to depth 0 and far to depth 1. For a left-handed
    // perspective with n = 2 and f = 10, the factors are 1.25 and −2.5: at z = 2 the sum is 0, and
    // at z = 10 it is 10, which w = 10 divides to 1.
    m[2][2] = perspective ? f / along : 1 / along;
    m[2][3] = perspective ? (left ? 1 : -1) : 0;
    m[3][3] = perspective ? 0 : 1;
    return m;
}

TEST(Builders, FollowTheirFormulasToTheBit) {
    const auto matrixOf = [](const Rows& m) { return Matrix::of(4, 4, [&](int r, int c) { return m[r][c]; }); };
    const auto expectModel = [&](const std::string& name, const std::vector<Input>& inputs, const Rows& model) {
        std::ostringstream call;
        call << name;
        for (const Input& input : inputs)
            std::visit([&](const auto& x) { call << " " << x; }, input);
        // Names that already carry a suffix, such as RotationAxis_v3m4, pass unchanged.
        const std::string full = name.find('_') == std::string::npos ? name + "_m4" : name;
        EXPECT_TRUE(sameValues(evaluate(full, inputs), matrixOf(model))) << call.str();
    };

    for (const double angle : {0.0, -0.0, 0.7, -2.3}) {
        // The models rest on these two values, so they are checked against the standard functions
        // before being used.
        const auto [s, c] = turnOf(angle);
        EXPECT_NEAR(s, std::sin(angle), 1e-7);
        EXPECT_NEAR(c, std::cos(angle), 1e-7);
        expectModel("RotationX", {angle}, {{{1, 0, 0, 0}, {0, c, s, 0}, {0, 0 - s, c, 0}, {0, 0, 0, 1}}});
        expectModel("RotationY", {angle}, {{{c, 0, 0 - s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}});
        expectModel("RotationZ", {angle}, {{{c, s, 0, 0}, {0 - s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}});
    }
    // Random values, scaled by 4, that a float holds exactly.
    const auto some = [](int n) {
        Floats v;
        for (const double x : floats(1, n).values)
            v.push_back(narrow(4 * x));
        return v;
    };
    // Puts 20 random cases of n values after the chosen ones.
    const auto withSome = [&](std::vector<Floats> cases, int n) {
        for (int trial = 0; trial < 20; ++trial)
            cases.push_back(some(n));
        return cases;
    };

    for (const Floats& angles : withSome({{0.5F, -1.25F, 2}, {0, 0, 0}}, 3))
        expectModel("RotationYawPitchRoll", {angles[0], angles[1], angles[2]},
                    yawPitchRollModel(angles[0], angles[1], angles[2]));
    // The second case has a zero axis, for which the model gives NaNs.
    for (const Floats& v : withSome({{1, 2, 3, 0.9F}, {0, 0, 0, -2.1F}}, 4))
        expectModel("RotationAxis_v3m4", {row({v[0], v[1], v[2]}), v[3]}, axisModel(v, v[3]));

    // From the origin every shift is 0 − (+0).
    for (const Floats& v : withSome({{1, 2, 3, 4, 2, 7, 3, 5, 4}, {0, 0, 0, 0, 0, 1, 0, 1, 0}}, 9)) {
        const Floats eye(v.begin(), v.begin() + 3), at(v.begin() + 3, v.begin() + 6), up(v.begin() + 6, v.end());
        for (const bool left : {true, false})
            expectModel(left ? "LookAtLH" : "LookAtRH",
                        {row({eye[0], eye[1], eye[2]}), row({at[0], at[1], at[2]}), row({up[0], up[1], up[2]})},
                        lookAtModel(eye, at, up, left));
    }

    // Awkward quotients, then a near plane at 0 and symmetric volumes (zeros of either sign), near equal to far
    // (infinities of either sign), and a near plane at which n + n overflows.
    const std::vector<Floats> volumes = withSome({{-1.3F, 2.9F, -0.7F, 1.9F, 0.3F, 7.1F},
                                                  {-2, 2, -1, 1, 0, 1},
                                                  {2, -2, 1, -1, 0.5F, 0.5F},
                                                  {-3, 1, -1, 3, 2e38F, 3e38F}},
                                                 6);
    for (const Floats& v : volumes) {
        for (const std::string hand : {"LH", "RH"}) {
            // The plain forms take r − l and t − b, which are negative for the volume with swapped
            // sides. The field of view stays between 1.25 and 1.75 for the four chosen volumes.
            const Floats plain{v[1] - v[0], v[3] - v[2], v[4], v[5]}, fov{1.5F + 0.25F * v[2], v[1] - v[0], v[4], v[5]};
            for (const std::string kind : {"Ortho", "Perspective", "PerspectiveFov"}) {
                const Floats& w = kind == "PerspectiveFov" ? fov : plain;
                expectModel(kind + hand, {w[0], w[1], w[2], w[3]}, projectionModel(kind + hand, w));
            }
            for (const std::string kind : {"OrthoOffCenter", "PerspectiveOffCenter"})
                expectModel(kind + hand, {v[0], v[1], v[2], v[3], v[4], v[5]}, projectionModel(kind + hand, v));
        }
    }
}

// The sign bit is read directly because −0 and 0 compare equal. With near at 0, the plain
// left-handed form computes 0 / −1 = −0 and the field-of-view form 0 / 1 = +0. In a symmetric
// volume l + r is 0, which the left hand divides by −2 and the right hand by 2.
TEST(Builders, KeepTheSignsOfTheirZeros) {
    EXPECT_TRUE(std::signbit(evaluate("PerspectiveLH_m4", {1.0, 1.0, 0.0, 1.0})(3, 2)));
    EXPECT_FALSE(std::signbit(evaluate("PerspectiveFovLH_m4", {1.0, 1.0, 0.0, 1.0})(3, 2)));
    EXPECT_TRUE(std::signbit(evaluate("PerspectiveOffCenterLH_m4", {-1.0, 1.0, -1.0, 1.0, 1.0, 2.0})(2, 0)));
    EXPECT_FALSE(std::signbit(evaluate("PerspectiveOffCenterRH_m4", {-1.0, 1.0, -1.0, 1.0, 1.0, 2.0})(2, 0)));
}

TEST(Matrix4, IdentityTestLooksAtEveryElement) {
    const auto isIdentity = [](const Matrix& m) { return evaluate("IsIdentity_m4", {m}, 1, 1)[0]; };
    // −0 equals 0, so it must pass off the diagonal.
    EXPECT_EQ(isIdentity(Matrix::of(4, 4, [](int r, int c) { return r == c ? 1 : -0.0; })), 1);
    for (int k = 0; k < 16; ++k) {
        Matrix m = identity(4);
        // Even positions get 2 and odd ones NaN. The diagonal is at 0, 5, 10 and 15, so both
        // values are tried on it and off it.
        m[k] = k % 2 == 0 ? 2 : NAN;
        EXPECT_EQ(isIdentity(m), 0) << k;
    }
}

TEST(Matrix4, TransposesInPlace) {
    const Matrix a = floats(4, 4), b = floats(4, 4);
    // The terms are rounded to float and added from left to right, and the result must match to
    // the bit.
    const Matrix product = Matrix::of(4, 4, [&](int r, int c) {
        const auto term = [&](int k) { return narrow(a(r, k)) * narrow(b(k, c)); };
        return term(0) + term(1) + term(2) + term(3);
    });
    Call one(function("Transpose_m4_32f")), two(function("MulTranspose_m4_32f"));
    bindInOrder(one, {a});
    bindInOrder(two, {a, b});
    // The destination overwrites an operand, so the expected values come from a and b and not from
    // the calls.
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
        // The determinant grows with the fourth power of the scale: at 1e6 it is −1.25e27, whose
        // reciprocal squared, about 6e-55, is too small for a float.
        EXPECT_NEAR(call.get("det")[0][0] / std::pow(scale, 4) / determinant, 1, tolerance);
        // A null det leaves out the determinant and must not change the inverse.
        ASSERT_EQ(call.alias("dst", "src").run({{"det", 0}}), oktStatusOk);
        EXPECT_TRUE(sameBits(call.get("dst")[0], inverse)) << "in place, without det";
    }
}

/// Along the first row, through the minors of the last two rows, in float.
float determinantModel(const Matrix& a) {
    const auto x = [&](int r, int c) { return narrow(a(r, c)); };
    const auto m = [&](int j, int k) { return x(2, j) * x(3, k) - x(2, k) * x(3, j); };
    const auto minor = [&](int i, int j, int k) { return (x(1, i) * m(j, k) - x(1, j) * m(i, k)) + x(1, k) * m(i, j); };
    // In the first case of the next test, −16777218 − 5 rounds to −16777224, 5 + 1 is 6, and the
    // sum is −16777218. Adding from left to right would end at −16777220.
    return (x(0, 0) * minor(1, 2, 3) - x(0, 1) * minor(0, 2, 3)) +
           (x(0, 2) * minor(0, 1, 3) - x(0, 3) * minor(0, 1, 2));
}

TEST(Matrix4, DeterminantAddsAsWritten) {
    // The minors of rows 1 to 3 are 1, and the first row gives the terms −16777218, −5, 5 and 1: of the fifteen ways
    // to add four terms, only (01)(23) gives −16777218.
    std::vector<Matrix> cases{{{-16777218, 5, 5, -1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}}};
    // Row 0 picks the minor of column j. Rows 2 and 3 make the 2×2 minors of the other columns i < k < l all 1, and
    // row 1 makes that minor (−2^24 − 1) + 1 = −16777215, where either other order gives −16777216.
    for (int j = 0; j < 4; ++j) {
        // The other columns stay in ascending order, as determinantModel() takes them: 0, 2 and 3
        // for j = 1.
        std::vector<int> column;
        for (int k = 0; k < 4; ++k)
            if (k != j)
                column.push_back(k);
        Matrix a(4, 4);
        // The 3 in column j enters only the minors that row 0 multiplies by 0. In the minor that
        // counts, −2^24 − 1 rounds back to −2^24, and adding 1 then gives −16777215.
        a(0, j) = 1, a(1, j) = 3, a(1, column[0]) = -0x1p24, a(1, column[1]) = a(1, column[2]) = 1;
        a(2, column[0]) = a(2, column[1]) = a(3, column[1]) = a(3, column[2]) = 1;
        cases.push_back(a);
    }
    // fl(e·e) = g, so the minor of columns 2 and 3 is +0 where a fused or wider product leaves 2^-24.
    constexpr double e = 1 + 0x1p-12, g = 1 + 0x1p-11;
    cases.push_back({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, e, 1}, {0, 0, g, e}});
    for (int trial = 0; trial < 30; ++trial)
        cases.push_back(floats(4, 4));

    for (const Matrix& a : cases)
        EXPECT_TRUE(sameBits(evaluate("Det_m4", {a}, 1, 1), Matrix(1, 1, determinantModel(a)))) << a;
}

TEST(Matrix4, InverseScalesTheCofactorsByTheRefinedReciprocal) {
    // On small integers every order forms the cofactors and the determinant exactly, but the sign of a zero
    // cofactor is its own: the inverse is compared by value.
    const auto cofactor = [](const Matrix& a, int i, int j) {
        // What remains of a without row i and column j, row by row.
        Matrix rest(3, 3);
        for (int r = 0, k = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (r != i && c != j)
                    rest[k++] = a(r, c);
        const double minor = rest[0] * (rest[4] * rest[8] - rest[5] * rest[7]) -
                             rest[1] * (rest[3] * rest[8] - rest[5] * rest[6]) +
                             rest[2] * (rest[3] * rest[7] - rest[4] * rest[6]);
        return (i + j) % 2 == 0 ? minor : -minor;
    };
    std::vector<Matrix> cases{{{2, 1, -3, 1}, {5, 3, 1, -2}, {-1, 7, 4, 2}, {1, -2, 6, 5}}};
    // Matrices with a zero determinant are drawn again, since Invert answers them with
    // oktStatusSingular.
    while (cases.size() < 30)
        if (const Matrix a = integers(4, 4); determinantModel(a) != 0)
            cases.push_back(a);
    for (const Matrix& a : cases) {
        Call call(function("Invert_m4_32f"));
        call.in("src", a);
        ASSERT_EQ(call.out("det", 1, 1).out("dst", 4, 4).run(), oktStatusOk) << a;
        // The estimate comes from the same instruction on the same processor, because its low bits
        // may differ between processor models.
        const float det = determinantModel(a), estimate = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(det)));
        // One Newton step: an estimate of (1 + δ) / det becomes (1 − δ²) / det, so a relative
        // error of 3e-4 shrinks to about 9e-8 before rounding.
        const float reciprocal = (estimate + estimate) - det * (estimate * estimate);
        EXPECT_EQ(call.get("det")[0][0], det);
        // Element (r, c) of the inverse takes the cofactor of (c, r), hence the swapped indices.
        // The tolerance is 0.
        EXPECT_TRUE(near(call.get("dst")[0],
                         Matrix::of(4, 4, [&](int r, int c) { return narrow(cofactor(a, c, r)) * reciprocal; }), 0))
            << a;
    }
}

TEST(Matrix4, InverseExpandsAlongTheFirstColumn) {
    // The cofactors of column 0 are 1, −1, 1 and −1, so the first column gives the terms −16777218, −1, 1 and −1: of
    // the fifteen ways to add them, only (02)(13) gives −16777218. Along the first row the determinant is −16777220.
    Call call(function("Invert_m4_32f"));
    call.in("src", Matrix{{-16777218, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 1, 1}, {1, 0, 0, 1}});
    ASSERT_EQ(call.out("det", 1, 1).out("dst", 4, 4).run(), oktStatusOk);
    // −16777218 + 1 rounds to −16777216, −1 − 1 is −2, and their sum is the expected value.
    EXPECT_EQ(call.get("det")[0][0], -16777218);
}

TEST(Matrix4, InverseRefusesVanishingAndOverflowingDeterminants) {
    // The determinants are 0, 2^-120 and 1e40, the last beyond the largest float, about 3.4e38.
    for (const double scale : {0.0, 0x1p-30, 1e10}) {
        Call call(function("Invert_m4_32f"));
        call.in("src", scale * identity(4));
        EXPECT_EQ(call.out("det", 1, 1).out("dst", 4, 4).run(), oktStatusSingular) << scale;
        EXPECT_TRUE(call.untouched("dst"));
        // A refusal stores 0 as the determinant and leaves dst alone; the status is the same when
        // det is null.
        EXPECT_EQ(call.get("det")[0][0], 0);
        EXPECT_EQ(call.run({{"det", 0}}), oktStatusSingular);
    }
    float nans[16];
    std::fill_n(nans, 16, NAN);
    // NaN elements are not reported as singular, here with source and destination the same and no
    // det.
    EXPECT_EQ(oktmInvert_m4_32f(nans, nullptr, nans), oktStatusOk);
}

} // namespace
} // namespace rig
