// Inversion of orders 3 to 6 as the adjugate over the determinant, for one matrix or for several abreast.
//
// A form is made from a matrix and has its `determinant`, the `tolerance` for that, and its `inverse()`. A method names
// the form for each type of element and value.
#pragma once

#include "arith/lanewise.h"
#include "arith/sum.h"
#include "arith/term_order.h"
#include "frame/entry.h"
#include "solve/determinant/minors.h"
#include "solve/inverse/reciprocal.h"

namespace oktm {

/// Order 3 of the contiguous kernels: with indices taken round the circle, every cofactor has the same formula.
template <class T, class Value>
struct CyclicForm {
    static constexpr bool isFloat = std::is_same_v<T, float>;
    static constexpr T tolerance = (isFloat ? 1 : 2) * singularityTolerance<T>(3);

    SmallMatrix<Value, 3> adjugate;
    Value determinant;

    explicit CyclicForm(const SmallMatrix<Value, 3>& a) {
        const auto at = [&](int r, int c) { return a[r % 3][c % 3]; };
        OKTM_UNROLL
        for (int k = 0; k < 9; ++k) {
            const int r = k / 3, c = k % 3;
            adjugate[c][r] = at(r + 1, c + 1) * at(r + 2, c + 2) - at(r + 1, c + 2) * at(r + 2, c + 1);
        }
        constexpr SumTree grouping = isFloat ? "120" : "021";
        determinant = sum<grouping>([&](int r) { return a[r][0] * adjugate[0][r]; });
    }

    Value reciprocal() const {
        if constexpr (isFloat) {
            constexpr float largestEstimated = 0x1p125F; // from 2^126 on, the estimate is flushed to zero
            const auto size = magnitude(determinant);
            const auto isLarge = size > largestEstimated && size <= std::numeric_limits<float>::max();
            Value refined = determinant;
            if constexpr (std::is_same_v<Value, float>)
                refined = refinedReciprocal(determinant);
            else
                refined.head = refinedReciprocal(determinant.head);
            if (any(isLarge)) [[unlikely]]
                return select(isLarge, 1 / determinant, refined);
            return refined;
        } else {
            return 1 / determinant;
        }
    }

    SmallMatrix<Value, 3> inverse() const {
        const Value r = reciprocal();
        SmallMatrix<Value, 3> result;
        repeat(Size<9>{}, [&](Index k) { result[k / 3][k % 3] = r * adjugate[k / 3][k % 3]; });
        return result;
    }
};

/// term(0) + … + term(K − 1), taken in the given order.
template <TermOrder order, int K>
auto addTerms(const auto& term) {
    return orderedSum<K>([&](int t) {
        return term(order == TermOrder::ascending ? t : order == TermOrder::descending ? K - 1 - t : (t + K - 1) % K);
    });
}

/// Entry [j][i] is the minor without row i and column j. Columns are added in front of the last ones for the upper half
/// of the result, and behind the first ones for the lower half. With `lastRowFirst`, 3 × 3 minors of the upper half
/// begin with the term of the matrix's last row.
template <int N, bool lastRowFirst, class Value>
SmallMatrix<Value, N> complementaryMinors(const SmallMatrix<Value, N>& a) {
    const auto column = [&](int c) {
        Minors<Value, N, 1> elements;
        repeat(Size<N>{}, [&](Index r) { elements.values[r] = a[r][c]; });
        return elements;
    };
    const auto before = [&](int c, const auto& known) {
        return expand<Side::before>(known, column(c).values, []<int K>(const Choice<K>& rows, const auto& term) {
            if constexpr (lastRowFirst && K == 3)
                if (rows.position[K - 1] == N - 1)
                    return addTerms<TermOrder::lastFirst, K>(term);
            return addTerms<TermOrder::ascending, K>(term);
        });
    };
    const auto after = [&](const auto& known, int c) {
        return expand<Side::after>(known, column(c).values, []<int K>(const Choice<K>&, const auto& term) {
            return addTerms<TermOrder::descending, K>(term);
        });
    };
    const auto row = [](const Minors<Value, N, N - 1>& minors) {
        SmallVector<Value, N> byRowLeftOut;
        repeat(Size<N>{}, [&](Index i) { byRowLeftOut[i] = minors.without(static_cast<int>(i)); });
        return byRowLeftOut;
    };

    // Each name lists its columns.
    if constexpr (N == 3) {
        return {row(before(1, column(2))), row(before(0, column(2))), row(before(0, column(1)))};
    } else if constexpr (N == 4) {
        const auto m23 = before(2, column(3)), m01 = after(column(0), 1);
        return {row(before(1, m23)), row(before(0, m23)), row(after(m01, 3)), row(after(m01, 2))};
    } else if constexpr (N == 5) {
        const auto m34 = before(3, column(4));
        const auto m234 = before(2, m34), m012 = after(after(column(0), 1), 2);
        return {row(before(1, m234)), row(before(0, m234)), row(before(0, before(1, m34))), row(after(m012, 4)),
                row(after(m012, 3))};
    } else {
        const auto m345 = before(3, before(4, column(5))), m012 = after(after(column(0), 1), 2);
        const auto m2345 = before(2, m345), m0123 = after(m012, 3);
        return {row(before(1, m2345)),         row(before(0, m2345)), row(before(0, before(1, m345))),
                row(after(after(m012, 4), 5)), row(after(m0123, 5)),  row(after(m0123, 4))};
    }
}

/// Orders 5 and 6 fit no register file, so a call costs them little, and all layouts share one copy of their code.
template <int N, class Value>
OKTM_KERNEL SmallMatrix<Value, N> largeComplementaryMinors(const SmallMatrix<Value, N>& a) {
    return complementaryMinors<N, false>(a);
}

/// The kernels that share minors. They differ in the order of some sums and in the signs of zeros.
enum class Sharing {
    contiguous, ///< double precision, orders 5 and 6
    single,     ///< one matrix with general strides or element pointers
    array,      ///< arrays of those, and contiguous single-precision arrays of order 3 in the standard layout
};

template <Sharing sharing, int N, class T, class Value>
struct SharedMinorForm {
    static constexpr T tolerance = singularityTolerance<T>(N);
    static constexpr TermOrder determinantOrder = sharing == Sharing::contiguous       ? TermOrder::descending
                                                  : sharing == Sharing::array && N > 3 ? TermOrder::lastFirst
                                                                                       : TermOrder::ascending;
    SmallMatrix<Value, N> minors;
    Value determinant;

    explicit SharedMinorForm(const SmallMatrix<Value, N>& a) : minors(minorsOf(a)) {
        determinant = addTerms<determinantOrder, N>([&](int i) {
            const Value product = a[i][0] * minors[0][i];
            return i % 2 == 0 ? product : -product;
        });
    }

    static SmallMatrix<Value, N> minorsOf(const SmallMatrix<Value, N>& a) {
        if constexpr (N >= 5)
            return largeComplementaryMinors<N>(a);
        else
            return complementaryMinors<N, sharing == Sharing::array>(a);
    }

    SmallMatrix<Value, N> inverse() const {
        const Value r = 1 / determinant, zero{};
        SmallMatrix<Value, N> result;
        OKTM_UNROLL
        for (int k = 0; k < N * N; ++k) {
            const int j = k / N, i = k % N;
            const Value& minor = minors[j][i];
            if ((i + j) % 2 == 0)
                result[j][i] = r * minor;
            else if (sharing != Sharing::array)
                result[j][i] = r * -minor;
            else
                result[j][i] = j == 0 ? zero - r * minor : r * (zero - minor);
        }
        return result;
    }
};

struct Cyclic {
    static constexpr int order = 3;
    template <class T, class Value>
    using Form = CyclicForm<T, Value>;
};

template <Sharing sharing, int N>
struct SharedMinors {
    static constexpr int order = N;
    template <class T, class Value>
    using Form = SharedMinorForm<sharing, N, T, Value>;
};

/// Inverts one matrix unless it is singular, and several abreast unless a determinant is small or not finite. It reads
/// all before it writes, and writes nothing if it returns false.
template <class Method, class Source, class Destination, std::size_t width>
bool invertByCofactors(const std::array<Source, width>& src, const std::array<Destination, width>& dst) {
    using T = typename Source::Element;
    using Form = typename Method::template Form<T, Abreast<T, width>>;
    const Form form(loadMatrices<Method::order>(src));
    if constexpr (width == 1) {
        if (isSingular(form.determinant, Form::tolerance, src[0], Method::order))
            return false;
    } else {
        const auto size = magnitude(form.determinant);
        if (any(size < Form::tolerance || !(size <= std::numeric_limits<T>::max())))
            return false;
    }
    storeMatrices(dst, form.inverse());
    return true;
}

// clang-format off
bool q7_ownoktmInvert_m_32f_3x3(const auto& src, const auto& dst) { return invertByCofactors<Cyclic>(src, dst); }
bool q7_ownoktmInvert_m_64f_3x3(const auto& src, const auto& dst) { return invertByCofactors<Cyclic>(src, dst); }
// clang-format on

bool q7_ownoktmInvert_m_64f_5x5_PX(const auto& src, const auto& dst) {
    return invertByCofactors<SharedMinors<Sharing::contiguous, 5>>(src, dst);
}

bool q7_ownoktmInvert_m_64f_6x6_PX(const auto& src, const auto& dst) {
    return invertByCofactors<SharedMinors<Sharing::contiguous, 6>>(src, dst);
}

} // namespace oktm
