// Two contiguous single-precision 4×4 matrices in the halves of a register, with the bits that each would get alone.
#pragma once

#include "solve/inverse/inverse4x4.h"

namespace oktm {

/// Inverts both, or neither if a determinant is one whose reciprocal cannot be refined from the estimate.
inline bool q7_ownoktmInvert_m_32f_4x4_loop2(const std::array<DenseMatrix<const float>, 2>& src,
                                             const std::array<DenseMatrix<float>, 2>& dst) {
    using Both = Row<float, 8>;
    Rows<float, 4, 8> columns;
    repeat(Size<4>{}, [&](Index r) {
        columns[r].head = simd::join(simd::load<4>(src[0].address(r, 0)), simd::load<4>(src[1].address(r, 0)));
    });
    simd::transposeHalves(columns[0].head, columns[1].head, columns[2].head, columns[3].head);

    const auto adjugates = adjugateOfColumns(columns);
    const Both determinants = expandAlongColumn(columns[0], adjugates[0]);
    if (!suitsSquaredEstimate(determinants))
        return false;
    const Both reciprocals = quickReciprocal(determinants);
    repeat(Size<4>{},
           [&](Index r) { simd::store<4>(dst[0].address(r, 0), simd::lowHalf((adjugates[r] * reciprocals).head)); });
    repeat(Size<4>{},
           [&](Index r) { simd::store<4>(dst[1].address(r, 0), simd::highHalf((adjugates[r] * reciprocals).head)); });
    return true;
}

inline bool isSingular4x4(const DenseMatrix<const float>& a) {
    return isSingular(adjugate4x4(a).determinant, tolerance4x4<float>, a, 4);
}

} // namespace oktm
