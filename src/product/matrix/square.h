// The product of two square matrices of order 2 to 6, in registers.
//
// Row r of the product is the sum over k of a(r, k) times row k of b, so each lane forms one element. Both factors
// are read whole before the first store: the result may overlap them in any way.
#pragma once

#include "arith/row.h"
#include "arith/sum.h"
#include "frame/view.h"

namespace oktm::matrix_product {

/// How an element of a square product adds its terms p0, p1, …
enum class Grouping {
    chain,        ///< ((p0 + p1) + p2) + …
    fromZero,     ///< the chain, begun with +0: terms that are all −0 give +0
    paired,       ///< (p0 + p1) + (p2 + p3), then the rest in order
    pairedColumn, ///< order 5: paired in the last column, the chain elsewhere
    pairedCorner, ///< order 5: paired in the last element of row 0, the chain elsewhere
    lanes,        ///< (p0 + p2) + (p1 + p3), each from +0, then the rest; but row 4 of order 5 is fromZero
};

/// Row r of a product of order N, from its terms.
template <int N, Grouping grouping, class Term>
auto sumSquareRow(int r, const Term& term) {
    using enum Grouping;
    using Sum = decltype(term(0));
    const auto thenInOrder = [&](const auto& firstFour) {
        return orderedSum<N - 3>([&](int k) { return k == 0 ? firstFour : term(k + 3); });
    };
    if constexpr (grouping == chain) {
        return orderedSum<N>(term);
    } else if constexpr (grouping == fromZero) {
        return orderedSum<N + 1>([&](int k) { return k == 0 ? Sum{} : term(k - 1); });
    } else if constexpr (grouping == paired) {
        return thenInOrder(sum<"(01)(23)">(term));
    } else if constexpr (grouping == lanes) {
        if (N == 5 && r == 4)
            return sumSquareRow<N, fromZero>(r, term);
        return thenInOrder(sum<"((_0)(_2))((_1)(_3))">(term));
    } else {
        static_assert(std::is_same_v<Sum, Row<float, 5>>);
        constexpr int lastColumn = 0b1111'0000; // with the spare lanes that repeat it
        Sum row = orderedSum<N>(term);
        if (grouping == pairedColumn || r == 0) {
            const Sum inPairs = sumSquareRow<N, paired>(r, term);
            row.head = _mm256_blend_ps(row.head, inPairs.head, lastColumn);
        }
        return row;
    }
}

/// Makes the compiler hold a value in a register at this point. Left alone, g++ moves arithmetic down to the store of
/// its result, and then has to spill the factors that were loaded before the first store.
template <class Register>
void pin(Register& x) {
    asm volatile("" : "+x"(x));
}

template <class T, int N>
void pin(Row<T, N>& row) {
    pin(row.head);
    if constexpr (Row<T, N>::hasTail)
        pin(row.tail);
}

/// a · b, row by row. A pack stands for the loop, which clang cannot unroll once it has peeled off an odd last row.
template <Grouping grouping, class Product, int... r>
Product squareProductByRows(const auto& a, const Product& b, std::integer_sequence<int, r...>) {
    const auto row = [&](int i) {
        auto total = sumSquareRow<sizeof...(r), grouping>(i, [&](Index k) { return a(i, k) * b[k]; });
        pin(total);
        return total;
    };
    return {row(r)...};
}

/// a · b as a chain of outer products, for rows of two registers. Row by row, b and the result would not both fit
/// into the 16 registers; this way one row of b is needed at a time.
template <int N>
Rows<double, N> squareProductByTerms(const auto& a, const Rows<double, N>& b) {
    Rows<double, N> product;
    OKTM_UNROLL
    for (int k = 0; k < N; ++k) {
        auto factors = b[k];
        pin(factors);
        OKTM_UNROLL
        for (int r = 0; r < N; ++r) {
            auto x = Row<double, 4>::filled(a(r, k));
            pin(x); // one broadcast for both registers
            auto term = Row<double, N>{x.head, Row<double, N - 4>::of([&](int j) { return x[j]; })} * factors;
            if (k > 0)
                term = product[r] + term;
            pin(term);
            product[r] = term;
        }
    }
    return product;
}

/// Four times a(r, k), then four times a(r + 1, k). The rows or the columns of a are contiguous.
template <class View>
Row<float, 8> spreadPair(const View& a, int r, int k) {
    const auto pick = [](const Row<float, 4>& low, int i, const Row<float, 4>& high, int j) {
        return _mm256_permutevar_ps(simd::join(low.head, high.head), _mm256_setr_epi32(i, i, i, i, j, j, j, j));
    };
    if constexpr (hasContiguousRows<View>)
        return {pick(loadRow<4>(a.row(r)), k, loadRow<4>(a.row(r + 1)), k), {}};
    else
        return {pick(loadRow<4>(a.column(k)), r, loadRow<4>(a.column(k)), r + 1), {}};
}

/// a · b at order 4 in single precision, two rows to a register: half the arithmetic, and a quarter of the loads of a.
template <Grouping grouping>
Rows<float, 4> squareProductInPairs(const auto& a, const Rows<float, 4>& b) {
    Rows<float, 4> product;
    OKTM_UNROLL
    for (int r = 0; r < 4; r += 2) {
        auto pair = sumSquareRow<4, grouping>(r, [&](Index k) {
            return spreadPair(a, r, k) * Row<float, 8>{simd::join(b[k].head, b[k].head), {}};
        });
        pin(pair);
        product[r].head = simd::lowHalf(pair.head);
        product[r + 1].head = simd::highHalf(pair.head);
    }
    return product;
}

/// a · b, for a view a and the rows of b.
template <int N, Grouping grouping = Grouping::chain, class View, class T = typename View::Element>
Rows<T, N> squareProduct(const View& a, const std::type_identity_t<Rows<T, N>>& b) {
    constexpr bool isContiguous = hasContiguousRows<View> || hasContiguousColumns<View>;
    if constexpr (std::is_same_v<T, float> && N == 4 && isContiguous) {
        return squareProductInPairs<grouping>(a, b);
    } else if constexpr (Row<T, N>::hasTail && grouping == Grouping::chain) {
        return squareProductByTerms<N>(a, b);
    } else {
        return squareProductByRows<grouping>(a, b, std::make_integer_sequence<int, N>{});
    }
}

/// c = a · b, for three views.
template <int N, Grouping grouping = Grouping::chain>
void multiplySquare(const auto& a, const auto& b, const auto& c) {
    storeRows(c, squareProduct<N, grouping>(a, loadRows<N>(b)));
}

} // namespace oktm::matrix_product
