// Square products of order 2 to 6 over a slice of objects.
#pragma once

#include "frame/cache.h"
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

/// Stores the rows of a result where they belong.
inline constexpr auto ordinaryStores = [](const auto& c, const auto& rows) { storeRows(c, rows); };

/// c[i] = a[i] · b[i] at order N. A single factor of an array of products is read once.
template <int N, Grouping grouping, class A, class B, class C, class Store = decltype(ordinaryStores)>
void multiplySquares(A a, B b, C c, Slice slice, const Store& store = ordinaryStores) {
    if constexpr (C::isSingle) {
        multiplySquare<N, grouping>(a[0], b[0], c[0]);
    } else if constexpr (A::isSingle) {
        const Held<typename decltype(a[0])::Element, N, N> held(a[0]);
        forEachObject(slice,
                      [&](Index i) { store(c[i], squareProduct<N, grouping>(held.matrix(), loadRows<N>(b[i]))); });
    } else if constexpr (B::isSingle) {
        auto held = loadRows<N>(b[0]);
        forEachObject(slice, [&](Index i) { store(c[i], squareProduct<N, grouping>(a[i], held)); });
    } else {
        forEachObject(slice, [&](Index i) { store(c[i], squareProduct<N, grouping>(a[i], loadRows<N>(b[i]))); });
    }
}

/// The memory that objects 0 to count − 1 of a standard-layout operand of order N span, as the half-open range
/// [first, last).
template <class T, int N>
struct Span {
    const std::byte *first, *last;

    template <class Operand>
    static Span of(const Operand& operand, Index count) {
        const Index objects = isArray<Operand> ? count - 1 : 0;
        const auto* first = reinterpret_cast<const std::byte*>(operand.data);
        Index extent = (N - 1) * Index{operand.rowStride} + N * Index{sizeof(T)};
        if constexpr (isArray<Operand>)
            extent += objects * operand.objectStride;
        return {first, first + extent};
    }
    bool meets(const Span& other) const { return first < other.last && other.first < last; }
};

/// Whether a contiguous product of order N may write its results past the cache: they fill whole lines, one after
/// another, from a 16-byte boundary, they share no memory with a source (whose later reads would have to wait for the
/// bypassing stores), and the call's arrays outgrow the cache. Everything else takes ordinary stores, with the same
/// bits.
template <class T, int N, class A, class B, class C>
bool streamsResults(const A& a, const B& b, const C& c, Index count, Work bytes) {
    constexpr Index row = N * Index{sizeof(T)};
    if (c.rowStride != row || c.objectStride != N * row || !isAligned(c.data))
        return false;
    const auto results = Span<T, N>::of(c, count);
    return !results.meets(Span<T, N>::of(a, count)) && !results.meets(Span<T, N>::of(b, count)) && outgrowsCache(bytes);
}

/// Stores the rows of a result past the cache. The caller fences when its slice is done.
inline constexpr auto streamingStores = [](const auto& c, const auto& rows) {
    OKTM_UNROLL
    for (std::size_t r = 0; r < rows.size(); ++r)
        streamRow(c.address(Index(r), 0), rows[r]);
};

/// multiplySquares with stores past the cache, fenced before the slice is done: a team's results are then in memory
/// when its region ends.
template <int N, Grouping grouping>
void streamSquares(const auto& a, const auto& b, const auto& c, Slice slice) {
    multiplySquares<N, grouping>(a, b, c, slice, streamingStores);
    _mm_sfence();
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
