// The values of the 3D functions, and their way from and to the caller's dense floats.
#pragma once

#include "arith/row.h"
#include "frame/view.h"

#include <oktm.h>

#include <tuple>

namespace oktm::geom3d {

template <int N>
using Vec = Row<float, N>;

/// Row after row. Vectors are rows that multiply it from the left, so row 3 holds the translation.
using Mat4 = Rows<float, 4>;

template <class... Components>
Vec<sizeof...(Components)> vec(Components... components) {
    const float values[] = {static_cast<float>(components)...};
    return Vec<sizeof...(Components)>::of([&](int j) { return values[j]; });
}

template <class Value>
Value load(const float* from) {
    if constexpr (std::is_same_v<Value, Mat4>)
        return loadRows<4>(denseMatrix(from, 4));
    else
        return Value::load(from);
}

template <class Value>
float load(float scalar) {
    return scalar;
}

inline void store(int* to, bool flag) { elementAt(to) = flag ? 1 : 0; }
inline void store(float* to, float x) { elementAt(to) = x; }
inline void store(float* to, const Mat4& m) { storeRows(denseMatrix(to, 4), m); }

template <int N>
void store(float* to, const Vec<N>& x) {
    x.store(to);
}

/// A whole function: applies `formula` to all arguments but the last, pointers standing for the Values that they point
/// to, and stores the result through the last. Everything is read before anything is written, so the destination may
/// be any source.
template <class Value, auto formula, class... Arguments>
OktResult evaluate(Arguments... arguments) {
    constexpr std::size_t sources = sizeof...(Arguments) - 1;
    const std::tuple all{arguments...};
    [&]<std::size_t... k>(std::index_sequence<k...>) {
        store(std::get<sources>(all), formula(load<Value>(std::get<k>(all))...));
    }
    (std::make_index_sequence<sources>{});
    return oktStatusOk;
}

} // namespace oktm::geom3d
