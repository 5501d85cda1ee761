// One matrix times a vector, or times each vector of an array.
#include "product/vector/product.h"

namespace oktm::vector_product {

using namespace grouped;

template <class T, class Layout, const Groupings& groupings>
using Mv = MatrixVectorProducts<T, Layout, Matrix, Vector, Use::plain, groupings>;

template <class T, class Layout, const Groupings& groupings>
using Tv = MatrixVectorProducts<T, Layout, Matrix, Vector, Use::transposed, groupings>;

template <class T, class Layout, const Groupings& groupings>
using Mva = MatrixVectorProducts<T, Layout, Matrix, Vectors, Use::plain, groupings>;

template <class T, class Layout, const Groupings& groupings>
using Tva = MatrixVectorProducts<T, Layout, Matrix, Vectors, Use::transposed, groupings>;

using MvaRowByRow =
    MatrixVectorProducts<float, Standard, Matrix, Vectors, Use::plain, alongRows, alignedRows, Walk::rowByRow>;

// clang-format off
OKTM_FUNCTION(oktmMul_mv_32f,   (Mv<float,  Standard,        fourInPairs>));
OKTM_FUNCTION(oktmMul_mv_32f_P, (Mv<float,  ElementPointers, inOrder>));
OKTM_FUNCTION(oktmMul_mv_64f,   (Mv<double, Standard,        inPairs>));
OKTM_FUNCTION(oktmMul_mv_64f_P, (Mv<double, ElementPointers, inOrder>));
OKTM_FUNCTION(oktmMul_tv_32f,   (Tv<float,  Standard,        fourInPairs>));
OKTM_FUNCTION(oktmMul_tv_32f_P, (Tv<float,  ElementPointers, inOrder>));
OKTM_FUNCTION(oktmMul_tv_64f,   (Tv<double, Standard,        inOrder>));
OKTM_FUNCTION(oktmMul_tv_64f_P, (Tv<double, ElementPointers, inOrder>));
// clang-format on

// clang-format off
OKTM_ARRAY_FUNCTION(oktmMul_mva_32f,   (MvaRowByRow),                                  {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_32f_L, (Mva<float,    ObjectPointers,  asEightLanes>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_32f_P, (Mva<float,    ElementPointers, inOrder>),      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_64f,   (Mva<double,   Standard,        inPairs>),      {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_64f_L, (Mva<double,   ObjectPointers,  inPairs>),      {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_64f_P, (Mva<double,   ElementPointers, inOrder>),      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_32f,   (Tva<float,    Standard,        downColumns>),  {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_32f_L, (Tva<float,    ObjectPointers,  asEightLanes>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_32f_P, (Tva<float,    ElementPointers, inOrder>),      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_64f,   (Tva<double,   Standard,        inOrder>),      {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_64f_L, (Tva<double,   ObjectPointers,  asFourLanes>),  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_64f_P, (Tva<double,   ElementPointers, inOrder>),      {1440});
// clang-format on

} // namespace oktm::vector_product
