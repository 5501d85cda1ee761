// Rows of a fixed length that live in registers, and how they travel to and from views.
#pragma once

#include "arith/register.h"
#include "arith/size.h"

#include <algorithm>
#include <array>

namespace oktm {

/// N elements in as few registers as hold them. Arithmetic is element by element and rounds as scalars do; a scalar
/// operand stands for a row filled with it. Loads and stores touch exactly N elements and need no alignment.
template <class T, int N>
struct Row {
    using Element = T;
    static constexpr int size = N;
    static constexpr int headSize = std::min(N, registerLanes<T>);
    static constexpr bool hasTail = N > headSize;
    struct NoTail {};
    using Tail = std::conditional_t<hasTail, Row<T, N - headSize>, NoTail>;

    simd::Register<T, headSize> head;
    [[no_unique_address]] Tail tail;

    static Row filled(T x) {
        if constexpr (hasTail)
            return {simd::broadcast<headSize>(x), Tail::filled(x)};
        else
            return {simd::broadcast<N>(x), {}};
    }

    /// The row element(0) … element(N − 1).
    static Row of(auto&& element) {
        if constexpr (hasTail)
            return {simd::gather<T, headSize>(element), Tail::of([&](int j) -> T { return element(headSize + j); })};
        else
            return {simd::gather<T, N>(element), {}};
    }

    static Row load(const T* from) {
        if constexpr (hasTail)
            return {simd::load<headSize>(from), Tail::load(from + headSize)};
        else
            return {simd::load<N>(from), {}};
    }

    /// Splits N pairs of adjacent elements, pair k at address(k), into their first and their second elements.
    static void unzip(auto&& address, Row& firsts, Row& seconds) {
        simd::unzip<headSize, T>(address, firsts.head, seconds.head);
        if constexpr (hasTail)
            Tail::unzip([&](int k) { return address(headSize + k); }, firsts.tail, seconds.tail);
    }

    /// The inverse of `unzip`, for rows that fill their registers.
    static void zip(auto&& address, const Row& firsts, const Row& seconds) {
        simd::zip(address, firsts.head, seconds.head);
        if constexpr (hasTail)
            Tail::zip([&](int k) { return address(headSize + k); }, firsts.tail, seconds.tail);
    }

    void store(T* to) const {
        simd::store<headSize>(to, head);
        if constexpr (hasTail)
            tail.store(to + headSize);
    }

    T operator[](Index j) const {
        if constexpr (hasTail)
            return j < headSize ? head[j] : tail[j - headSize];
        else if constexpr (N == 1)
            return head;
        else
            return head[j];
    }

    /// Applies `operation` register by register; it must accept scalars and vectors of T.
    static Row map(auto&& operation, const auto&... rows) {
        if constexpr (hasTail)
            return {operation(rows.head...), Tail::map(operation, rows.tail...)};
        else
            return {operation(rows.head...), {}};
    }

    // clang-format off
    friend Row operator+(const Row& a, const Row& b) { return map([](auto x, auto y) { return x + y; }, a, b); }
    friend Row operator-(const Row& a, const Row& b) { return map([](auto x, auto y) { return x - y; }, a, b); }
    friend Row operator*(const Row& a, const Row& b) { return map([](auto x, auto y) { return x * y; }, a, b); }
    friend Row operator/(const Row& a, const Row& b) { return map([](auto x, auto y) { return x / y; }, a, b); }
    friend Row operator-(const Row& a) { return map([](auto x) { return -x; }, a); }
    // clang-format on

    friend Row operator+(const Row& a, T b) { return a + filled(b); }
    friend Row operator-(const Row& a, T b) { return a - filled(b); }
    friend Row operator*(const Row& a, T b) { return a * filled(b); }
    friend Row operator/(const Row& a, T b) { return a / filled(b); }
    friend Row operator+(T a, const Row& b) { return filled(a) + b; }
    friend Row operator-(T a, const Row& b) { return filled(a) - b; }
    friend Row operator*(T a, const Row& b) { return filled(a) * b; }
    friend Row operator/(T a, const Row& b) { return filled(a) / b; }
};

/// A matrix in registers.
template <class T, int height, int width = height>
using Rows = std::array<Row<T, width>, height>;

/// Elements first … first + N − 1 of a vector view.
template <int N, class View>
auto loadRow(const View& x, Index first = 0) {
    using Result = Row<typename View::Element, N>;
    if constexpr (View::isContiguous)
        return Result::load(x.address(first));
    else
        return Result::of([&](int j) { return x(first + j); });
}

/// Writes elements first … first + N − 1 of a vector view, in ascending order.
template <class View, class T, int N>
void storeRow(const View& x, const Row<T, N>& row, Index first = 0) {
    if constexpr (View::isContiguous) {
        row.store(x.address(first));
    } else {
        OKTM_UNROLL
        for (int j = 0; j < N; ++j)
            x(first + j) = row[j];
    }
}

/// The top left height × width elements of a matrix view. Where the columns of the view are contiguous, as they are
/// in the transpose of a contiguous matrix, the rows are unzipped two at a time instead of being gathered.
template <int height, int width = height, class View>
auto loadRows(const View& a) {
    using T = typename View::Element;
    constexpr int paired = decltype(a.column(0))::isContiguous ? height / 2 * 2 : 0;
    Rows<T, height, width> rows;
    if constexpr (paired > 0) {
        OKTM_UNROLL
        for (int r = 0; r < paired; r += 2)
            Row<T, width>::unzip([&](int c) { return a.address(r, c); }, rows[r], rows[r + 1]);
    }
    OKTM_UNROLL
    for (int r = paired; r < height; ++r)
        rows[r] = loadRow<width>(a.row(r));
    return rows;
}

/// Writes the top left corner of a matrix view, row after row.
template <class View, class T, int width, std::size_t height>
void storeRows(const View& a, const std::array<Row<T, width>, height>& rows) {
    OKTM_UNROLL
    for (int r = 0; r < int{height}; ++r)
        storeRow(a.row(r), rows[r]);
}

} // namespace oktm
