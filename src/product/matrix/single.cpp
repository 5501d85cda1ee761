// One matrix times one matrix.
#include "product/matrix/products.h"

namespace oktm::matrix_product {
namespace {

// The sizes are fixed and the rows dense, so null pointers are all that is refused, and dst is
// then left untouched. Both sources are loaded before the first store, so dst may be either of
// them. Each element is ((p0 + p1) + p2) + p3, whatever Orders the functions below are given.
OktResult multiplyDense4x4(const float* src1, const float* src2, float* dst) {
    const OktResult status = firstFailure(nulls(src1, src2, dst));
    if (status == oktStatusOk)
        multiplySquare<4>(denseMatrix(src1, 4), denseMatrix(src2, 4), denseMatrix(dst, 4));
    return status;
}

} // namespace

OKTM_PLAIN_FUNCTION(oktmMul_mm4x4_32f, multiplyDense4x4);

// clang-format off
OKTM_FUNCTION(oktmMul_mm_32f,   (Products<float, m, m, Standard,        Orders{.contiguous = columnOf5}>));
OKTM_FUNCTION(oktmMul_mm_32f_P, (Products<float, m, m, ElementPointers>));
// The stored widths have to agree here: a src1 of width 3 and height 2 with a src2 of width 3 and
// height 5 gives 2 rows of 5 columns.
OKTM_FUNCTION(oktmMul_mt_32f,   (Products<float, m, t, Standard,        Orders{.contiguous = pairs}>));
OKTM_FUNCTION(oktmMul_mt_32f_P, (Products<float, m, t, ElementPointers>));
// The named table applies to contiguous squares of order 3 to 6; strided ones keep the default.
OKTM_FUNCTION(oktmMul_tm_32f,   (Products<float, t, m, Standard,        Orders{.contiguous = zeroAt6}>));
OKTM_FUNCTION(oktmMul_tm_32f_P, (Products<float, t, m, ElementPointers>));
OKTM_FUNCTION(oktmMul_tt_32f,   (Products<float, t, t, Standard,        Orders{.contiguous = columnOf5}>));
OKTM_FUNCTION(oktmMul_tt_32f_P, (Products<float, t, t, ElementPointers>));

OKTM_FUNCTION(oktmMul_mm_64f,   (Products<double, m, m, Standard>));
OKTM_FUNCTION(oktmMul_mm_64f_P, (Products<double, m, m, ElementPointers>));
OKTM_FUNCTION(oktmMul_mt_64f,   (Products<double, m, t, Standard>));
OKTM_FUNCTION(oktmMul_mt_64f_P, (Products<double, m, t, ElementPointers>));
OKTM_FUNCTION(oktmMul_tm_64f,   (Products<double, t, m, Standard>));
OKTM_FUNCTION(oktmMul_tm_64f_P, (Products<double, t, m, ElementPointers>));
OKTM_FUNCTION(oktmMul_tt_64f,   (Products<double, t, t, Standard>));
OKTM_FUNCTION(oktmMul_tt_64f_P, (Products<double, t, t, ElementPointers>));
// clang-format on

} // namespace oktm::matrix_product
