// From object space to a viewport and back. A point passes through inner, middle and outer in that order, but each
// function associates the three matrices in its own way, so their results may differ in the last bits.
#include "frame/entry.h"
#include "geom3d/matrix.h"
#include "geom3d/transform.h"

namespace oktm::geom3d {
namespace {

/// Its origin is at the top left, and y grows downwards.
struct Viewport {
    float width, height, minZ, maxZ;

    /// From normalised coordinates: x and y from −1 to 1, depth from 0 to 1.
    Vec<3> place(Vec<3> q) const {
        const float halfWidth = 0.5F * width, halfHeight = 0.5F * height;
        return vec(halfWidth, halfHeight, minZ) + vec(halfWidth, 0 - halfHeight, maxZ - minZ) * q;
    }

    Vec<3> normalise(const auto& p) const {
        return vec((2 * p(0)) / width - 1, 1 + (-2 * p(1)) / height, (p(2) - minZ) / (maxZ - minZ));
    }
};

template <int N>
auto componentsOf(Vec<N> v) {
    return [v](int k) { return v[k]; };
}

OktResult project(const float* outer, const float* middle, const float* inner, const float* src, float width,
                  float height, float minZ, float maxZ, float* dst) {
    Vec<4> p = Coordinates<3>::undivided(load<Mat4>(inner), denseVector(src));
    p = Homogeneous<4>::apply(load<Mat4>(middle), componentsOf(p));
    p = Homogeneous<4>::apply(load<Mat4>(outer), componentsOf(p));
    store(dst, Viewport{width, height, minZ, maxZ}.place(dividedByW<3>(p)));
    return oktStatusOk;
}

OktResult projectArray(const float* outer, const float* middle, const float* inner, const float* src,
                       int srcObjectStride, float width, float height, float minZ, float maxZ, float* dst,
                       int dstObjectStride, int count) {
    const Viewport viewport{width, height, minZ, maxZ};
    const Mat4 combined = product(inner, product(middle, load<Mat4>(outer)));
    return mapPoints(src, srcObjectStride, dst, dstObjectStride, count,
                     [&](auto v) { return viewport.place(Coordinates<3>::apply(combined, v)); });
}

Mat4 q7_own3dConvert64f32f_16(const double* wide) {
    const auto row = [&](int r) { return Vec<4>{_mm256_cvtpd_ps(Row<double, 4>::load(wide + 4 * r).head), {}}; };
    return {row(0), row(1), row(2), row(3)};
}

/// The inverse of (inner·middle)·outer, found in double: projections are badly conditioned. Unless it succeeds,
/// `inverse` is not written.
OktResult invertChain(const float* outer, const float* middle, const float* inner, Mat4& inverse) {
    float firstTwo[16];
    store(firstTwo, product(inner, load<Mat4>(middle)));
    const Mat4 combined = product(firstTwo, load<Mat4>(outer));
    double wide[16], wideInverse[16];
    repeat(Size<4>{}, [&](Index r) { Row<double, 4>{_mm256_cvtps_pd(combined[r].head), {}}.store(wide + 4 * r); });
    const OktResult status =
        q7_ownoktmInvert_m_64f_4x4(denseMatrix<const double>(wide, 4), denseMatrix(wideInverse, 4));
    if (status == oktStatusOk)
        inverse = q7_own3dConvert64f32f_16(wideInverse);
    return status;
}

/// With a singular chain of matrices, dst receives the normalised point.
OktResult unproject(const float* outer, const float* middle, const float* inner, const float* src, float width,
                    float height, float minZ, float maxZ, float* dst) {
    const Vec<3> q = Viewport{width, height, minZ, maxZ}.normalise(denseVector(src));
    Mat4 inverse{};
    const OktResult status = invertChain(outer, middle, inner, inverse);
    store(dst, status == oktStatusOk ? Coordinates<3>::apply(inverse, componentsOf(q)) : q);
    return status;
}

OktResult unprojectArray(const float* outer, const float* middle, const float* inner, const float* src,
                         int srcObjectStride, float width, float height, float minZ, float maxZ, float* dst,
                         int dstObjectStride, int count) {
    const Viewport viewport{width, height, minZ, maxZ};
    Mat4 inverse{};
    if (const OktResult status = invertChain(outer, middle, inner, inverse); status != oktStatusOk)
        return status;
    return mapPoints(src, srcObjectStride, dst, dstObjectStride, count,
                     [&](auto v) { return Coordinates<3>::apply(inverse, componentsOf(viewport.normalise(v))); });
}

} // namespace

// clang-format off
OKTM_PLAIN_FUNCTION(oktmProject_m4v3_32f,    project);
OKTM_PLAIN_FUNCTION(oktmProject_m4v3a_32f,   projectArray);
OKTM_PLAIN_FUNCTION(oktmUnproject_m4v3_32f,  unproject);
OKTM_PLAIN_FUNCTION(oktmUnproject_m4v3a_32f, unprojectArray);
// clang-format on

} // namespace oktm::geom3d
