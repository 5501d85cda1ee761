// Matrix minus matrix, of an array and a single matrix in either order.
#include "elementwise/matrix_sum.h"

namespace oktm {

using enum Letter;
using enum CheckOrder;

// clang-format off
OKTM_ARRAY_FUNCTION(oktmSub_mam_32f,   (MatrixSub<ma, m, float,  Standard, stridesFirst>), below3000);
// Pointer layouts take below2000 even for floats; only the Standard float row of each group has
// below3000.
OKTM_ARRAY_FUNCTION(oktmSub_mam_32f_L, (MatrixSub<ma, m, float,  ObjectPointers>),         below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mam_32f_P, (MatrixSub<ma, m, float,  ElementPointers>),        below2000);
// Four rows in this file pass stridesFirst: the Standard ones of mam and mma, float and double.
// Pairs with t or ta, and all pointer layouts, rely on the default.
OKTM_ARRAY_FUNCTION(oktmSub_mam_64f,   (MatrixSub<ma, m, double, Standard, stridesFirst>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mam_64f_L, (MatrixSub<ma, m, double, ObjectPointers>),         below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mam_64f_P, (MatrixSub<ma, m, double, ElementPointers>),        below2000);

// Since t does not count as a transpose in mapPackedObjects, the limit of 72 bytes does not touch
// this group. Objects whose rows abut can be packed at every size from 3 to 6.
OKTM_ARRAY_FUNCTION(oktmSub_mat_32f,   (MatrixSub<ma, t, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_mat_32f_L, (MatrixSub<ma, t, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mat_32f_P, (MatrixSub<ma, t, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mat_64f,   (MatrixSub<ma, t, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mat_64f_L, (MatrixSub<ma, t, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mat_64f_P, (MatrixSub<ma, t, double, ElementPointers>), below2000);

// The array is the transposed source here, so its elements are gathered again for every object,
// unlike those of a single matrix.
OKTM_ARRAY_FUNCTION(oktmSub_tam_32f,   (MatrixSub<ta, m, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_tam_32f_L, (MatrixSub<ta, m, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tam_32f_P, (MatrixSub<ta, m, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tam_64f,   (MatrixSub<ta, m, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tam_64f_L, (MatrixSub<ta, m, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tam_64f_P, (MatrixSub<ta, m, double, ElementPointers>), below2000);

// One transpose is counted, for ta alone, which puts this group under the same limit as tam: float
// up to 4×4, double up to 3×3.
OKTM_ARRAY_FUNCTION(oktmSub_tat_32f,   (MatrixSub<ta, t, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_tat_32f_L, (MatrixSub<ta, t, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tat_32f_P, (MatrixSub<ta, t, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tat_64f,   (MatrixSub<ta, t, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tat_64f_L, (MatrixSub<ta, t, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tat_64f_P, (MatrixSub<ta, t, double, ElementPointers>), below2000);

// The groups from here on have the single matrix first. They cannot be served by exchanging the
// operands of mam, mat, tam and tat, because the difference would change its sign.
OKTM_ARRAY_FUNCTION(oktmSub_mma_32f,   (MatrixSub<m, ma, float,  Standard, stridesFirst>), below3000);
OKTM_ARRAY_FUNCTION(oktmSub_mma_32f_L, (MatrixSub<m, ma, float,  ObjectPointers>),         below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mma_32f_P, (MatrixSub<m, ma, float,  ElementPointers>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mma_64f,   (MatrixSub<m, ma, double, Standard, stridesFirst>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mma_64f_L, (MatrixSub<m, ma, double, ObjectPointers>),         below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mma_64f_P, (MatrixSub<m, ma, double, ElementPointers>),        below2000);

// The transposed array is now the second source. mapPackedObjects adds up the transposes of both
// sides, so the limit is the same as for tam.
OKTM_ARRAY_FUNCTION(oktmSub_mta_32f,   (MatrixSub<m, ta, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_mta_32f_L, (MatrixSub<m, ta, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mta_32f_P, (MatrixSub<m, ta, float,  ElementPointers>), below2000);
// For doubles, 3×3 fills the 72 bytes exactly and is still packed, while 4×4 needs 128 and is left
// over.
OKTM_ARRAY_FUNCTION(oktmSub_mta_64f,   (MatrixSub<m, ta, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mta_64f_L, (MatrixSub<m, ta, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mta_64f_P, (MatrixSub<m, ta, double, ElementPointers>), below2000);

// No ta takes part, so no size is ruled out: a float 6×6 of 144 bytes can still be packed,
// provided the rows of both sources and the destination abut.
OKTM_ARRAY_FUNCTION(oktmSub_tma_32f,   (MatrixSub<t, ma, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_tma_32f_L, (MatrixSub<t, ma, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tma_32f_P, (MatrixSub<t, ma, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tma_64f,   (MatrixSub<t, ma, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tma_64f_L, (MatrixSub<t, ma, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tma_64f_P, (MatrixSub<t, ma, double, ElementPointers>), below2000);

// The counterpart of tat. Its single matrix can be packed once and held through the slice, but ta
// has to be gathered per object, so the 72 bytes apply again.
OKTM_ARRAY_FUNCTION(oktmSub_tta_32f,   (MatrixSub<t, ta, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_tta_32f_L, (MatrixSub<t, ta, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tta_32f_P, (MatrixSub<t, ta, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tta_64f,   (MatrixSub<t, ta, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tta_64f_L, (MatrixSub<t, ta, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tta_64f_P, (MatrixSub<t, ta, double, ElementPointers>), below2000);
// clang-format on

} // namespace oktm
