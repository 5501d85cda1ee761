// Matrix plus matrix.
#include "elementwise/matrix_sum.h"

namespace oktm {

using enum Letter;
using enum CheckOrder;

// clang-format off
OKTM_FUNCTION(oktmAdd_mm_32f,   (MatrixAdd<m, m, float,  Standard>));
// Two single matrices come as Standard and ElementPointers only; ObjectPointers appears just with
// arrays.
OKTM_FUNCTION(oktmAdd_mm_32f_P, (MatrixAdd<m, m, float,  ElementPointers>));
OKTM_FUNCTION(oktmAdd_mm_64f,   (MatrixAdd<m, m, double, Standard>));
OKTM_FUNCTION(oktmAdd_mm_64f_P, (MatrixAdd<m, m, double, ElementPointers>));

// Addition commutes, so there is no row for mt: a caller with m + t exchanges the operands and
// uses this one.
OKTM_FUNCTION(oktmAdd_tm_32f,   (MatrixAdd<t, m, float,  Standard>));
OKTM_FUNCTION(oktmAdd_tm_32f_P, (MatrixAdd<t, m, float,  ElementPointers>));
OKTM_FUNCTION(oktmAdd_tm_64f,   (MatrixAdd<t, m, double, Standard>));
OKTM_FUNCTION(oktmAdd_tm_64f_P, (MatrixAdd<t, m, double, ElementPointers>));

OKTM_FUNCTION(oktmAdd_tt_32f,   (MatrixAdd<t, t, float,  Standard>));
OKTM_FUNCTION(oktmAdd_tt_32f_P, (MatrixAdd<t, t, float,  ElementPointers>));
OKTM_FUNCTION(oktmAdd_tt_64f,   (MatrixAdd<t, t, double, Standard>));
OKTM_FUNCTION(oktmAdd_tt_64f_P, (MatrixAdd<t, t, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmAdd_mam_32f,   (MatrixAdd<ma, m, float,  Standard, stridesFirst>), below3000);
// below3000 goes with Standard floats only. Doubles and both pointer layouts take below2000, here
// and in all groups that follow.
OKTM_ARRAY_FUNCTION(oktmAdd_mam_32f_L, (MatrixAdd<ma, m, float,  ObjectPointers>),         below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mam_32f_P, (MatrixAdd<ma, m, float,  ElementPointers>),        below2000);
// stridesFirst is given to the two Standard rows of ma with m and to no others. A row copied from
// here for another pair of letters would bring it along.
OKTM_ARRAY_FUNCTION(oktmAdd_mam_64f,   (MatrixAdd<ma, m, double, Standard, stridesFirst>), below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mam_64f_L, (MatrixAdd<ma, m, double, ObjectPointers>),         below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mam_64f_P, (MatrixAdd<ma, m, double, ElementPointers>),        below2000);

// This is not tam with its operands exchanged: here the single matrix has the letter t, there the
// array is the transposed one. Both groups are needed.
OKTM_ARRAY_FUNCTION(oktmAdd_mat_32f,   (MatrixAdd<ma, t, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmAdd_mat_32f_L, (MatrixAdd<ma, t, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mat_32f_P, (MatrixAdd<ma, t, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mat_64f,   (MatrixAdd<ma, t, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mat_64f_L, (MatrixAdd<ma, t, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mat_64f_P, (MatrixAdd<ma, t, double, ElementPointers>), below2000);

// In mapPacked, a source that varies is packed anew for each group of objects, while one that does
// not is packed once before the loop and held.
OKTM_ARRAY_FUNCTION(oktmAdd_tam_32f,   (MatrixAdd<ta, m, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmAdd_tam_32f_L, (MatrixAdd<ta, m, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tam_32f_P, (MatrixAdd<ta, m, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tam_64f,   (MatrixAdd<ta, m, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tam_64f_L, (MatrixAdd<ta, m, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tam_64f_P, (MatrixAdd<ta, m, double, ElementPointers>), below2000);

// mapPackedObjects counts ta as a transpose but not t, so this pair counts one and the limit of 72
// bytes applies. A float 4×4 has 64 bytes and may be packed; a 5×5 has 100 and is left over.
OKTM_ARRAY_FUNCTION(oktmAdd_tat_32f,   (MatrixAdd<ta, t, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmAdd_tat_32f_L, (MatrixAdd<ta, t, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tat_32f_P, (MatrixAdd<ta, t, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tat_64f,   (MatrixAdd<ta, t, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tat_64f_L, (MatrixAdd<ta, t, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tat_64f_P, (MatrixAdd<ta, t, double, ElementPointers>), below2000);

// Both letters can stream, so mapPackedObjects skips its path of one object per register lane for
// them. mapAsOneRun wants at least 64 elements: eight 3×3 objects have 72 and qualify if they
// abut, seven have 63 and do not.
OKTM_ARRAY_FUNCTION(oktmAdd_mama_32f,   (MatrixAdd<ma, ma, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmAdd_mama_32f_L, (MatrixAdd<ma, ma, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mama_32f_P, (MatrixAdd<ma, ma, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mama_64f,   (MatrixAdd<ma, ma, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mama_64f_L, (MatrixAdd<ma, ma, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_mama_64f_P, (MatrixAdd<ma, ma, double, ElementPointers>), below2000);

OKTM_ARRAY_FUNCTION(oktmAdd_tama_32f,   (MatrixAdd<ta, ma, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmAdd_tama_32f_L, (MatrixAdd<ta, ma, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tama_32f_P, (MatrixAdd<ta, ma, float,  ElementPointers>), below2000);
// A double 3×3 has 9 · 8 = 72 bytes, just within the limit for one transposed source. A 4×4 has
// 128, so mapPackedObjects returns slice.begin and leaves the whole slice to its caller.
OKTM_ARRAY_FUNCTION(oktmAdd_tama_64f,   (MatrixAdd<ta, ma, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tama_64f_L, (MatrixAdd<ta, ma, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tama_64f_P, (MatrixAdd<ta, ma, double, ElementPointers>), below2000);

// With two transposed sources, mapPackedAndTranspose adds the elements as they are stored and
// transposes only the sum. At order 3, element 1 of the destination is element 1 % 3 · 3 + 1 / 3 =
// 3 of that sum.
OKTM_ARRAY_FUNCTION(oktmAdd_tata_32f,   (MatrixAdd<ta, ta, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmAdd_tata_32f_L, (MatrixAdd<ta, ta, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tata_32f_P, (MatrixAdd<ta, ta, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tata_64f,   (MatrixAdd<ta, ta, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tata_64f_L, (MatrixAdd<ta, ta, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmAdd_tata_64f_P, (MatrixAdd<ta, ta, double, ElementPointers>), below2000);
// clang-format on

} // namespace oktm
