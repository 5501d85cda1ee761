// Linear combinations of two vectors, and saxpy.
#include "elementwise/call.h"

namespace oktm {
namespace {

// Handed to Map as a policy: Operation gives the formula for one element, and sweep the order in
// which objects of size 3 to 6 are read and written.
struct LinearCombination {
    template <class T>
    using Operation = Combination<T>;

    // Whatever the path, an object of size 3 to 6 is read in full before its first result is
    // stored, so a destination shifted over a source of the same object still gets results from
    // the old values. It is constexpr because a Sweep serves as a template argument of mapFixed.
    static constexpr Sweep sweep(Path) { return atOnce; }
};

struct ScaledAddition {
    template <class T>
    using Operation = ScaledPlus<T>;

    // Unlike LinearCombination, the order depends on the path here, and callers with overlapping
    // operands can see it.
    static constexpr Sweep sweep(Path path) {
        // rereadsSingle stays false for these kernels, so a single operand is read once for a
        // slice.
        if (path.kind != Kernel::contiguous)
            return atOnce;
        // With the destination one element past a float source, result 0 is read back as source
        // element 1. Doubles go in pairs: size 3 reads and writes elements 0 and 1 together, then
        // element 2 alone.
        if (!path.isArray())
            return path.isFloat ? byElement : byPair;
        // A caller who stores result 0 over the single vector sees whether later objects read it again.
        const bool holdsSingle =
            path.isFloat ? path.y == Letter::v && path.size % 2 == 0 && path.isAligned : !path.hasObjectPointers;
        // An aligned contiguous float vav of size 4 holds its single vector, while size 5 reads it
        // again for each object. Float vva always rereads, as its y is va. Doubles reread only
        // with object pointers.
        return holdsSingle ? atOnce : rereadingSingle(atOnce);
    }
};

template <Letter x, Letter y, class T, class Layout>
using LComb = Map<LinearCombination, x, y, T, Layout>;

template <Letter x, Letter y, class T, class Layout>
using Saxpy = Map<ScaledAddition, x, y, T, Layout>;

} // namespace

using enum Letter;

// clang-format off
OKTM_FUNCTION(oktmLComb_vv_32f,   (LComb<v, v, float,  Standard>));
// The parentheses keep the preprocessor from splitting the template arguments at their commas.
OKTM_FUNCTION(oktmLComb_vv_32f_P, (LComb<v, v, float,  ElementPointers>));
OKTM_FUNCTION(oktmLComb_vv_64f,   (LComb<v, v, double, Standard>));
OKTM_FUNCTION(oktmLComb_vv_64f_P, (LComb<v, v, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmLComb_vav_32f,   (LComb<va, v, float,  Standard>),        {4500});
// Braces do not shield a comma from the preprocessor, so this initialiser reaches the macro in two
// pieces and has to stay last. The designators must keep the order contiguous, strided.
OKTM_ARRAY_FUNCTION(oktmLComb_vav_32f_L, (LComb<va, v, float,  ObjectPointers>),  {.contiguous = 4500, .strided = 3750});
OKTM_ARRAY_FUNCTION(oktmLComb_vav_32f_P, (LComb<va, v, float,  ElementPointers>), {4500});
OKTM_ARRAY_FUNCTION(oktmLComb_vav_64f,   (LComb<va, v, double, Standard>),        {4500});
OKTM_ARRAY_FUNCTION(oktmLComb_vav_64f_L, (LComb<va, v, double, ObjectPointers>),  {4500});
OKTM_ARRAY_FUNCTION(oktmLComb_vav_64f_P, (LComb<va, v, double, ElementPointers>), {4500});

OKTM_ARRAY_FUNCTION(oktmLComb_vava_32f,   (LComb<va, va, float,  Standard>),        {4500});
OKTM_ARRAY_FUNCTION(oktmLComb_vava_32f_L, (LComb<va, va, float,  ObjectPointers>),  {.contiguous = 4500, .strided = 3750});
OKTM_ARRAY_FUNCTION(oktmLComb_vava_32f_P, (LComb<va, va, float,  ElementPointers>), {4500});
OKTM_ARRAY_FUNCTION(oktmLComb_vava_64f,   (LComb<va, va, double, Standard>),        {4500});
OKTM_ARRAY_FUNCTION(oktmLComb_vava_64f_L, (LComb<va, va, double, ObjectPointers>),  {4500});
OKTM_ARRAY_FUNCTION(oktmLComb_vava_64f_P, (LComb<va, va, double, ElementPointers>), {4500});

OKTM_FUNCTION(oktmSaxpy_vv_32f,   (Saxpy<v, v, float,  Standard>));
OKTM_FUNCTION(oktmSaxpy_vv_32f_P, (Saxpy<v, v, float,  ElementPointers>));
OKTM_FUNCTION(oktmSaxpy_vv_64f,   (Saxpy<v, v, double, Standard>));
OKTM_FUNCTION(oktmSaxpy_vv_64f_P, (Saxpy<v, v, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmSaxpy_vav_32f,   (Saxpy<va, v, float,  Standard>),        {.contiguous = 3000, .strided = 2000});
// Both numbers are half those of the Standard row above.
OKTM_ARRAY_FUNCTION(oktmSaxpy_vav_32f_L, (Saxpy<va, v, float,  ObjectPointers>),  {.contiguous = 1500, .strided = 1000});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vav_32f_P, (Saxpy<va, v, float,  ElementPointers>), {1200});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vav_64f,   (Saxpy<va, v, double, Standard>),        {.contiguous = 3000, .strided = 1200});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vav_64f_L, (Saxpy<va, v, double, ObjectPointers>),  {1000});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vav_64f_P, (Saxpy<va, v, double, ElementPointers>), {1200});

OKTM_ARRAY_FUNCTION(oktmSaxpy_vva_32f,   (Saxpy<v, va, float,  Standard>),        {.contiguous = 3000, .strided = 2000});
// Not a mirror of vav: one number stands here, where oktmSaxpy_vav_32f_L has separate ones for
// contiguous and strided.
OKTM_ARRAY_FUNCTION(oktmSaxpy_vva_32f_L, (Saxpy<v, va, float,  ObjectPointers>),  {1500});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vva_32f_P, (Saxpy<v, va, float,  ElementPointers>), {1200});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vva_64f,   (Saxpy<v, va, double, Standard>),        {.contiguous = 3000, .strided = 1200});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vva_64f_L, (Saxpy<v, va, double, ObjectPointers>),  {1000});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vva_64f_P, (Saxpy<v, va, double, ElementPointers>), {1200});

OKTM_ARRAY_FUNCTION(oktmSaxpy_vava_32f,   (Saxpy<va, va, float,  Standard>),        {.contiguous = 3000, .strided = 2000});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vava_32f_L, (Saxpy<va, va, float,  ObjectPointers>),  {.contiguous = 1500, .strided = 1000});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vava_32f_P, (Saxpy<va, va, float,  ElementPointers>), {1200});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vava_64f,   (Saxpy<va, va, double, Standard>),        {.contiguous = 3000, .strided = 1200});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vava_64f_L, (Saxpy<va, va, double, ObjectPointers>),  {1000});
OKTM_ARRAY_FUNCTION(oktmSaxpy_vava_64f_P, (Saxpy<va, va, double, ElementPointers>), {1200});
// clang-format on

} // namespace oktm
