/*
 * Binds each transform function to a template that reads a 4 × 4 matrix, multiplies one row vector
 * or a strided array of them by it, and stores the results. The homogeneous array forms take two
 * points at a time, the others one. Each array form sums in the same order as its single form.
 */
#include "geom3d/transform.h"
#include "frame/entry.h"

namespace oktm::geom3d {

// clang-format off
OKTM_PLAIN_FUNCTION(oktmAffineTransform_m4v2_32f,        transformOne<Homogeneous<2>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransform_m4v2a_32f,       transformArrayInPairs<2>);
OKTM_PLAIN_FUNCTION(oktmAffineTransform_m4v3_32f,        transformOne<Homogeneous<3>>);
// With a count of 5, points 0 to 3 go in two pairs and point 4 goes alone.
OKTM_PLAIN_FUNCTION(oktmAffineTransform_m4v3a_32f,       transformArrayInPairs<3>);
OKTM_PLAIN_FUNCTION(oktmAffineTransform_m4v4_32f,        transformOne<Homogeneous<4>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransform_m4v4a_32f,       transformArrayInPairs<4>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformCoord_m4v2_32f,   transformOne<Coordinates<2>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformCoord_m4v2a_32f,  transformArray<Coordinates<2>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformCoord_m4v3_32f,   transformOne<Coordinates<3>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformCoord_m4v3a_32f,  transformArray<Coordinates<3>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformNormal_m4v2_32f,  transformOne<Direction<2>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformNormal_m4v2a_32f, transformArray<Direction<2>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformNormal_m4v3_32f,  transformOne<Direction<3>>);
OKTM_PLAIN_FUNCTION(oktmAffineTransformNormal_m4v3a_32f, transformArray<Direction<3>>);
// clang-format on

} // namespace oktm::geom3d
