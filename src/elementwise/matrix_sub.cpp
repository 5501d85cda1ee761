// Matrix minus matrix, of two single matrices or two arrays.
#include "elementwise/matrix_sum.h"

namespace oktm {

using enum Letter;

// clang-format off
OKTM_FUNCTION(oktmSub_mm_32f,   (MatrixSub<m, m, float,  Standard>));
OKTM_FUNCTION(oktmSub_mm_32f_P, (MatrixSub<m, m, float,  ElementPointers>));
OKTM_FUNCTION(oktmSub_mm_64f,   (MatrixSub<m, m, double, Standard>));
OKTM_FUNCTION(oktmSub_mm_64f_P, (MatrixSub<m, m, double, ElementPointers>));

// Subtraction does not commute, so mt and tm both need their rows. Exchanging the letters in one
// of them would turn the sign of the result.
OKTM_FUNCTION(oktmSub_mt_32f,   (MatrixSub<m, t, float,  Standard>));
OKTM_FUNCTION(oktmSub_mt_32f_P, (MatrixSub<m, t, float,  ElementPointers>));
OKTM_FUNCTION(oktmSub_mt_64f,   (MatrixSub<m, t, double, Standard>));
OKTM_FUNCTION(oktmSub_mt_64f_P, (MatrixSub<m, t, double, ElementPointers>));

OKTM_FUNCTION(oktmSub_tm_32f,   (MatrixSub<t, m, float,  Standard>));
OKTM_FUNCTION(oktmSub_tm_32f_P, (MatrixSub<t, m, float,  ElementPointers>));
OKTM_FUNCTION(oktmSub_tm_64f,   (MatrixSub<t, m, double, Standard>));
OKTM_FUNCTION(oktmSub_tm_64f_P, (MatrixSub<t, m, double, ElementPointers>));

OKTM_FUNCTION(oktmSub_tt_32f,   (MatrixSub<t, t, float,  Standard>));
OKTM_FUNCTION(oktmSub_tt_32f_P, (MatrixSub<t, t, float,  ElementPointers>));
OKTM_FUNCTION(oktmSub_tt_64f,   (MatrixSub<t, t, double, Standard>));
OKTM_FUNCTION(oktmSub_tt_64f_P, (MatrixSub<t, t, double, ElementPointers>));

// Forms that pair an array with a single matrix are in matrix_sub_mixed.cpp. No row here names a
// CheckOrder, so this file has no using enum for it; a row that passes stridesFirst would need
// one.
OKTM_ARRAY_FUNCTION(oktmSub_mama_32f,   (MatrixSub<ma, ma, float,  Standard>),        below3000);
// As in the sums, below3000 is kept for Standard floats, and every other array row takes
// below2000.
OKTM_ARRAY_FUNCTION(oktmSub_mama_32f_L, (MatrixSub<ma, ma, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mama_32f_P, (MatrixSub<ma, ma, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mama_64f,   (MatrixSub<ma, ma, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mama_64f_L, (MatrixSub<ma, ma, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mama_64f_P, (MatrixSub<ma, ma, double, ElementPointers>), below2000);

// Only the second source is transposed, so mapPackedObjects packs floats up to 4×4, which is 64 of
// the 72 bytes allowed, and leaves 5×5 and 6×6 over.
OKTM_ARRAY_FUNCTION(oktmSub_mata_32f,   (MatrixSub<ma, ta, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_mata_32f_L, (MatrixSub<ma, ta, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mata_32f_P, (MatrixSub<ma, ta, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mata_64f,   (MatrixSub<ma, ta, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mata_64f_L, (MatrixSub<ma, ta, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_mata_64f_P, (MatrixSub<ma, ta, double, ElementPointers>), below2000);

// pack reads the transposed source through a transposed view: for 3×3, packed element 1 is row 0,
// column 1 of the view, and so stored element 3. The other source is loaded as it lies.
OKTM_ARRAY_FUNCTION(oktmSub_tama_32f,   (MatrixSub<ta, ma, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_tama_32f_L, (MatrixSub<ta, ma, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tama_32f_P, (MatrixSub<ta, ma, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tama_64f,   (MatrixSub<ta, ma, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tama_64f_L, (MatrixSub<ta, ma, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tama_64f_P, (MatrixSub<ta, ma, double, ElementPointers>), below2000);

// Transposing the difference of the stored matrices gives the difference of the transposed ones,
// so mapPackedAndTranspose holds for minus as well. At order 3, destination element 5 comes from 5
// % 3 · 3 + 5 / 3 = 7. Both sources are loaded before the store, so an object may be written over
// its own source.
OKTM_ARRAY_FUNCTION(oktmSub_tata_32f,   (MatrixSub<ta, ta, float,  Standard>),        below3000);
OKTM_ARRAY_FUNCTION(oktmSub_tata_32f_L, (MatrixSub<ta, ta, float,  ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tata_32f_P, (MatrixSub<ta, ta, float,  ElementPointers>), below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tata_64f,   (MatrixSub<ta, ta, double, Standard>),        below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tata_64f_L, (MatrixSub<ta, ta, double, ObjectPointers>),  below2000);
OKTM_ARRAY_FUNCTION(oktmSub_tata_64f_P, (MatrixSub<ta, ta, double, ElementPointers>), below2000);
// clang-format on

} // namespace oktm
