// Matrices that scale, move, turn, view and project.
//
// Negation is written 0 − x, which gives +0 for a zero of either sign; callers may rely on the signs of zeros.
#pragma once

#include "geom3d/vector.h"

namespace oktm::geom3d {

/// A left-handed view looks down +z, a right-handed one down −z.
enum class Hand { left, right };

struct Turn {
    float sine, cosine;

    explicit Turn(float angle) : sine(std::sin(angle)), cosine(std::cos(angle)) {}
};

/// The rows x, y and z of a linear map, then the translation.
inline Mat4 affine(Vec<3> x, Vec<3> y, Vec<3> z, Vec<3> offset = vec(0, 0, 0)) {
    const auto row = [](Vec<3> v, float w) { return vec(v[0], v[1], v[2], w); };
    return {row(x, 0), row(y, 0), row(z, 0), row(offset, 1)};
}

inline Mat4 scaling(float x, float y, float z) { return affine(vec(x, 0, 0), vec(0, y, 0), vec(0, 0, z)); }

inline Mat4 identity() { return scaling(1, 1, 1); }

inline Mat4 translation(float x, float y, float z) {
    return affine(vec(1, 0, 0), vec(0, 1, 0), vec(0, 0, 1), vec(x, y, z));
}

inline Mat4 rotationX(float angle) {
    const auto [s, c] = Turn(angle);
    return affine(vec(1, 0, 0), vec(0, c, s), vec(0, 0 - s, c));
}

inline Mat4 rotationY(float angle) {
    const auto [s, c] = Turn(angle);
    return affine(vec(c, 0, 0 - s), vec(0, 1, 0), vec(s, 0, c));
}

inline Mat4 rotationZ(float angle) {
    const auto [s, c] = Turn(angle);
    return affine(vec(c, s, 0), vec(0 - s, c, 0), vec(0, 0, 1));
}

/// rotationZ(roll) · rotationX(pitch) · rotationY(yaw), multiplied out.
inline Mat4 yawPitchRoll(float yaw, float pitch, float roll) {
    const auto [sy, cy] = Turn(yaw);
    const auto [sp, cp] = Turn(pitch);
    const auto [sr, cr] = Turn(roll);
    return affine(vec(sr * (sy * sp) + cy * cr, sr * cp, sr * (sp * cy) - sy * cr),
                  vec(cr * (sy * sp) - cy * sr, cr * cp, sy * sr + cr * (sp * cy)), //
                  vec(sy * cp, 0 - sp, cy * cp));
}

/// Rodrigues' formula.
inline Mat4 rotationAbout(Vec<3> axis, float angle) {
    const auto [s, c] = Turn(angle);
    const Vec<3> n = normalized(axis), nt = n * (1 - c);
    const Vec<3> x = n[0] * nt, y = n[1] * nt, z = n[2] * nt, sn = s * n;
    return affine(vec(c + x[0], x[1] + sn[2], x[2] - sn[1]), //
                  vec(y[0] - sn[2], c + y[1], sn[0] + y[2]), //
                  vec(sn[1] + z[0], z[1] - sn[0], c + z[2]));
}

/// The axes of the view stand in the columns.
template <Hand hand>
Mat4 lookAt(Vec<3> eye, Vec<3> at, Vec<3> up) {
    const Vec<3> z = normalized(hand == Hand::left ? at - eye : eye - at);
    const Vec<3> x = normalized(cross3(up, z)), y = cross3(z, x);
    const auto row = [&](int k) { return vec(x[k], y[k], z[k]); };
    const auto shift = [&](Vec<3> axis) { return 0 - q7_oktmMul_v3_32f(axis, eye); };
    return affine(row(0), row(1), row(2), vec(shift(x), shift(y), shift(z)));
}

/// The stretch from the near plane to the far one, which every projection maps to the depths 0 to 1.
template <Hand hand>
struct Depth {
    float near, far;

    /// How z changes from the near plane to the far one.
    float alongZ() const { return hand == Hand::left ? far - near : near - far; }
    /// near − far.
    float backwards() const { return hand == Hand::left ? 0 - (far - near) : near - far; }
};

template <Hand hand>
Mat4 orthographic(float width, float height, float zNear, float zFar) {
    const Depth<hand> depth{zNear, zFar};
    return affine(vec(2 / width, 0, 0), vec(0, 2 / height, 0), vec(0, 0, 1 / depth.alongZ()),
                  vec(0, 0, zNear / depth.backwards()));
}

template <Hand hand>
Mat4 orthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar) {
    const float width = right - left, height = top - bottom;
    Mat4 m = orthographic<hand>(width, height, zNear, zFar);
    m[3] = vec((left + right) / (0 - width), (bottom + top) / (0 - height), m[3][2], 1);
    return m;
}

template <Hand hand>
Mat4 frustum(float xScale, float yScale, Depth<hand> depth) {
    return {vec(xScale, 0, 0, 0), vec(0, yScale, 0, 0),
            vec(0, 0, depth.far / depth.alongZ(), hand == Hand::left ? 1 : -1),
            vec(0, 0, (depth.near * depth.far) / depth.backwards(), 0)};
}

template <Hand hand>
Mat4 perspective(float width, float height, float zNear, float zFar) {
    return frustum<hand>((zNear + zNear) / width, (zNear + zNear) / height, {zNear, zFar});
}

template <Hand hand>
Mat4 perspectiveFov(float fovY, float aspect, float zNear, float zFar) {
    const auto [s, c] = Turn(0.5F * fovY);
    const float cotangent = c / s;
    Mat4 m = frustum<hand>(cotangent / aspect, cotangent, {zNear, zFar});
    if constexpr (hand == Hand::left) // negates the numerator: the same value, but +0 for a zNear of 0
        m[3] = vec(0, 0, (0 - zNear * zFar) / (zFar - zNear), 0);
    return m;
}

template <Hand hand>
Mat4 perspectiveOffCenter(float left, float right, float bottom, float top, float zNear, float zFar) {
    const float width = right - left, height = top - bottom;
    const auto shear = [](float twiceCenter, float extent) {
        return twiceCenter / (hand == Hand::left ? 0 - extent : extent);
    };
    Mat4 m = perspective<hand>(width, height, zNear, zFar);
    m[2] = vec(shear(left + right, width), shear(bottom + top, height), m[2][2], m[2][3]);
    return m;
}

} // namespace oktm::geom3d
