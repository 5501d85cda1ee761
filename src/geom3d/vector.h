// Vectors of two, three and four components. The grouping of every formula is part of its result.
#pragma once

#include "arith/sum.h"
#include "geom3d/value.h"

#include <cmath>

namespace oktm::geom3d {

template <int N>
Vec<N> plus(Vec<N> a, Vec<N> b) {
    return a + b;
}

template <int N>
Vec<N> minus(Vec<N> a, Vec<N> b) {
    return a - b;
}

template <int N>
Vec<N> scaled(Vec<N> a, float scale) {
    return scale * a;
}

/// On a tie or a NaN, `larger` and `smaller` give b.
template <int N>
Vec<N> larger(Vec<N> a, Vec<N> b) {
    return {_mm_max_ps(a.head, b.head), {}};
}

template <int N>
Vec<N> smaller(Vec<N> a, Vec<N> b) {
    return {_mm_min_ps(a.head, b.head), {}};
}

template <int N>
float dot(Vec<N> a, Vec<N> b) {
    const Vec<N> products = a * b;
    constexpr SumTree grouping = N == 2 ? "01" : N == 3 ? "012" : "(01)(23)";
    return sum<grouping>([&](int k) { return products[k]; });
}

/// The dot product under the name by which the view matrices call it.
inline float q7_oktmMul_v3_32f(Vec<3> a, Vec<3> b) { return dot(a, b); }

template <int N>
float squaredLength(Vec<N> a) {
    return dot(a, a);
}

template <int N>
float length(Vec<N> a) {
    return std::sqrt(dot(a, a));
}

template <int N>
Vec<N> normalized(Vec<N> a) {
    return a / length(a);
}

/// The determinant of columns j and k of the rows a and b.
template <int N>
float minor2(Vec<N> a, Vec<N> b, int j, int k) {
    return a[j] * b[k] - a[k] * b[j];
}

/// The determinants of the rows a, b and c without column 0, 1, 2 and 3, each expanded along a.
inline std::array<float, 4> minors3(Vec<4> a, Vec<4> b, Vec<4> c) {
    const auto of = [&](int i, int j, int k) {
        return (a[i] * minor2(b, c, j, k) - a[j] * minor2(b, c, i, k)) + a[k] * minor2(b, c, i, j);
    };
    return {of(1, 2, 3), of(0, 2, 3), of(0, 1, 3), of(0, 1, 2)};
}

inline float cross2(Vec<2> a, Vec<2> b) { return minor2(a, b, 0, 1); }

inline Vec<3> cross3(Vec<3> a, Vec<3> b) { return vec(minor2(a, b, 1, 2), minor2(a, b, 2, 0), minor2(a, b, 0, 1)); }

/// Negation is subtraction from +0 throughout the 3D functions: it never gives −0.
inline Vec<4> cross4(Vec<4> a, Vec<4> b, Vec<4> c) {
    const auto d = minors3(a, b, c);
    return vec(d[0], 0 - d[1], d[2], 0 - d[3]);
}

template <int N>
Vec<N> linear(Vec<N> p1, Vec<N> p2, float weight) {
    return p1 + weight * (p2 - p1);
}

template <int N>
Vec<N> barycentric(Vec<N> p1, Vec<N> p2, Vec<N> p3, float weight1, float weight2) {
    return linear(p1, p2, weight1) + weight2 * (p3 - p1);
}

/// p1·(2s³ − 3s² + 1) + t1·(s³ − 2s² + s) + p2·(3s² − 2s³) + t2·(s³ − s²), rearranged around p1. The polynomials
/// cancel, so they are summed in double from the powers in float.
template <int N>
Vec<N> hermite(Vec<N> p1, Vec<N> t1, Vec<N> p2, Vec<N> t2, float weight) {
    const double s = weight, s2 = weight * weight, s3 = weight * (weight * weight);
    const auto ofChord = static_cast<float>((s3 - 3 * s2) + s3);
    const auto ofT1 = static_cast<float>(((s - s2) - s2) + s3), ofT2 = static_cast<float>(s3 - s2);
    return (p1 - p2) * ofChord + ((p1 + ofT1 * t1) + ofT2 * t2);
}

/// The spline from p2 to p3; the outer points set its tangents.
template <int N>
Vec<N> catmullRom(Vec<N> p1, Vec<N> p2, Vec<N> p3, Vec<N> p4, float weight) {
    return hermite(p2, (p3 - p1) * 0.5F, p3, (p4 - p2) * 0.5F, weight);
}

} // namespace oktm::geom3d
