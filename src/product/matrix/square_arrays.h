// Square products of order 2 to 6 over a slice of objects.
#pragma once

#include "frame/copy.h"
#include "frame/entry.h"
#include "product/matrix/square.h"

namespace oktm::matrix_product {

/// The matrices of an operand, as the product uses them.
template <Kernel kind, class Operand, Use use = Use::plain>
struct Objects {
    static constexpr bool isSingle = !isArray<Operand>;
    Operand operand;
    Index storedWidth;

    auto operator[](Index i) const { return used<use>(view<kind>(operand, i, storedWidth)); }
};

/// c[i] = a[i] · b[i] at order N. A single factor of an array of products is read once.
template <int N, Grouping grouping, class A, class B, class C>
void multiplySquares(A a, B b, C c, Slice slice) {
    if constexpr (C::isSingle) {
        multiplySquare<N, grouping>(a[0], b[0], c[0]);
    } else if constexpr (A::isSingle) {
        const Held<typename decltype(a[0])::Element, N, N> held(a[0]);
        forEachObject(slice, [&](Index i) { multiplySquare<N, grouping>(held.matrix(), b[i], c[i]); });
    } else if constexpr (B::isSingle) {
        auto held = loadRows<N>(b[0]);
        forEachObject(slice, [&](Index i) { storeRows(c[i], squareProduct<N, grouping>(a[i], held)); });
    } else {
        forEachObject(slice, [&](Index i) { multiplySquare<N, grouping>(a[i], b[i], c[i]); });
    }
}

/// One copy for the strided kernels of all four forms.
template <int N, Grouping grouping>
OKTM_KERNEL void multiplyStridedSquares(const auto& a, const auto& b, const auto& c, Slice slice) {
    multiplySquares<N, grouping>(a, b, c, slice);
}

/// Multiplies structs of arrays with one object in each lane, and returns the objects that fill no register.
template <class T, int N, Grouping grouping, class A, class B, class C>
OKTM_KERNEL Slice multiplyAbreast(A a, B b, C c, Slice slice) {
    using Element = Row<T, registerLanes<T>>;
    const auto forEachElement = [](const auto& step) {
        for (Index r = 0; r < N; ++r)
            repeat(Size<N>{}, [&](Index j) { step(r, j); });
    };
    Element left[N][N], right[N][N];
    if constexpr (A::isSingle)
        forEachElement([&](Index r, Index j) { left[r][j] = Element::filled(a[0](r, j)); });
    if constexpr (B::isSingle)
        forEachElement([&](Index r, Index j) { right[r][j] = Element::filled(b[0](r, j)); });
    for (; slice.size() >= Element::size; slice.begin += Element::size) {
        const Index i = slice.begin;
        if constexpr (!A::isSingle)
            forEachElement([&](Index r, Index j) { left[r][j] = Element::load(a[i].address(r, j)); });
        if constexpr (!B::isSingle)
            forEachElement([&](Index r, Index j) { right[r][j] = Element::load(b[i].address(r, j)); });
        forEachElement([&](Index r, Index j) {
            sumSquareRow<N, grouping>(r, [&](Index k) { return left[r][k] * right[k][j]; }).store(c[i].address(r, j));
        });
    }
    return slice;
}

template <class T, int N, Grouping grouping>
void multiplyScatteredSquares(auto a, auto b, auto c, Slice slice) {
    if (slice.size() >= registerLanes<T> && isStructOfArrays(a.operand) && isStructOfArrays(b.operand) &&
        isStructOfArrays(c.operand))
        slice = multiplyAbreast<T, N, grouping>(a, b, c, slice);
    multiplySquares<N, grouping>(a, b, c, slice);
}

} // namespace oktm::matrix_product
