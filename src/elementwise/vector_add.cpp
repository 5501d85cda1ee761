// Vector plus vector and vector plus constant.
#include "elementwise/call.h"

namespace oktm {
namespace {

// The policy for sums of two vectors, and the base of OrderedAddition, which keeps this sweep and
// replaces only the operation.
struct Addition {
    template <class>
    using Operation = Plus;

    // Scattered and strided operands leave at the first test, so the later ones may assume
    // contiguous elements.
    static constexpr Sweep sweep(Path path) {
        if (path.kind != Kernel::contiguous)
            return byElement;
        if (path.isFloat || path.isArray())
            return atOnce;
        // Only single double vectors get here. Size 6 goes atOnce whatever y is. Size 4 does so
        // for vector plus vector but goes byElement for vector plus constant, where path.y is c.
        // Size 3 goes byElement in both cases.
        return path.size == 6 || (path.size == 4 && path.y == Letter::v) ? atOnce : byElement;
    }
};

/// Of two NaNs, a sum with a constant keeps the left one in its row below: the vector's beside a scalar, but the
/// constant's beside a constant array.
struct OrderedAddition : Addition {
    // This hides the Operation of the base by name, at compile time, so it takes effect only where
    // Map is given OrderedAddition itself. T must be passed on: OrderedPlus compares it with the
    // register type to choose between the float and double, scalar and packed instructions.
    template <class T>
    using Operation = OrderedPlus<T>;
};

template <Letter x, Letter y, class T, class Layout, CheckOrder order = CheckOrder::usual>
using Add = Map<Addition, x, y, T, Layout, order>;

// Unlike Add, this alias has no CheckOrder parameter, so its rows all take the default of Map.
template <Letter x, Letter y, class T, class Layout>
using OrderedAdd = Map<OrderedAddition, x, y, T, Layout>;

} // namespace

using enum Letter;
using enum CheckOrder;

// clang-format off
OKTM_FUNCTION(oktmAdd_vv_32f,   (Add<v, v, float,  Standard>));
OKTM_FUNCTION(oktmAdd_vv_32f_P, (Add<v, v, float,  ElementPointers>));
OKTM_FUNCTION(oktmAdd_vv_64f,   (Add<v, v, double, Standard>));
OKTM_FUNCTION(oktmAdd_vv_64f_P, (Add<v, v, double, ElementPointers>));

// An array plus a single vector is the one combination in this file that passes countLate; the
// rows for two arrays below keep the usual order. The limits repeat in every array block of this
// file, so a change to one row leaves its counterparts behind.
OKTM_ARRAY_FUNCTION(oktmAdd_vav_32f,   (Add<va, v, float,  Standard, countLate>),        {4800});
OKTM_ARRAY_FUNCTION(oktmAdd_vav_32f_L, (Add<va, v, float,  ObjectPointers, countLate>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vav_32f_P, (Add<va, v, float,  ElementPointers, countLate>), {1500});
OKTM_ARRAY_FUNCTION(oktmAdd_vav_64f,   (Add<va, v, double, Standard, countLate>),        {1400});
OKTM_ARRAY_FUNCTION(oktmAdd_vav_64f_L, (Add<va, v, double, ObjectPointers, countLate>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vav_64f_P, (Add<va, v, double, ElementPointers, countLate>), {1500});

OKTM_ARRAY_FUNCTION(oktmAdd_vava_32f,   (Add<va, va, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_32f_L, (Add<va, va, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_32f_P, (Add<va, va, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_64f,   (Add<va, va, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_64f_L, (Add<va, va, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_64f_P, (Add<va, va, double, ElementPointers>), {1500});

// The vector is x, and OrderedPlus keeps the NaN of x. If element and constant are both NaN, the
// result carries the element's payload.
OKTM_FUNCTION(oktmAdd_vc_32f,   (OrderedAdd<v, c, float,  Standard>));
OKTM_FUNCTION(oktmAdd_vc_32f_P, (OrderedAdd<v, c, float,  ElementPointers>));
OKTM_FUNCTION(oktmAdd_vc_64f,   (OrderedAdd<v, c, double, Standard>));
OKTM_FUNCTION(oktmAdd_vc_64f_P, (OrderedAdd<v, c, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmAdd_vac_32f,   (OrderedAdd<va, c, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmAdd_vac_32f_L, (OrderedAdd<va, c, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vac_32f_P, (OrderedAdd<va, c, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmAdd_vac_64f,   (OrderedAdd<va, c, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmAdd_vac_64f_L, (OrderedAdd<va, c, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vac_64f_P, (OrderedAdd<va, c, double, ElementPointers>), {1500});

// The template letters are reversed against the function's name on purpose: the constant array is
// x here, so its NaN wins over the vector's. Putting them in the order of the name would leave
// ordinary sums alone but change which NaN comes out.
OKTM_ARRAY_FUNCTION(oktmAdd_vca_32f,   (OrderedAdd<ca, v, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmAdd_vca_32f_L, (OrderedAdd<ca, v, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vca_32f_P, (OrderedAdd<ca, v, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmAdd_vca_64f,   (OrderedAdd<ca, v, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmAdd_vca_64f_L, (OrderedAdd<ca, v, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vca_64f_P, (OrderedAdd<ca, v, double, ElementPointers>), {1500});

// The constants come first here too, for the same reason as in the block above.
OKTM_ARRAY_FUNCTION(oktmAdd_vaca_32f,   (OrderedAdd<ca, va, float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmAdd_vaca_32f_L, (OrderedAdd<ca, va, float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vaca_32f_P, (OrderedAdd<ca, va, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmAdd_vaca_64f,   (OrderedAdd<ca, va, double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmAdd_vaca_64f_L, (OrderedAdd<ca, va, double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vaca_64f_P, (OrderedAdd<ca, va, double, ElementPointers>), {1500});
// clang-format on

} // namespace oktm
