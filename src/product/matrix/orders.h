// The orders of summation of the matrix products. Callers can rely on every entry, to the bit.
#pragma once

#include "product/matrix/general.h"
#include "product/matrix/square.h"
#include "product/short_block.h"

namespace oktm::matrix_product {

/// The groupings of one kernel for the square orders 3 to 6.
using Squares = std::array<Grouping, 4>;

namespace squares {
using enum Grouping;
// clang-format off
//                                   order 3   order 4   order 5       order 6
inline constexpr Squares chains     {chain,    chain,    chain,        chain};
inline constexpr Squares cornerOf5  {chain,    chain,    pairedCorner, chain};
inline constexpr Squares columnOf5  {chain,    chain,    pairedColumn, chain};
inline constexpr Squares pairs      {chain,    paired,   paired,       paired};
inline constexpr Squares zeroAt6    {chain,    chain,    chain,        fromZero};
inline constexpr Squares zeroFrom4  {chain,    fromZero, fromZero,     fromZero};
inline constexpr Squares zeroAlways {fromZero, fromZero, fromZero,     fromZero};
inline constexpr Squares lanesFrom4 {fromZero, lanes,    lanes,        lanes};
// clang-format on
} // namespace squares

/// Order 2 has the bits of a product of any size, at several times its speed. Two terms fill no lanes but those of
/// `tm` in double precision, and (0 + p0) + (0 + p1) equals (0 + p0) + p1 in every rounding mode.
inline constexpr Grouping groupingOfOrder2 = Grouping::fromZero;

/// What sets one function's sums apart. Each row of a table of functions names its departures from these defaults.
struct Orders {
    Squares contiguous = squares::chains;
    Squares strided = squares::chains; ///< and element pointers
    /// Whether the contiguous kernel sums other sizes in lanes. No other kernel does.
    bool inLanes = true;
};

/// The lane sums of a contiguous product of any size. They depend on the row of the result, never on its column.
template <class T>
constexpr RowSchedules rowSchedules(Use left, Use right) {
    constexpr Lanes full = fullBlockLanes<T>, two{.width = 2}, twoSetsOfTwo{.width = 2, .sets = 2, .step = 8};
    constexpr Lanes ofThree = shortBlockLanes<T>(3, 0), lone = shortBlockLanes<T>(1, 0);
    constexpr Lanes first = shortBlockLanes<T>(2, 0), second = shortBlockLanes<T>(2, 1);
    const bool mt = left == Use::plain && right == Use::transposed, tm = left == Use::transposed && right == Use::plain;
    constexpr bool isFloat = std::is_same_v<T, float>;
    // clang-format off
    //                              blocks  3 left   2 left         1 left
    if (mt)                 return {full,   ofThree, first, second, lone};
    else if (tm && isFloat) return {full,   full,    full,  full,   full};
    else if (tm)            return {two,    two,     two,   two,    twoSetsOfTwo};
    else                    return {full,   full,    full,  full,   lone};
    // clang-format on
}

inline constexpr RowSchedules plainRows{Lanes{}, Lanes{}, Lanes{}, Lanes{}, Lanes{}};

} // namespace oktm::matrix_product
