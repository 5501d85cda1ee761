/*
 * Defines the double-precision inversion functions on the same Inversions template; double as
 * element type selects its own contiguous kernels there, and order 4 goes one matrix at a time.
 */
#include "solve/inverse/inversions.h"

namespace oktm {

// clang-format off
OKTM_FUNCTION(oktmInvert_m_64f,   (Inversions<Matrix, double, Standard>));
OKTM_FUNCTION(oktmInvert_m_64f_P, (Inversions<Matrix, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmInvert_ma_64f,   (Inversions<Matrices, double, Standard>),        {2500});
OKTM_ARRAY_FUNCTION(oktmInvert_ma_64f_L, (Inversions<Matrices, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmInvert_ma_64f_P, (Inversions<Matrices, double, ElementPointers>), {2500});
// clang-format on

} // namespace oktm
