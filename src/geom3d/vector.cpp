/*
 * Binds each vector function to a formula through evaluate, which loads the pointer arguments
 * before the last as vectors, passes floats on as they are, applies the formula and stores its
 * vector or scalar result through the last pointer. The formulas neither test nor clamp their
 * input, so zero lengths, NaNs and weights outside 0 to 1 go straight into the arithmetic.
 */
#include "geom3d/vector.h"
#include "frame/entry.h"

namespace oktm::geom3d {

// clang-format off
OKTM_PLAIN_FUNCTION(oktmAdd_v2_32f,                     evaluate<Vec<2>, plus<2>>);
OKTM_PLAIN_FUNCTION(oktmAdd_v3_32f,                     evaluate<Vec<3>, plus<3>>);
OKTM_PLAIN_FUNCTION(oktmAdd_v4_32f,                     evaluate<Vec<4>, plus<4>>);
OKTM_PLAIN_FUNCTION(oktmSub_v2_32f,                     evaluate<Vec<2>, minus<2>>);
OKTM_PLAIN_FUNCTION(oktmSub_v3_32f,                     evaluate<Vec<3>, minus<3>>);
OKTM_PLAIN_FUNCTION(oktmSub_v4_32f,                     evaluate<Vec<4>, minus<4>>);
// The scale is a float by value, for which load has an overload that returns it unchanged.
OKTM_PLAIN_FUNCTION(oktmMulC_v2_32f,                    evaluate<Vec<2>, scaled<2>>);
OKTM_PLAIN_FUNCTION(oktmMulC_v3_32f,                    evaluate<Vec<3>, scaled<3>>);
OKTM_PLAIN_FUNCTION(oktmMulC_v4_32f,                    evaluate<Vec<4>, scaled<4>>);
// The order of the arguments counts: for NaN and 1 the result is 1, but for 1 and NaN it is NaN.
OKTM_PLAIN_FUNCTION(oktmMax_v2_32f,                     evaluate<Vec<2>, larger<2>>);
OKTM_PLAIN_FUNCTION(oktmMax_v3_32f,                     evaluate<Vec<3>, larger<3>>);
OKTM_PLAIN_FUNCTION(oktmMax_v4_32f,                     evaluate<Vec<4>, larger<4>>);
OKTM_PLAIN_FUNCTION(oktmMin_v2_32f,                     evaluate<Vec<2>, smaller<2>>);
OKTM_PLAIN_FUNCTION(oktmMin_v3_32f,                     evaluate<Vec<3>, smaller<3>>);
OKTM_PLAIN_FUNCTION(oktmMin_v4_32f,                     evaluate<Vec<4>, smaller<4>>);
OKTM_PLAIN_FUNCTION(oktmDotProduct_v2_32f,              evaluate<Vec<2>, dot<2>>);
OKTM_PLAIN_FUNCTION(oktmDotProduct_v3_32f,              evaluate<Vec<3>, dot<3>>);
OKTM_PLAIN_FUNCTION(oktmDotProduct_v4_32f,              evaluate<Vec<4>, dot<4>>);
// The result is one float: (1, 2) and (3, 4) give 1·4 − 2·3 = −2.
OKTM_PLAIN_FUNCTION(oktmCrossProduct_v2_32f,            evaluate<Vec<2>, cross2>);
OKTM_PLAIN_FUNCTION(oktmCrossProduct_v3_32f,            evaluate<Vec<3>, cross3>);
// Takes three vectors; up to rounding, the result is orthogonal to each. For the first three unit
// vectors only the minor without column 3 differs from 0: it is 1 and is negated, which gives (0,
// 0, 0, −1).
OKTM_PLAIN_FUNCTION(oktmCrossProduct_v4_32f,            evaluate<Vec<4>, cross4>);
OKTM_PLAIN_FUNCTION(oktmLenSqr_v2_32f,                  evaluate<Vec<2>, squaredLength<2>>);
OKTM_PLAIN_FUNCTION(oktmLenSqr_v3_32f,                  evaluate<Vec<3>, squaredLength<3>>);
OKTM_PLAIN_FUNCTION(oktmLenSqr_v4_32f,                  evaluate<Vec<4>, squaredLength<4>>);
// The squares are floats, so a component of 1e20 already makes the length infinite.
OKTM_PLAIN_FUNCTION(oktmLen_v2_32f,                     evaluate<Vec<2>, length<2>>);
OKTM_PLAIN_FUNCTION(oktmLen_v3_32f,                     evaluate<Vec<3>, length<3>>);
OKTM_PLAIN_FUNCTION(oktmLen_v4_32f,                     evaluate<Vec<4>, length<4>>);
// A zero vector has length 0, and 0/0 makes each component NaN.
OKTM_PLAIN_FUNCTION(oktmNormalize_v2_32f,               evaluate<Vec<2>, normalized<2>>);
OKTM_PLAIN_FUNCTION(oktmNormalize_v3_32f,               evaluate<Vec<3>, normalized<3>>);
OKTM_PLAIN_FUNCTION(oktmNormalize_v4_32f,               evaluate<Vec<4>, normalized<4>>);
OKTM_PLAIN_FUNCTION(oktmInterpolationLinear_v2_32f,     evaluate<Vec<2>, linear<2>>);
OKTM_PLAIN_FUNCTION(oktmInterpolationLinear_v3_32f,     evaluate<Vec<3>, linear<3>>);
OKTM_PLAIN_FUNCTION(oktmInterpolationLinear_v4_32f,     evaluate<Vec<4>, linear<4>>);
// Weights (0, 0) give p1, (1, 0) p2 and (0, 1) p3, up to rounding.
OKTM_PLAIN_FUNCTION(oktmBaryCentric_v2_32f,             evaluate<Vec<2>, barycentric<2>>);
OKTM_PLAIN_FUNCTION(oktmBaryCentric_v3_32f,             evaluate<Vec<3>, barycentric<3>>);
OKTM_PLAIN_FUNCTION(oktmBaryCentric_v4_32f,             evaluate<Vec<4>, barycentric<4>>);
// Each point is followed by its tangent. At weight 0.5 the factors of p1 − p2, t1 and t2 are −0.5,
// 0.125 and −0.125, so the result is the midpoint plus (t1 − t2) / 8.
OKTM_PLAIN_FUNCTION(oktmHermite_v2_32f,                 evaluate<Vec<2>, hermite<2>>);
OKTM_PLAIN_FUNCTION(oktmHermite_v3_32f,                 evaluate<Vec<3>, hermite<3>>);
OKTM_PLAIN_FUNCTION(oktmHermite_v4_32f,                 evaluate<Vec<4>, hermite<4>>);
// For points 0, 1, 2, 3 at weight 0.5 both tangents are 1 and their terms cancel, which leaves
// 1.5.
OKTM_PLAIN_FUNCTION(oktmInterpolationCatmullRom_v2_32f, evaluate<Vec<2>, catmullRom<2>>);
OKTM_PLAIN_FUNCTION(oktmInterpolationCatmullRom_v3_32f, evaluate<Vec<3>, catmullRom<3>>);
OKTM_PLAIN_FUNCTION(oktmInterpolationCatmullRom_v4_32f, evaluate<Vec<4>, catmullRom<4>>);
// clang-format on

} // namespace oktm::geom3d
