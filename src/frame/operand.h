// Operands: a pointer and its geometry, as they stand in a function's argument list.
//
// The fields of each operand are in argument order, so an aggregate of operands is initialised by a flat C argument
// list with no glue. `view` turns an operand into the view of one of its objects.
#pragma once

#include "frame/view.h"

namespace oktm {

struct Standard {};        ///< base pointer and strides
struct ObjectPointers {};  ///< _L: a table with a pointer to each object
struct ElementPointers {}; ///< _P: a table with a pointer to each element position

// clang-format off
template <class T, class Layout> struct Matrices;
template <class T> struct Matrices<T, Standard>        { T* data;         int objectStride, rowStride, elementStride; };
template <class T> struct Matrices<T, ObjectPointers>  { T* const* table; int pointerOffset, rowStride, elementStride; };
template <class T> struct Matrices<T, ElementPointers> { T* const* table; int pointerOffset, objectStride; };

template <class T, class Layout> struct Vectors;
template <class T> struct Vectors<T, Standard>         { T* data;         int objectStride, elementStride; };
template <class T> struct Vectors<T, ObjectPointers>   { T* const* table; int pointerOffset, elementStride; };
template <class T> struct Vectors<T, ElementPointers>  { T* const* table; int pointerOffset, objectStride; };

// Single objects keep the standard layout beside object pointers, and constant arrays keep it beside element pointers.
template <class T, class Layout> struct Matrix         { T* data;         int rowStride, elementStride; };
template <class T> struct Matrix<T, ElementPointers>   { T* const* table; int pointerOffset; };

template <class T, class Layout> struct Vector         { T* data;         int elementStride; };
template <class T> struct Vector<T, ElementPointers>   { T* const* table; int pointerOffset; };

template <class T, class Layout> struct Constants      { T* data;         int objectStride; };
template <class T> struct Constants<T, ObjectPointers> { T* const* table; int pointerOffset; };

/// The element size, layout and number of an operand. Dense pointers and scalars may stand among operands.
template <class Operand>
struct OperandTraits {
    static constexpr bool isArray = false;
};
// clang-format on

template <template <class, class> class Shape, class T, class L>
struct OperandTraits<Shape<T, L>> {
    using Element = std::remove_const_t<T>;
    using Layout = L;
    static constexpr bool isArray =
        !std::is_same_v<Shape<T, L>, Matrix<T, L>> && !std::is_same_v<Shape<T, L>, Vector<T, L>>;
    static constexpr bool isVector =
        std::is_same_v<Shape<T, L>, Vector<T, L>> || std::is_same_v<Shape<T, L>, Vectors<T, L>>;
};

template <class Operand>
inline constexpr bool isArray = OperandTraits<Operand>::isArray;

template <class Operand>
inline constexpr bool isVector = OperandTraits<Operand>::isVector;

template <class Operand>
inline constexpr int elementSize = sizeof(typename OperandTraits<Operand>::Element);

// clang-format off
template <class Operand> concept HasTable         = requires(Operand a) { a.table; };
template <class Operand> concept HasObjectStride  = requires(Operand a) { a.objectStride; };
template <class Operand> concept HasRowStride     = requires(Operand a) { a.rowStride; };
template <class Operand> concept HasElementStride = requires(Operand a) { a.elementStride; };
// clang-format on

/// Of element pointers: whether they lead into a struct of arrays, where an element of one object is followed by the
/// same element of the next, and one load reaches it in several objects. A single operand is one object for all.
template <class Operand>
bool isStructOfArrays(const Operand& operand) {
    if constexpr (isArray<Operand>)
        return operand.objectStride == elementSize<Operand>;
    else
        return true;
}

/// The kinds of kernel. Which one runs depends on the element strides alone, and in sums it decides the rounding.
enum class Kernel {
    contiguous, ///< every elementStride of the call is the element size
    strided,    ///< some elementStride is not (_S2, _LS2)
    scattered,  ///< element pointers (_P)
};

/// What `allContiguous` says of operands that have no element strides to choose a kernel by.
struct NoElementStrides {};

template <class... Operands>
auto allContiguous(const Operands&... operands) {
    const auto contiguous = []<class Operand>(const Operand& operand) {
        if constexpr (HasElementStride<Operand>)
            return operand.elementStride == elementSize<Operand>;
        else
            return true;
    };
    if constexpr ((HasElementStride<Operands> || ...))
        return (contiguous(operands) && ...);
    else
        return NoElementStrides{};
}

/// The first element of object i, for every operand that is not a table of element pointers.
template <class Operand>
auto* objectAddress(const Operand& operand, Index i) {
    if constexpr (HasTable<Operand>)
        return addBytes(operand.table[i], operand.pointerOffset);
    else if constexpr (HasObjectStride<Operand>)
        return addBytes(operand.data, i * operand.objectStride);
    else
        return operand.data;
}

/// What is added to each entry of a table of element pointers to reach object i.
template <class Operand>
Index objectOffset(const Operand& operand, Index i) {
    if constexpr (HasObjectStride<Operand>)
        return operand.pointerOffset + i * operand.objectStride;
    else
        return operand.pointerOffset;
}

template <Kernel kind, class Operand>
auto elementStep(const Operand& operand) {
    if constexpr (kind == Kernel::contiguous)
        return Size<elementSize<Operand>>{};
    else
        return Index{operand.elementStride};
}

/// Matrix i of a Matrices, or the one matrix of a Matrix whatever i is. `width` is that of the matrix as stored.
template <Kernel kind, template <class, class> class Shape, class T, class Layout>
auto view(const Shape<T, Layout>& a, Index i, Index width) {
    if constexpr (std::is_same_v<Layout, ElementPointers>)
        return TableMatrixView<T>{a.table, objectOffset(a, i), width};
    else
        return MatrixView<T, Index, decltype(elementStep<kind>(a))>{objectAddress(a, i), a.rowStride,
                                                                    elementStep<kind>(a)};
}

/// Vector i of a Vectors, or the one vector of a Vector whatever i is.
template <Kernel kind, template <class, class> class Shape, class T, class Layout>
auto view(const Shape<T, Layout>& x, Index i) {
    static_assert(isVector<Shape<T, Layout>>);
    if constexpr (std::is_same_v<Layout, ElementPointers>)
        return TableVectorView<T>{x.table, objectOffset(x, i)};
    else
        return VectorView<T, decltype(elementStep<kind>(x))>{objectAddress(x, i), elementStep<kind>(x)};
}

/// Object i of a matrix or vector operand as a matrix. A vector is a matrix of one row.
template <Kernel kind, class Operand>
auto matrixView(const Operand& operand, Index i, Index width) {
    if constexpr (isVector<Operand>)
        return asMatrix(view<kind>(operand, i));
    else
        return view<kind>(operand, i, width);
}

/// Constant i of a constant array.
template <class T, class Layout>
T constantAt(const Constants<const T, Layout>& constants, Index i) {
    return elementAt(objectAddress(constants, i));
}

/// The size arguments of a call that serves both matrices and vectors: `width` and `height`, or `length`.
struct MatrixExtent {
    int width, height;
};

struct VectorExtent {
    int width;
    static constexpr int height = 1;
};

template <class Operand>
using ExtentOf = std::conditional_t<isVector<Operand>, VectorExtent, MatrixExtent>;

/// The last field of a call that serves both arrays and single objects: the `count` argument of the one, and for the
/// other, whose argument list ends before it, the constant 1.
template <bool isArgument>
struct Count {
    int value;
    operator int() const { return value; }
};

template <>
struct Count<false> {
    constexpr operator int() const { return 1; }
};

} // namespace oktm
