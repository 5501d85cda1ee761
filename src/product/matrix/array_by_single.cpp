// Each matrix of an array times one matrix.
#include "product/matrix/products.h"

namespace oktm::matrix_product {

// clang-format off
OKTM_ARRAY_FUNCTION(oktmMul_mam_32f,   (Products<float, ma, m, Standard,        Orders{.contiguous = cornerOf5}>),                       {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mam_32f_L, (Products<float, ma, m, ObjectPointers,  Orders{.contiguous = columnOf5, .strided = zeroFrom4}>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mam_32f_P, (Products<float, ma, m, ElementPointers, Orders{.strided = zeroFrom4}>),                          {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mat_32f,   (Products<float, ma, t, Standard,        Orders{.contiguous = columnOf5, .strided = zeroFrom4}>), {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mat_32f_L, (Products<float, ma, t, ObjectPointers,  Orders{.contiguous = columnOf5, .strided = zeroFrom4}>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mat_32f_P, (Products<float, ma, t, ElementPointers, Orders{.strided = zeroFrom4}>),                          {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tam_32f,   (Products<float, ta, m, Standard,        Orders{.strided = zeroFrom4}>),                          {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tam_32f_L, (Products<float, ta, m, ObjectPointers,  Orders{.strided = zeroFrom4}>),                          {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tam_32f_P, (Products<float, ta, m, ElementPointers, Orders{.strided = zeroFrom4}>),                          {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tat_32f,   (Products<float, ta, t, Standard,        Orders{.contiguous = columnOf5}>),                       {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tat_32f_L, (Products<float, ta, t, ObjectPointers,  Orders{.contiguous = columnOf5, .strided = zeroFrom4}>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tat_32f_P, (Products<float, ta, t, ElementPointers>),                                                        {1440});

OKTM_ARRAY_FUNCTION(oktmMul_mam_64f,   (Products<double, ma, m, Standard>),        {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mam_64f_L, (Products<double, ma, m, ObjectPointers>),  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mam_64f_P, (Products<double, ma, m, ElementPointers>), {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mat_64f,   (Products<double, ma, t, Standard>),        {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mat_64f_L, (Products<double, ma, t, ObjectPointers>),  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mat_64f_P, (Products<double, ma, t, ElementPointers>), {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tam_64f,   (Products<double, ta, m, Standard>),        {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tam_64f_L, (Products<double, ta, m, ObjectPointers>),  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tam_64f_P, (Products<double, ta, m, ElementPointers>), {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tat_64f,   (Products<double, ta, t, Standard>),        {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tat_64f_L, (Products<double, ta, t, ObjectPointers>),  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tat_64f_P, (Products<double, ta, t, ElementPointers>), {1440});
// clang-format on

} // namespace oktm::matrix_product
