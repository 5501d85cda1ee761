// The product of two square matrices of order 3 to 6, in registers.
//
// Row r of the product is the sum over k of a(r, k) times row k of b, so each lane forms one element. Both factors
// are read whole before the first store: the result may overlap them in any way.
#pragma once

#include "arith/sum.h"
#include "frame/view.h"
#include "product/short_block.h"

namespace oktm {

/// How an element of a square product adds its terms p0, p1, …
enum class Grouping {
    chain,        ///< ((p0 + p1) + p2) + …
    fromZero,     ///< the chain, begun with +0: terms that are all −0 give +0
    paired,       ///< (p0 + p1) + (p2 + p3), then the rest in order
    pairedColumn, ///< order 5: paired in the last column, the chain elsewhere
    pairedCorner, ///< order 5: paired in the last element of row 0, the chain elsewhere
    lanes,        ///< as a product of any size: a lane sum, but fromZero in the lone last row of order 5
};

/// Row r of a product of order N, from its terms.
template <int N, Grouping grouping, class Term>
auto sumSquareRow(int r, const Term& term) {
    using enum Grouping;
    using Sum = decltype(term(0));
    const auto termAt = [&](At<1> at) { return term(at.k); };
    if constexpr (grouping == chain) {
        return orderedSum<N>(term);
    } else if constexpr (grouping == fromZero) {
        return orderedSum<N + 1>([&](int k) { return k == 0 ? Sum{} : term(k - 1); });
    } else if constexpr (grouping == paired) {
        return orderedSum<N - 3>([&](int k) { return k == 0 ? sum<"(01)(23)">(term) : term(k + 3); });
    } else if constexpr (grouping == lanes) {
        return N == 5 && r == 4 ? sumSquareRow<N, fromZero>(r, term)
                                : laneSum<fullBlockLanes<typename Sum::Element>>(termAt, N, 0, Sum{});
    } else {
        static_assert(std::is_same_v<Sum, Row<float, 5>>);
        constexpr int lastColumn = 0b1111'0000; // with the spare lanes that repeat it
        Sum row = orderedSum<N>(term);
        if (grouping == pairedColumn || r == 0)
            row.head = _mm256_blend_ps(row.head, sumSquareRow<N, paired>(r, term).head, lastColumn);
        return row;
    }
}

/// a · b, for a view a and the rows of b.
template <int N, Grouping grouping = Grouping::chain, class View, class T = typename View::Element>
Rows<T, N> squareProduct(const View& a, const std::type_identity_t<Rows<T, N>>& b) {
    Rows<T, N> product;
    OKTM_UNROLL
    for (int r = 0; r < N; ++r)
        product[r] = sumSquareRow<N, grouping>(r, [&](Index k) { return T(a(r, k)) * b[k]; });
    return product;
}

/// c = a · b, for three views.
template <int N, Grouping grouping = Grouping::chain>
void multiplySquare(const auto& a, const auto& b, const auto& c) {
    storeRows(c, squareProduct<N, grouping>(a, loadRows<N>(b)));
}

} // namespace oktm
