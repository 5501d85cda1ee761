// How the Cholesky kernels spread long sums over lanes. Their terms are subtracted from a running value.
#pragma once

#include "arith/lane_sum.h"
#include "frame/kernel_table.h"

namespace oktm::cholesky {

// clang-format off
// The factorisation and the forward pass.         contiguous   strided      scattered
inline constexpr KernelTable<Lanes> rowLanes     {{{8, 2},      {8},         {8}},
                                                  {{4, 4},      {2, 2, 8},   {4, 2, 16}}};
// The backward pass.
inline constexpr KernelTable<Lanes> columnLanes  {{{8, 2},      {8},         {8}},
                                                  {{4, 4},      {2, 2, 8},   {2, 2, 8}}};
// clang-format on

/// Arrays of strided vectors depart from the tables: both their passes keep two running values.
inline constexpr Lanes stridedArrayLanes{2};

/// start − x(0)·y(0) − … − x(length − 1)·y(length − 1)
template <Lanes shape, class X, class Y, class T = typename X::Element>
T subtractProducts(std::type_identity_t<T> start, const X& x, const Y& y, Index length, Index head = 0) {
    return laneSum<shape, std::minus<>>([&](auto at) { return at(x) * at(y); }, length, head, start);
}

} // namespace oktm::cholesky
