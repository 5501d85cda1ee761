// One operand of an element-wise function, of the kind that its letter in the function's name says.
#pragma once

#include "elementwise/map.h"
#include "frame/copy.h"

namespace oktm {

/// Constant, vector, matrix and transposed matrix, and an array of each.
enum class Letter { c, ca, v, va, m, ma, t, ta };

// clang-format off
constexpr bool isConstant(Letter x)   { return x == Letter::c || x == Letter::ca; }
constexpr bool isTransposed(Letter x) { return x == Letter::t || x == Letter::ta; }
constexpr bool isMatrix(Letter x)     { return x == Letter::m || x == Letter::ma || isTransposed(x); }
constexpr bool isSingle(Letter x)     { return x == Letter::v || x == Letter::m || x == Letter::t; }
constexpr bool varies(Letter x)       { return x != Letter::c && !isSingle(x); } ///< from object to object

template <Letter x, class T, class L> struct OperandOf;
template <class T, class L> struct OperandOf<Letter::c,  T, L> { using Type = std::remove_const_t<T>; };
template <class T, class L> struct OperandOf<Letter::ca, T, L> { using Type = Constants<T, L>; };
template <class T, class L> struct OperandOf<Letter::v,  T, L> { using Type = Vector<T, L>; };
template <class T, class L> struct OperandOf<Letter::va, T, L> { using Type = Vectors<T, L>; };
template <class T, class L> struct OperandOf<Letter::m,  T, L> { using Type = Matrix<T, L>; };
template <class T, class L> struct OperandOf<Letter::ma, T, L> { using Type = Matrices<T, L>; };
template <class T, class L> struct OperandOf<Letter::t,  T, L> { using Type = Matrix<T, L>; };
template <class T, class L> struct OperandOf<Letter::ta, T, L> { using Type = Matrices<T, L>; };
// clang-format on

/// `height` and `width` are always those of the result.
template <Letter L, class T, class Layout>
struct Term {
    using Element = std::remove_const_t<T>;
    using Operand = typename OperandOf<L, T, Layout>::Type;
    static constexpr Letter letter = L;

    Operand operand;

    /// Object i as the formula uses it.
    template <Kernel kind>
    auto at(Index i, Index height, Index width) const {
        if constexpr (letter == Letter::c)
            return Filled<Element>{operand};
        else if constexpr (letter == Letter::ca)
            return Filled<Element>{constantAt(operand, i)};
        else if constexpr (isTransposed(letter))
            return transposed(matrixView<kind>(operand, i, height));
        else
            return matrixView<kind>(operand, i, width);
    }

    /// Of the standard layout: whether every row of every object starts on a 16-byte boundary.
    bool rowsAreAligned() const {
        int objectStride = 0, rowStride = 0;
        if constexpr (HasObjectStride<Operand>)
            objectStride = operand.objectStride;
        if constexpr (HasRowStride<Operand>)
            rowStride = operand.rowStride;
        return isAligned(operand.data, objectStride, rowStride);
    }

    /// Of contiguous operands: false only for an array of matrices with room between their rows.
    bool rowsAbut(Index height, Index width) const {
        if constexpr (isMatrix(letter) && varies(letter))
            return operand.rowStride == (isTransposed(letter) ? height : width) * Adjacent<T>{};
        else
            return true;
    }

    /// Of contiguous operands in the standard layout: false only for an array of vectors or matrices with gaps in it.
    bool objectsAbut(Index height, Index width) const {
        if constexpr (!isConstant(letter) && varies(letter))
            return operand.objectStride / Adjacent<T>{} == height * width && rowsAbut(height, width);
        else
            return true;
    }
};

/// A term as a kernel of fixed size reads it. Of a single operand that it `holds`, it takes one copy, here.
template <bool holds, Kernel kind, int height, int width, class Source>
struct Reader {
    const Source& term;

    auto operator[](Index i) const { return term.template at<kind>(i, height, width); }
};

template <Kernel kind, int height, int width, class Source>
struct Reader<true, kind, height, width, Source> {
    Held<typename Source::Element, height, width> held;

    Reader(const Source& term) : held(term.template at<kind>(0, height, width)) {}
    auto operator[](Index) const { return held.matrix(); }
};

} // namespace oktm
