// The transpose of each matrix of an array times one vector, or times its own.
#include "product/vector/product.h"

namespace oktm::vector_product {

using namespace grouped;

// dst is an array although src2 is one vector, since an array on either side makes a batch. The
// stored rows of each matrix are the columns of its transpose, so orders 3 to 6 load them as they
// lie.
template <class T, class Layout, const Groupings& groupings>
using Tav = MatrixVectorProducts<T, Layout, Matrices, Vector, Use::transposed, groupings>;

// One count serves matrices, vectors and results: object i is matrix i times vector i. For 100
// objects of order 3 work() gives 900 + 300 + 300 = 1500.
template <class T, class Layout, const Groupings& groupings>
using Tava = MatrixVectorProducts<T, Layout, Matrices, Vectors, Use::transposed, groupings>;

// clang-format off
OKTM_ARRAY_FUNCTION(oktmMul_tav_32f,    (Tav<float,   Standard,        downColumns>), {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tav_32f_L,  (Tav<float,   ObjectPointers,  downColumns>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tav_32f_P,  (Tav<float,   ElementPointers, inOrder>),     {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tav_64f,    (Tav<double,  Standard,        inOrder>),     {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tav_64f_L,  (Tav<double,  ObjectPointers,  inPairs>),     {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tav_64f_P,  (Tav<double,  ElementPointers, inOrder>),     {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tava_32f,   (Tava<float,  Standard,        downColumns>), {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tava_32f_L, (Tava<float,  ObjectPointers,  downColumns>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tava_32f_P, (Tava<float,  ElementPointers, inOrder>),     {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tava_64f,   (Tava<double, Standard,        inOrder>),     {3600, 1440});
// The grouping differs from the inPairs of oktmMul_tav_64f_L, so repeating one vector for all
// matrices may not reproduce that function's last bits.
OKTM_ARRAY_FUNCTION(oktmMul_tava_64f_L, (Tava<double, ObjectPointers,  asFourLanes>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tava_64f_P, (Tava<double, ElementPointers, inOrder>),     {1440});
// clang-format on

} // namespace oktm::vector_product
