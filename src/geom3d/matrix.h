// Operations on whole 4×4 matrices.
#pragma once

#include "frame/entry.h"
#include "geom3d/builders.h"
#include "product/matrix/square.h"
#include "solve/inverse/inverse4x4.h"

namespace oktm::geom3d {

/// −0 counts as 0, and a NaN as a difference.
inline bool isIdentity(const Mat4& m) {
    const Mat4 one = identity();
    const auto differs = [&](int r) { return _mm_movemask_ps(_mm_cmpneq_ps(m[r].head, one[r].head)); };
    return (differs(0) | differs(1) | differs(2) | differs(3)) == 0;
}

inline Mat4 transpose(Mat4 m) {
    _MM_TRANSPOSE4_PS(m[0].head, m[1].head, m[2].head, m[3].head);
    return m;
}

/// Each element adds its four terms in order.
inline Mat4 product(const float* a, const Mat4& b) { return matrix_product::squareProduct<4>(denseMatrix(a, 4), b); }

inline OktResult multiplyAndTranspose(const float* a, const float* b, float* dst) {
    store(dst, transpose(product(a, load<Mat4>(b))));
    return oktStatusOk;
}

/// Along the first row. The inverse expands along the first column, so its determinant may differ in the last bits.
inline float determinant(const Mat4& m) {
    const auto d = minors3(m[1], m[2], m[3]);
    return (m[0][0] * d[0] - m[0][1] * d[1]) + (m[0][2] * d[2] - m[0][3] * d[3]);
}

/// `det` may be null. A singular matrix gives it 0 and leaves `dst` alone.
OKTM_KERNEL inline OktResult q7_own3doktmInvert_m_32f_4x4(const float* src, float* det, float* dst) {
    const OktResult status = q7_ownoktmInvert_m_32f_4x4(denseMatrix(src, 4), denseMatrix(dst, 4), det);
    if (status != oktStatusOk && det != nullptr)
        store(det, 0.0F);
    return status;
}

inline OktResult invert(const float* src, float* det, float* dst) {
    return q7_own3doktmInvert_m_32f_4x4(src, det, dst);
}

} // namespace oktm::geom3d
