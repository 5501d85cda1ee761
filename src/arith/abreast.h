// Several objects abreast: lane l of every value belongs to object l.
//
// A small factorisation is one long chain of roots and divisions, which no arrangement of one object's elements can
// shorten. Written over `Abreast` values, the same text works on one object or on a register full of them, and since
// lanes round as scalars do, with the same bits.
#pragma once

#include "arith/row.h"

namespace oktm {

/// One element of each of `width` objects.
template <class T, int width>
using Abreast = std::conditional_t<width == 1, T, Row<T, width>>;

/// N elements, and N × N elements, of objects abreast.
template <class Value, int N>
using SmallVector = std::array<Value, std::size_t{N}>;

template <class Value, int N>
using SmallMatrix = SmallVector<SmallVector<Value, N>, N>;

/// element(0) … element(width − 1)
template <int width>
auto arrayOf(auto&& element) {
    std::array<decltype(element(0)), width> all;
    repeat(Size<width>{}, [&](Index l) { all[l] = element(l); });
    return all;
}

template <class View, std::size_t width>
auto rowOfEach(const std::array<View, width>& matrices, Index r) {
    return arrayOf<width>([&](Index l) { return matrices[l].row(r); });
}

/// Reads the first `length` elements of each vector view into x. Adjacent elements travel in pairs.
template <class View, std::size_t width, class Value, std::size_t capacity, int N>
void loadAbreast(const std::array<View, width>& vectors, std::array<Value, capacity>& x, Size<N> length) {
    const Index paired = View::isContiguous ? length / 2 * 2 : 0;
    repeat(length, [&](Index j) {
        if constexpr (width == 1)
            x[j] = vectors[0](j);
        else if (j >= paired)
            x[j] = Value::of([&](int l) { return vectors[l](j); });
        else if (j % 2 == 1)
            Value::unzip([&](int l) { return vectors[l].address(j - 1); }, x[j - 1], x[j]);
    });
}

/// Writes the first `length` elements of each vector view.
template <class View, std::size_t width, class Value, std::size_t capacity, int N>
void storeAbreast(const std::array<View, width>& vectors, const std::array<Value, capacity>& x, Size<N> length) {
    const Index paired = View::isContiguous ? length / 2 * 2 : 0;
    repeat(length, [&](Index j) {
        if constexpr (width == 1)
            vectors[0](j) = x[j];
        else if (j >= paired)
            repeat(Size<width>{}, [&](Index l) { vectors[l](j) = x[j][l]; });
        else if (j % 2 == 1)
            Value::zip([&](int l) { return vectors[l].address(j - 1); }, x[j - 1], x[j]);
    });
}

template <int N, class View, std::size_t width>
auto loadVectors(const std::array<View, width>& vectors) {
    SmallVector<Abreast<typename View::Element, width>, N> x;
    loadAbreast(vectors, x, Size<N>{});
    return x;
}

template <class View, std::size_t width, class Value, std::size_t N>
void storeVectors(const std::array<View, width>& vectors, const std::array<Value, N>& x) {
    storeAbreast(vectors, x, Size<N>{});
}

/// Which elements of a square matrix are moved. The others are neither read nor written.
enum class Portion { whole, lowerTriangle };

/// Calls step(r, length) for each row of the portion.
template <int N, Portion portion, int r = 0>
void forEachRowOf(auto&& step) {
    step(r, Size<(portion == Portion::whole ? N : r + 1)>{});
    if constexpr (r + 1 < N)
        forEachRowOf<N, portion, r + 1>(step);
}

template <int N, Portion portion = Portion::whole, class View, std::size_t width>
auto loadMatrices(const std::array<View, width>& matrices) {
    SmallMatrix<Abreast<typename View::Element, width>, N> a;
    forEachRowOf<N, portion>([&](int r, auto length) { loadAbreast(rowOfEach(matrices, r), a[r], length); });
    return a;
}

template <Portion portion = Portion::whole, class View, std::size_t width, class Vector, std::size_t N>
void storeMatrices(const std::array<View, width>& matrices, const std::array<Vector, N>& a) {
    forEachRowOf<N, portion>([&](int r, auto length) { storeAbreast(rowOfEach(matrices, r), a[r], length); });
}

} // namespace oktm
