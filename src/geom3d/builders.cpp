/*
 * Ties the entry points that build 4×4 matrices to their inline builders. Handedness is a template
 * argument, so an LH and RH pair shares one template. Translations sit in the last row, which
 * makes points row vectors.
 */
#include "geom3d/builders.h"
#include "frame/entry.h"

namespace oktm::geom3d {

// clang-format off
OKTM_PLAIN_FUNCTION(oktmIdentity_m4_32f,               evaluate<Vec<3>, identity>);
OKTM_PLAIN_FUNCTION(oktmScaling_m4_32f,                evaluate<Vec<3>, scaling>);
OKTM_PLAIN_FUNCTION(oktmTranslation_m4_32f,            evaluate<Vec<3>, translation>);
OKTM_PLAIN_FUNCTION(oktmRotationX_m4_32f,              evaluate<Vec<3>, rotationX>);
OKTM_PLAIN_FUNCTION(oktmRotationY_m4_32f,              evaluate<Vec<3>, rotationY>);
OKTM_PLAIN_FUNCTION(oktmRotationZ_m4_32f,              evaluate<Vec<3>, rotationZ>);
// The angles come as yaw, pitch, roll, but with row vectors roll acts first and yaw last.
OKTM_PLAIN_FUNCTION(oktmRotationYawPitchRoll_m4_32f,   evaluate<Vec<3>, yawPitchRoll>);
OKTM_PLAIN_FUNCTION(oktmRotationAxis_v3m4_32f,         evaluate<Vec<3>, rotationAbout>);
// With up parallel to the line of sight, cross3(up, z) vanishes and leaves no x axis.
OKTM_PLAIN_FUNCTION(oktmLookAtLH_m4_32f,               evaluate<Vec<3>, lookAt<Hand::left>>);
OKTM_PLAIN_FUNCTION(oktmLookAtRH_m4_32f,               evaluate<Vec<3>, lookAt<Hand::right>>);
OKTM_PLAIN_FUNCTION(oktmOrthoLH_m4_32f,                evaluate<Vec<3>, orthographic<Hand::left>>);
// With zNear 1 and zFar 3, z becomes −0.5 · z − 0.5, so −1 maps to 0 and −3 to 1.
OKTM_PLAIN_FUNCTION(oktmOrthoRH_m4_32f,                evaluate<Vec<3>, orthographic<Hand::right>>);
OKTM_PLAIN_FUNCTION(oktmOrthoOffCenterLH_m4_32f,       evaluate<Vec<3>, orthographicOffCenter<Hand::left>>);
OKTM_PLAIN_FUNCTION(oktmOrthoOffCenterRH_m4_32f,       evaluate<Vec<3>, orthographicOffCenter<Hand::right>>);
OKTM_PLAIN_FUNCTION(oktmPerspectiveLH_m4_32f,          evaluate<Vec<3>, perspective<Hand::left>>);
OKTM_PLAIN_FUNCTION(oktmPerspectiveRH_m4_32f,          evaluate<Vec<3>, perspective<Hand::right>>);
OKTM_PLAIN_FUNCTION(oktmPerspectiveFovLH_m4_32f,       evaluate<Vec<3>, perspectiveFov<Hand::left>>);
OKTM_PLAIN_FUNCTION(oktmPerspectiveFovRH_m4_32f,       evaluate<Vec<3>, perspectiveFov<Hand::right>>);
// Bounds left −1 and right 3 put 2 / −4 = −0.5 into the z row.
OKTM_PLAIN_FUNCTION(oktmPerspectiveOffCenterLH_m4_32f, evaluate<Vec<3>, perspectiveOffCenter<Hand::left>>);
OKTM_PLAIN_FUNCTION(oktmPerspectiveOffCenterRH_m4_32f, evaluate<Vec<3>, perspectiveOffCenter<Hand::right>>);
// clang-format on

} // namespace oktm::geom3d
