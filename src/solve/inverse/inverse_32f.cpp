/*
 * Defines the single-precision inversion functions, for one matrix and for arrays, by giving the
 * shared Inversions template a shape and a layout; the method is chosen there from order and
 * strides.
 */
#include "solve/inverse/inversions.h"

namespace oktm {

// clang-format off
OKTM_FUNCTION(oktmInvert_m_32f,   (Inversions<Matrix, float, Standard>));
OKTM_FUNCTION(oktmInvert_m_32f_P, (Inversions<Matrix, float, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmInvert_ma_32f,   (Inversions<Matrices, float, Standard>),        {3600, 2500});
OKTM_ARRAY_FUNCTION(oktmInvert_ma_32f_L, (Inversions<Matrices, float, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmInvert_ma_32f_P, (Inversions<Matrices, float, ElementPointers>), {2500});
// clang-format on

} // namespace oktm
