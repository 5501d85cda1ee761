// Each matrix of an array times one vector, or times its own.
#include "product/vector/product.h"

namespace oktm::vector_product {

using namespace grouped;

// The table is a template argument, so each function fixes its rounding at compile time. All
// matrices of the array meet one x here.
template <class T, class Layout, const Groupings& groupings>
using Mav = MatrixVectorProducts<T, Layout, Matrices, Vector, Use::plain, groupings>;

template <class T, class Layout, const Groupings& groupings>
using Mava = MatrixVectorProducts<T, Layout, Matrices, Vectors, Use::plain, groupings>;

// clang-format off
OKTM_ARRAY_FUNCTION(oktmMul_mav_32f,    (Mav<float,   Standard,        alongRows>), {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mav_32f_L,  (Mav<float,   ObjectPointers,  alongRows>), {3600, 1440});
// Element pointers go with inOrder for both element types: four products are summed as ((p0 + p1)
// + p2) + p3.
OKTM_ARRAY_FUNCTION(oktmMul_mav_32f_P,  (Mav<float,   ElementPointers, inOrder>),   {1440});
// Doubles pair neighbours, (p0 + p1) + (p2 + p3), where floats in the same layout use (p0 + p2) +
// (p1 + p3). Exchanging the tables would change the last bits of results.
OKTM_ARRAY_FUNCTION(oktmMul_mav_64f,    (Mav<double,  Standard,        inPairs>),   {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mav_64f_L,  (Mav<double,  ObjectPointers,  inPairs>),   {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mav_64f_P,  (Mav<double,  ElementPointers, inOrder>),   {1440});
// Each function for pairs uses the same table as its single-vector counterpart above.
OKTM_ARRAY_FUNCTION(oktmMul_mava_32f,   (Mava<float,  Standard,        alongRows>), {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mava_32f_L, (Mava<float,  ObjectPointers,  alongRows>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mava_32f_P, (Mava<float,  ElementPointers, inOrder>),   {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mava_64f,   (Mava<double, Standard,        inPairs>),   {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mava_64f_L, (Mava<double, ObjectPointers,  inPairs>),   {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mava_64f_P, (Mava<double, ElementPointers, inOrder>),   {1440});
// clang-format on

} // namespace oktm::vector_product
