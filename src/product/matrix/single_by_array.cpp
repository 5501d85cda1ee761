// One matrix times each matrix of an array.
#include "product/matrix/products.h"

namespace oktm::matrix_product {

// clang-format off
OKTM_ARRAY_FUNCTION(oktmMul_mma_32f,   (Products<float, m, ma, Standard,        Orders{.contiguous = columnOf5}>),  {2500, 1440});
// Streaming past the cache is compiled for the Standard layout alone, so results reached through
// ObjectPointers take ordinary stores at any size.
OKTM_ARRAY_FUNCTION(oktmMul_mma_32f_L, (Products<float, m, ma, ObjectPointers,  Orders{.contiguous = columnOf5}>),  {3600, 1440});
// For squares whose three operands are all structs of arrays, src1 is spread over the lanes once
// and each lane forms another product: of a slice of 20, 16 go eight abreast and the last 4 one by
// one.
OKTM_ARRAY_FUNCTION(oktmMul_mma_32f_P, (Products<float, m, ma, ElementPointers>),                                   {1440});
// For squares of order 2 to 6, src1 is copied before the loop over a slice, so a result that
// overlaps it does not alter the factor of later products in that slice.
OKTM_ARRAY_FUNCTION(oktmMul_mta_32f,   (Products<float, m, ta, Standard,        Orders{.contiguous = pairs}>),      {2500, 1440});
// The table differs from that of the Standard layout above, so the same matrices can round
// differently in the two.
OKTM_ARRAY_FUNCTION(oktmMul_mta_32f_L, (Products<float, m, ta, ObjectPointers,  Orders{.contiguous = zeroAlways}>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mta_32f_P, (Products<float, m, ta, ElementPointers>),                                   {1440});
// The copy of src1 is taken through its transposed view, so the loop works on the matrix as used.
OKTM_ARRAY_FUNCTION(oktmMul_tma_32f,   (Products<float, t, ma, Standard>),                                          {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tma_32f_L, (Products<float, t, ma, ObjectPointers>),                                    {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tma_32f_P, (Products<float, t, ma, ElementPointers>),                                   {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tta_32f,   (Products<float, t, ta, Standard,        Orders{.contiguous = pairs}>),      {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tta_32f_L, (Products<float, t, ta, ObjectPointers,  Orders{.contiguous = zeroAlways}>), {3600, 1440});
// With both factors transposed, scattered squares of order 2 go column by column, one object at a
// time, and not abreast.
OKTM_ARRAY_FUNCTION(oktmMul_tta_32f_P, (Products<float, t, ta, ElementPointers>),                                   {1440});

OKTM_ARRAY_FUNCTION(oktmMul_mma_64f,   (Products<double, m, ma, Standard>),                                          {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mma_64f_L, (Products<double, m, ma, ObjectPointers>),                                    {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mma_64f_P, (Products<double, m, ma, ElementPointers>),                                   {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mta_64f,   (Products<double, m, ta, Standard>),                                          {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mta_64f_L, (Products<double, m, ta, ObjectPointers>),                                    {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mta_64f_P, (Products<double, m, ta, ElementPointers>),                                   {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tma_64f,   (Products<double, t, ma, Standard>),                                          {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tma_64f_L, (Products<double, t, ma, ObjectPointers>),                                    {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tma_64f_P, (Products<double, t, ma, ElementPointers>),                                   {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tta_64f,   (Products<double, t, ta, Standard>),                                          {3600, 1440});
// The one double function here with a contiguous table of its own; changing the default Orders
// leaves its contiguous squares of order 3 to 6 as they are.
OKTM_ARRAY_FUNCTION(oktmMul_tta_64f_L, (Products<double, t, ta, ObjectPointers,  Orders{.contiguous = lanesFrom4}>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tta_64f_P, (Products<double, t, ta, ElementPointers>),                                   {1440});
// clang-format on

} // namespace oktm::matrix_product
