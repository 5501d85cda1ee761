/*
 * Compares oktm's float 4x4 transforms, inversion, transposed product and determinant with Eigen.
 * transforms() applies one matrix to a batch of points in a single call, while singleMatrices()
 * makes a call for each matrix.
 */
#include "support/bench.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

namespace bench {
namespace {

using Matrix4 = Fixed<float, 4>;

void transforms() {
    const Array<float, 4> m(1);
    // Points are row vectors multiplied from the left, so the translation is in row 3 of the
    // matrix.
    const Matrix4 matrix = m[0];
    const Array<float, 1, 4> v4, out4;
    const Array<float, 1, 3> v3, out3;
    const Array<float, 1, 2> v2;
    // The strides are bytes from one point to the next: 16 for four floats, 12 for three and 8 for
    // two.
    compare("AffineTransform_m4v4a", "32f",
            [=] { return oktmAffineTransform_m4v4a_32f(m.data(), v4.data(), 16, out4.data(), 16, batch); },
            {loop("Eigen", [=](int i) { out4[i].noalias() = v4[i] * matrix; })});
    compare("AffineTransform_m4v3a", "32f",
            [=] { return oktmAffineTransform_m4v3a_32f(m.data(), v3.data(), 12, out4.data(), 16, batch); },
            {loop("Eigen", [=](int i) { out4[i].noalias() = v3[i].homogeneous() * matrix; })});
    // A 2D point stands for (x, y, 0, 1): rows 0 and 1 are weighted, row 2 drops out and row 3 is
    // added whole.
    compare("AffineTransform_m4v2a", "32f",
            [=] { return oktmAffineTransform_m4v2a_32f(m.data(), v2.data(), 8, out4.data(), 16, batch); },
            {loop("Eigen", [=](int i) { out4[i].noalias() = v2[i] * matrix.topRows<2>() + matrix.row(3); })});
    compare("AffineTransformCoord_m4v3a", "32f",
            [=] { return oktmAffineTransformCoord_m4v3a_32f(m.data(), v3.data(), 12, out3.data(), 12, batch); },
            {loop("Eigen", [=](int i) {
                const Eigen::RowVector4f p = v3[i].homogeneous() * matrix;
                // Divides by the fourth component: (2, 4, 6, 2) becomes (1, 2, 3).
                out3[i] = p.head<3>() / p[3];
            })});
    // This function treats points as columns, so Eigen multiplies the row vector by the transpose,
    // which is prepared once in the capture, outside the loop.
    compare(
        "AffineTransform3DH_mva", "32f",
        [=] { return oktmAffineTransform3DH_mva_32f(m.data(), 16, 4, v3.data(), 12, 4, out3.data(), 12, 4, batch); },
        {loop("Eigen", [=, columns = Matrix4(matrix.transpose())](int i) {
            const Eigen::RowVector4f p = v3[i].homogeneous() * columns;
            out3[i] = p.head<3>() / p[3];
        })});
}

/// One call for each matrix, against Eigen's inlined code.
void singleMatrices() {
    const Array<float, 4> a, b, c;
    compare("Invert_m4, one call", "32f",
            callForEach([=](int i) { return oktmInvert_m4_32f(a[i].data(), nullptr, c[i].data()); }),
            {loop("Eigen", [=](int i) { c[i] = a[i].inverse(); })});
    compare("MulTranspose_m4, one call", "32f",
            callForEach([=](int i) { return oktmMulTranspose_m4_32f(a[i].data(), b[i].data(), c[i].data()); }),
            {loop("Eigen", [=](int i) { c[i].noalias() = (a[i] * b[i]).transpose(); })});
    // The determinant goes to the first element of c[i]; the rest stays unused.
    compare("Det_m4, one call", "32f", callForEach([=](int i) { return oktmDet_m4_32f(a[i].data(), c[i].data()); }),
            {loop("Eigen", [=](int i) { c[i](0) = a[i].determinant(); })});
}

} // namespace

void define() {
    transforms();
    singleMatrices();
}

} // namespace bench
