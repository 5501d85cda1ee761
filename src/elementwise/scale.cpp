// Vectors and matrices times constants.
#include "elementwise/call.h"

namespace oktm {
namespace {

// The policy that Map receives for every product here: Operation names the arithmetic for one pair
// of elements, and sweep picks the order in which the elements are visited. It has no data members
// and serves purely as a type.
struct Scaling {
    // The element type stays unnamed because Times deduces its operands, scalar or register, at
    // the call. OrderedAddition in vector_add.cpp is a policy that does use this parameter.
    template <class>
    using Operation = Times;

    // The order of the tests matters: a scattered or strided matrix is caught by the first one and
    // never reaches byTwoRows. Asking only path.x about matrices is enough, since the constant is
    // y in every row of the table.
    static constexpr Sweep sweep(Path path) {
        if (path.kind != Kernel::contiguous)
            return byElement;
        if (isMatrix(path.x))
            return byTwoRows;
        // The whole chain of || is the condition of ?:. A single contiguous double vector thus
        // goes byElement at size 3 or 4 and atOnce at size 6, while a float one goes atOnce at any
        // size.
        return path.isFloat || path.isArray() || path.size == 6 ? atOnce : byElement;
    }
};

template <Letter x, Letter y, class T, class Layout>
using Mul = Map<Scaling, x, y, T, Layout>;

} // namespace

using enum Letter;

// clang-format off
OKTM_FUNCTION(oktmMul_vc_32f,   (Mul<v, c, float,  Standard>));
// The parentheses around the Map type keep the commas between its template arguments from
// splitting it into several macro arguments.
OKTM_FUNCTION(oktmMul_vc_32f_P, (Mul<v, c, float,  ElementPointers>));
OKTM_FUNCTION(oktmMul_vc_64f,   (Mul<v, c, double, Standard>));
OKTM_FUNCTION(oktmMul_vc_64f_P, (Mul<v, c, double, ElementPointers>));

// A threshold is the largest work estimate that stays on the calling thread, as 2000 - 1 for
// "below 2000" in matrix_sum.h shows. A contiguous call estimated at 2500 stays here; one at 2501
// is over the limit.
OKTM_ARRAY_FUNCTION(oktmMul_vac_32f,   (Mul<va, c, float,  Standard>),        {.contiguous = 2500, .strided = 1440});
OKTM_ARRAY_FUNCTION(oktmMul_vac_32f_L, (Mul<va, c, float,  ObjectPointers>),  {.contiguous = 3600, .strided = 1440});
OKTM_ARRAY_FUNCTION(oktmMul_vac_32f_P, (Mul<va, c, float,  ElementPointers>), {1440});
OKTM_ARRAY_FUNCTION(oktmMul_vac_64f,   (Mul<va, c, double, Standard>),        {.contiguous = 3600, .strided = 1440});
OKTM_ARRAY_FUNCTION(oktmMul_vac_64f_L, (Mul<va, c, double, ObjectPointers>),  {.contiguous = 3600, .strided = 1440});
OKTM_ARRAY_FUNCTION(oktmMul_vac_64f_P, (Mul<va, c, double, ElementPointers>), {1440});

// The vector is the same for every object and the constant changes: Term::at fetches constant i
// for object i.
OKTM_ARRAY_FUNCTION(oktmMul_vca_32f,   (Mul<v, ca, float,  Standard>),        {2100});
OKTM_ARRAY_FUNCTION(oktmMul_vca_32f_L, (Mul<v, ca, float,  ObjectPointers>),  {1200});
OKTM_ARRAY_FUNCTION(oktmMul_vca_32f_P, (Mul<v, ca, float,  ElementPointers>), {650});
OKTM_ARRAY_FUNCTION(oktmMul_vca_64f,   (Mul<v, ca, double, Standard>),        {2100});
OKTM_ARRAY_FUNCTION(oktmMul_vca_64f_L, (Mul<v, ca, double, ObjectPointers>),  {1200});
OKTM_ARRAY_FUNCTION(oktmMul_vca_64f_P, (Mul<v, ca, double, ElementPointers>), {650});

OKTM_ARRAY_FUNCTION(oktmMul_vaca_32f,   (Mul<va, ca, float,  Standard>),        {2100});
OKTM_ARRAY_FUNCTION(oktmMul_vaca_32f_L, (Mul<va, ca, float,  ObjectPointers>),  {1200});
OKTM_ARRAY_FUNCTION(oktmMul_vaca_32f_P, (Mul<va, ca, float,  ElementPointers>), {650});
OKTM_ARRAY_FUNCTION(oktmMul_vaca_64f,   (Mul<va, ca, double, Standard>),        {2100});
OKTM_ARRAY_FUNCTION(oktmMul_vaca_64f_L, (Mul<va, ca, double, ObjectPointers>),  {1200});
OKTM_ARRAY_FUNCTION(oktmMul_vaca_64f_P, (Mul<va, ca, double, ElementPointers>), {650});

OKTM_FUNCTION(oktmMul_mc_32f,   (Mul<m, c, float,  Standard>));
OKTM_FUNCTION(oktmMul_mc_32f_P, (Mul<m, c, float,  ElementPointers>));
OKTM_FUNCTION(oktmMul_mc_64f,   (Mul<m, c, double, Standard>));
OKTM_FUNCTION(oktmMul_mc_64f_P, (Mul<m, c, double, ElementPointers>));

// Term::at takes the result's height as the row length of the stored operand, then transposes the
// view.
OKTM_FUNCTION(oktmMul_tc_32f,   (Mul<t, c, float,  Standard>));
OKTM_FUNCTION(oktmMul_tc_32f_P, (Mul<t, c, float,  ElementPointers>));
OKTM_FUNCTION(oktmMul_tc_64f,   (Mul<t, c, double, Standard>));
OKTM_FUNCTION(oktmMul_tc_64f_P, (Mul<t, c, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmMul_mac_32f,   (Mul<ma, c, float,  Standard>),        {3500});
OKTM_ARRAY_FUNCTION(oktmMul_mac_32f_L, (Mul<ma, c, float,  ObjectPointers>),  {.contiguous = 3500, .strided = 1500});
OKTM_ARRAY_FUNCTION(oktmMul_mac_32f_P, (Mul<ma, c, float,  ElementPointers>), {1700});
OKTM_ARRAY_FUNCTION(oktmMul_mac_64f,   (Mul<ma, c, double, Standard>),        {3500});
OKTM_ARRAY_FUNCTION(oktmMul_mac_64f_L, (Mul<ma, c, double, ObjectPointers>),  {3500});
OKTM_ARRAY_FUNCTION(oktmMul_mac_64f_P, (Mul<ma, c, double, ElementPointers>), {1700});

// These limits match the untransposed rows above one for one.
OKTM_ARRAY_FUNCTION(oktmMul_tac_32f,   (Mul<ta, c, float,  Standard>),        {3500});
OKTM_ARRAY_FUNCTION(oktmMul_tac_32f_L, (Mul<ta, c, float,  ObjectPointers>),  {.contiguous = 3500, .strided = 1500});
OKTM_ARRAY_FUNCTION(oktmMul_tac_32f_P, (Mul<ta, c, float,  ElementPointers>), {1700});
OKTM_ARRAY_FUNCTION(oktmMul_tac_64f,   (Mul<ta, c, double, Standard>),        {3500});
OKTM_ARRAY_FUNCTION(oktmMul_tac_64f_L, (Mul<ta, c, double, ObjectPointers>),  {3500});
OKTM_ARRAY_FUNCTION(oktmMul_tac_64f_P, (Mul<ta, c, double, ElementPointers>), {1700});
// clang-format on

} // namespace oktm
