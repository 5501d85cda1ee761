#include "support/bench.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

namespace bench {
namespace {

using Matrix4 = Fixed<float, 4>;

void transforms() {
    const Array<float, 4> m(1);
    const Matrix4 matrix = m[0];
    const Array<float, 1, 4> v4, out4;
    const Array<float, 1, 3> v3, out3;
    compare("AffineTransform arrays", "m4v4a",
            [=] { return oktmAffineTransform_m4v4a_32f(m.data(), v4.data(), 16, out4.data(), 16, batch); },
            {loop("Eigen", [=](int i) { out4[i].noalias() = v4[i] * matrix; })});
    compare("AffineTransform arrays", "Coord m4v3a",
            [=] { return oktmAffineTransformCoord_m4v3a_32f(m.data(), v3.data(), 12, out3.data(), 12, batch); },
            {loop("Eigen", [=](int i) {
                const Eigen::RowVector4f p = v3[i].homogeneous() * matrix;
                out3[i] = p.head<3>() / p[3];
            })});
}

/// One call for each matrix, against Eigen's inlined code.
void singleMatrices() {
    const Array<float, 4> a, b, c;
    const auto eachOf = [](auto call) {
        return [call] {
            OktResult statuses = oktStatusOk;
            for (int i = 0; i < batch; ++i)
                statuses |= call(i);
            return statuses;
        };
    };
    compare("4x4, one call each", "Invert_m4",
            eachOf([=](int i) { return oktmInvert_m4_32f(a[i].data(), nullptr, c[i].data()); }),
            {loop("Eigen", [=](int i) { c[i] = a[i].inverse(); })});
    compare("4x4, one call each", "MulTranspose_m4",
            eachOf([=](int i) { return oktmMulTranspose_m4_32f(a[i].data(), b[i].data(), c[i].data()); }),
            {loop("Eigen", [=](int i) { c[i].noalias() = (a[i] * b[i]).transpose(); })});
}

} // namespace

void define() {
    transforms();
    singleMatrices();
}

} // namespace bench
