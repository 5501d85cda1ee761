// Vector minus vector, vector minus constant and constant minus vector.
#include "elementwise/call.h"

namespace oktm {
namespace {

// The policy for all differences. Map gets the operands as x and y, and Minus computes x - y, so
// the order of the letters in each row below decides the sign of the result.
struct Subtraction {
    template <class>
    using Operation = Minus;

    // The sweep depends on the path alone and not on the operation's values. Each test narrows
    // what the next one sees: first to contiguous operands, then to single double vectors, and
    // last to those with a vector on the left.
    static constexpr Sweep sweep(Path path) {
        if (path.kind != Kernel::contiguous)
            return byElement;
        if (path.isFloat || path.isArray())
            return atOnce;
        // Constant minus vector: size 3 goes byElement, sizes 4 and 6 go atOnce. This must come
        // before the last line, which would send size 4 byElement.
        if (path.x == Letter::c)
            return path.size > 3 ? atOnce : byElement;
        // Here x is a vector. Vector minus vector goes atOnce only at size 6; at size 4 it goes
        // byElement, where Addition would choose atOnce. Vector minus constant goes byElement at
        // every size, because path.y is then c.
        return path.size == 6 && path.y == Letter::v ? atOnce : byElement;
    }
};

// Rows that leave out the last argument get the usual order of checks; the vav rows are the ones
// that override it.
template <Letter x, Letter y, class T, class Layout, CheckOrder order = CheckOrder::usual>
using Sub = Map<Subtraction, x, y, T, Layout, order>;

} // namespace

using enum Letter;
using enum CheckOrder;

// clang-format off
OKTM_FUNCTION(oktmSub_vv_32f,   (Sub<v, v, float,  Standard>));
OKTM_FUNCTION(oktmSub_vv_32f_P, (Sub<v, v, float,  ElementPointers>));
OKTM_FUNCTION(oktmSub_vv_64f,   (Sub<v, v, double, Standard>));
OKTM_FUNCTION(oktmSub_vv_64f_P, (Sub<v, v, double, ElementPointers>));

// Only an array minus a single vector passes countLate. The mirrored block below, a single vector
// minus an array, keeps the usual order, so the two blocks are not interchangeable patterns.
OKTM_ARRAY_FUNCTION(oktmSub_vav_32f,   (Sub<va, v, float,  Standard, countLate>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_vav_32f_L, (Sub<va, v, float,  ObjectPointers, countLate>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vav_32f_P, (Sub<va, v, float,  ElementPointers, countLate>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_vav_64f,   (Sub<va, v, double, Standard, countLate>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_vav_64f_L, (Sub<va, v, double, ObjectPointers, countLate>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vav_64f_P, (Sub<va, v, double, ElementPointers, countLate>), {1500});

// The single vector is the left operand, so each result is that vector minus object i of the
// array.
OKTM_ARRAY_FUNCTION(oktmSub_vva_32f,   (Sub<v, va, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_vva_32f_L, (Sub<v, va, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vva_32f_P, (Sub<v, va, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_vva_64f,   (Sub<v, va, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_vva_64f_L, (Sub<v, va, double, ObjectPointers>),  {2500});
// The one array row without thresholds, hence the plain macro; its float counterpart above has a
// limit of 1500.
OKTM_FUNCTION      (oktmSub_vva_64f_P, (Sub<v, va, double, ElementPointers>)); // never forks

// The limits depend on layout and precision, not on the operands: 4800 for float and 1400 for
// double in the standard layout, and 2500 and 1500 for the two pointer layouts in either
// precision.
OKTM_ARRAY_FUNCTION(oktmSub_vava_32f,   (Sub<va, va, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_vava_32f_L, (Sub<va, va, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vava_32f_P, (Sub<va, va, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_vava_64f,   (Sub<va, va, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_vava_64f_L, (Sub<va, va, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vava_64f_P, (Sub<va, va, double, ElementPointers>), {1500});

// For double these rows always take the byElement sweep, while the float rows go atOnce when
// contiguous.
OKTM_FUNCTION(oktmSub_vc_32f,   (Sub<v, c, float,  Standard>));
OKTM_FUNCTION(oktmSub_vc_32f_P, (Sub<v, c, float,  ElementPointers>));
OKTM_FUNCTION(oktmSub_vc_64f,   (Sub<v, c, double, Standard>));
OKTM_FUNCTION(oktmSub_vc_64f_P, (Sub<v, c, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmSub_vac_32f,   (Sub<va, c, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_vac_32f_L, (Sub<va, c, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vac_32f_P, (Sub<va, c, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_vac_64f,   (Sub<va, c, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_vac_64f_L, (Sub<va, c, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vac_64f_P, (Sub<va, c, double, ElementPointers>), {1500});

// The template letters follow the name here, vector first. The vca rows of vector_add.cpp put the
// constants first instead, which a difference does not allow: it would turn v - c into c - v.
OKTM_ARRAY_FUNCTION(oktmSub_vca_32f,   (Sub<v, ca, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_vca_32f_L, (Sub<v, ca, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vca_32f_P, (Sub<v, ca, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_vca_64f,   (Sub<v, ca, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_vca_64f_L, (Sub<v, ca, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vca_64f_P, (Sub<v, ca, double, ElementPointers>), {1500});

OKTM_ARRAY_FUNCTION(oktmSub_vaca_32f,   (Sub<va, ca, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_vaca_32f_L, (Sub<va, ca, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vaca_32f_P, (Sub<va, ca, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_vaca_64f,   (Sub<va, ca, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_vaca_64f_L, (Sub<va, ca, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_vaca_64f_P, (Sub<va, ca, double, ElementPointers>), {1500});

// The constant is x, which makes these the rows that reach the path.x == Letter::c test in sweep
// when T is double and the operands are contiguous.
OKTM_FUNCTION(oktmSub_cv_32f,   (Sub<c, v, float,  Standard>));
OKTM_FUNCTION(oktmSub_cv_32f_P, (Sub<c, v, float,  ElementPointers>));
OKTM_FUNCTION(oktmSub_cv_64f,   (Sub<c, v, double, Standard>));
OKTM_FUNCTION(oktmSub_cv_64f_P, (Sub<c, v, double, ElementPointers>));

// One constant serves all objects: Term::at fills the left side with the same scalar for every i.
OKTM_ARRAY_FUNCTION(oktmSub_cva_32f,   (Sub<c, va, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_cva_32f_L, (Sub<c, va, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_cva_32f_P, (Sub<c, va, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_cva_64f,   (Sub<c, va, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_cva_64f_L, (Sub<c, va, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_cva_64f_P, (Sub<c, va, double, ElementPointers>), {1500});

// The reverse of the block above: the vector is fixed and the left side is filled with constant i
// for object i, so results differ between objects through the constants alone.
OKTM_ARRAY_FUNCTION(oktmSub_cav_32f,   (Sub<ca, v, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_cav_32f_L, (Sub<ca, v, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_cav_32f_P, (Sub<ca, v, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_cav_64f,   (Sub<ca, v, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_cav_64f_L, (Sub<ca, v, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_cav_64f_P, (Sub<ca, v, double, ElementPointers>), {1500});

// Constant i goes with vector i, and both sides advance together.
OKTM_ARRAY_FUNCTION(oktmSub_cava_32f,   (Sub<ca, va, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmSub_cava_32f_L, (Sub<ca, va, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_cava_32f_P, (Sub<ca, va, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmSub_cava_64f,   (Sub<ca, va, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmSub_cava_64f_L, (Sub<ca, va, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmSub_cava_64f_P, (Sub<ca, va, double, ElementPointers>), {1500});
// clang-format on

} // namespace oktm
