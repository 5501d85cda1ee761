/*
 * Ties entry points for single 4×4 matrices to their inline kernels.
 */
#include "geom3d/matrix.h"
#include "frame/entry.h"

namespace oktm::geom3d {

// clang-format off
OKTM_PLAIN_FUNCTION(oktmIsIdentity_m4_32f,   evaluate<Mat4, isIdentity>);
OKTM_PLAIN_FUNCTION(oktmTranspose_m4_32f,    evaluate<Mat4, transpose>);
// dst is written only after the whole product is formed, so it may overlap either operand.
OKTM_PLAIN_FUNCTION(oktmMulTranspose_m4_32f, multiplyAndTranspose);
OKTM_PLAIN_FUNCTION(oktmDet_m4_32f,          evaluate<Mat4, determinant>);
OKTM_PLAIN_FUNCTION(oktmInvert_m4_32f,       invert);
// clang-format on

} // namespace oktm::geom3d
