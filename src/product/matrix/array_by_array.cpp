// Two arrays of matrices, object by object.
#include "product/matrix/products.h"

namespace oktm::matrix_product {

// clang-format off
OKTM_ARRAY_FUNCTION(oktmMul_mama_32f,   (Products<float, ma, ma, Standard,        Orders{.contiguous = cornerOf5, .strided = zeroAt6}>), {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mama_32f_L, (Products<float, ma, ma, ObjectPointers,  Orders{.contiguous = columnOf5}>),                     {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mama_32f_P, (Products<float, ma, ma, ElementPointers>),                                                      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mata_32f,   (Products<float, ma, ta, Standard,        Orders{.contiguous = columnOf5}>),                     {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mata_32f_L, (Products<float, ma, ta, ObjectPointers,  Orders{.contiguous = columnOf5}>),                     {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mata_32f_P, (Products<float, ma, ta, ElementPointers>),                                                      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tama_32f,   (Products<float, ta, ma, Standard>),                                                             {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tama_32f_L, (Products<float, ta, ma, ObjectPointers>),                                                       {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tama_32f_P, (Products<float, ta, ma, ElementPointers>),                                                      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tata_32f,   (Products<float, ta, ta, Standard,        Orders{.contiguous = columnOf5}>),                     {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tata_32f_L, (Products<float, ta, ta, ObjectPointers,  Orders{.contiguous = columnOf5}>),                     {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tata_32f_P, (Products<float, ta, ta, ElementPointers>),                                                      {1440});

OKTM_ARRAY_FUNCTION(oktmMul_mama_64f,   (Products<double, ma, ma, Standard>),                                  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mama_64f_L, (Products<double, ma, ma, ObjectPointers>),                            {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mama_64f_P, (Products<double, ma, ma, ElementPointers>),                           {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mata_64f,   (Products<double, ma, ta, Standard,        Orders{.inLanes = false}>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mata_64f_L, (Products<double, ma, ta, ObjectPointers>),                            {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mata_64f_P, (Products<double, ma, ta, ElementPointers>),                           {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tama_64f,   (Products<double, ta, ma, Standard>),                                  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tama_64f_L, (Products<double, ta, ma, ObjectPointers>),                            {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tama_64f_P, (Products<double, ta, ma, ElementPointers>),                           {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tata_64f,   (Products<double, ta, ta, Standard>),                                  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tata_64f_L, (Products<double, ta, ta, ObjectPointers>),                            {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tata_64f_P, (Products<double, ta, ta, ElementPointers>),                           {1440});
// clang-format on

} // namespace oktm::matrix_product
