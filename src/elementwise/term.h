// One operand of an element-wise function, of the kind that its letter in the function's name says.
#pragma once

#include "elementwise/planes.h"

namespace oktm {

/// Constant, vector, matrix and transposed matrix, and an array of each.
enum class Letter { c, ca, v, va, m, ma, t, ta };

// clang-format off
constexpr bool isConstant(Letter x)   { return x == Letter::c || x == Letter::ca; }
constexpr bool isVector(Letter x)     { return x == Letter::v || x == Letter::va; }
constexpr bool isTransposed(Letter x) { return x == Letter::t || x == Letter::ta; }
constexpr bool isMatrix(Letter x)     { return !isConstant(x) && !isVector(x); }
constexpr bool isSingle(Letter x)     { return x == Letter::v || x == Letter::m || x == Letter::t; }
constexpr bool varies(Letter x)       { return x != Letter::c && !isSingle(x); }

template <Letter x, class T, class L> struct OperandOf        { using Type = std::conditional_t<varies(x), Matrices<T, L>, Matrix<T, L>>; };
template <class T, class L> struct OperandOf<Letter::v, T, L>  { using Type = Vector<T, L>; };
template <class T, class L> struct OperandOf<Letter::va, T, L> { using Type = Vectors<T, L>; };
template <class T, class L> struct OperandOf<Letter::c, T, L>  { using Type = std::remove_const_t<T>; };
template <class T, class L> struct OperandOf<Letter::ca, T, L> { using Type = Constants<T, L>; };
// clang-format on

/// `height` and `width` are always those of the result.
template <Letter letter, class T, class Layout>
struct Term {
    using Element = std::remove_const_t<T>;

    typename OperandOf<letter, T, Layout>::Type operand;

    /// Object i as the formula uses it.
    template <Kernel kind>
    auto at(Index i, Index height, Index width) const {
        if constexpr (letter == Letter::c)
            return Filled<Element>{operand};
        else if constexpr (letter == Letter::ca)
            return Filled<Element>{constantAt(operand, i)};
        else if constexpr (isVector(letter))
            return asMatrix(view<kind>(operand, i));
        else if constexpr (isTransposed(letter))
            return transposed(view<kind>(operand, i, height));
        else
            return view<kind>(operand, i, width);
    }

    // For contiguous operands in the standard layout.

    bool isAlignedTo(int bytes) const {
        auto bits = reinterpret_cast<std::uintptr_t>(operand.data);
        if constexpr (varies(letter))
            bits |= operand.objectStride;
        if constexpr (isMatrix(letter))
            bits |= operand.rowStride;
        return bits % bytes == 0;
    }

    static constexpr bool mayBeOneStream = letter != Letter::ca && letter != Letter::ta;

    /// Whether the slice's objects can be read as one stream while their results go back to back to `dst`.
    bool isOneStream(Slice slice, Index height, Index width, const Element* dst) const {
        const auto first = at<Kernel::contiguous>(slice.begin, height, width);
        if constexpr (isSingle(letter)) {
            const Index span = bytesBetween(first.first, first.address(height - 1, width - 1)) / Adjacent<T>{} + 1;
            return height * width <= RepeatingStream<Element>::largestObject &&
                   !overlap(first.first, span, dst, slice.size() * height * width);
        } else if constexpr (varies(letter)) {
            return objectsAbut(height, width) && !streamOfRow(first, 0).trails(dst);
        } else {
            return true;
        }
    }

    bool objectsAbut(Index height, Index width) const {
        return operand.objectStride / Adjacent<T>{} == height * width &&
               (height == 1 || rowsAbut(at<Kernel::contiguous>(0, height, width), width));
    }

    auto stream(Slice slice, Index height, Index width, typename RepeatingStream<Element>::Buffer& buffer) const {
        if constexpr (isSingle(letter))
            return RepeatingStream<Element>::of(at<Kernel::strided>(0, height, width), height, width, buffer);
        else
            return streamOfRow(at<Kernel::contiguous>(slice.begin, height, width), 0);
    }

    // For element pointers.

    bool hasPlanes() const {
        if constexpr (varies(letter))
            return operand.objectStride == Adjacent<T>{};
        else
            return true;
    }

    auto planes(Slice slice, Index height, Index width) const {
        if constexpr (letter == Letter::ca) {
            return Planes<MatrixView<T>, true>{{objectAddress(operand, slice.begin), 0, 0}};
        } else {
            const auto first = at<Kernel::scattered>(slice.begin, height, width);
            return Planes<std::remove_const_t<decltype(first)>, varies(letter)>{first};
        }
    }
};

/// A term as a kernel of fixed size reads it. A single operand that is `held` is read once, here, and kept in local
/// memory, which the compiler turns into registers as far as they go.
template <bool held, Kernel kind, int height, int width, class Term>
struct Reader {
    const Term& term;

    auto operator[](Index i) const { return term.template at<kind>(i, height, width); }
};

template <Kernel kind, int height, int width, class Term>
struct Reader<true, kind, height, width, Term> {
    using T = typename Term::Element;
    T values[height * width];

    Reader(const Term& term) {
        const auto object = term.template at<kind>(0, height, width);
        repeat(Size<height * width>{}, [&](Index k) { values[k] = object(k / width, k % width); });
    }
    auto operator[](Index) const { return denseMatrix(values, width); }
};

} // namespace oktm
