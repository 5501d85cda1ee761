// Views: how an algorithm sees one object. x(j) and a(r, c) hide the layout, and all address arithmetic lives here.
#pragma once

#include "arith/size.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace oktm {

/// An element in the caller's memory, where it need not be aligned even to its own size.
///
/// Every access goes through a plain T of alignment 1. A member of a packed struct would not do: compilers take it for
/// distinct from the element of an array of T that lies in the same place.
template <class T>
class Unaligned {
public:
    Unaligned(const Unaligned& other) { *this = T(other); }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the value is read before it is written.
    Unaligned& operator=(const Unaligned& other) { return *this = T(other); }

    operator T() const { return *reinterpret_cast<const Loose*>(this); }
    Unaligned& operator=(T x) {
        *reinterpret_cast<Loose*>(this) = x;
        return *this;
    }
    Unaligned& operator+=(T x) { return *this = T(*this) + x; }
    Unaligned& operator-=(T x) { return *this = T(*this) - x; }
    Unaligned& operator*=(T x) { return *this = T(*this) * x; }
    Unaligned& operator/=(T x) { return *this = T(*this) / x; }

private:
    typedef T Loose __attribute__((aligned(1)));
    std::byte bytes_[sizeof(T)];
};

/// The element at an address: its value if it is read-only, otherwise something to read and assign.
template <class T>
decltype(auto) elementAt(T* address) {
    if constexpr (std::is_const_v<T>)
        return std::remove_const_t<T>(*reinterpret_cast<const Unaligned<std::remove_const_t<T>>*>(address));
    else
        return *reinterpret_cast<Unaligned<T>*>(address);
}

template <class T>
T* addBytes(T* address, Index bytes) {
    using Byte = std::conditional_t<std::is_const_v<T>, const std::byte, std::byte>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(address) + bytes);
}

/// Whether `first`, and all that lies whole strides from it, is on a 16-byte boundary. No access needs that, but a few
/// functions group their sums, or order their reads, differently there.
bool isAligned(const void* first, auto... strides) {
    return (reinterpret_cast<std::uintptr_t>(first) | ... | strides) % 16 == 0;
}

/// The step between adjacent elements, as a type: a view that has it can be read with vector loads.
template <class T>
using Adjacent = Size<sizeof(T)>;

/// Elements `step` bytes apart.
template <class T, class Step = Index>
struct VectorView {
    using Element = std::remove_const_t<T>;
    static constexpr bool isContiguous = std::is_same_v<Step, Adjacent<T>>;

    T* first;
    [[no_unique_address]] Step step{};

    T* address(Index j) const { return addBytes(first, j * step); }
    decltype(auto) operator()(Index j) const { return elementAt(address(j)); }
    /// The view of the elements from j on.
    VectorView from(Index j) const { return {address(j), step}; }
};

/// Rows `rowStep` bytes apart, and within them elements `columnStep` bytes apart.
template <class T, class RowStep = Index, class ColumnStep = Index>
struct MatrixView {
    using Element = std::remove_const_t<T>;

    T* first;
    [[no_unique_address]] RowStep rowStep;
    [[no_unique_address]] ColumnStep columnStep;

    T* address(Index r, Index c) const { return addBytes(first, r * rowStep + c * columnStep); }
    decltype(auto) operator()(Index r, Index c) const { return elementAt(address(r, c)); }
    VectorView<T, ColumnStep> row(Index r) const { return {address(r, 0), columnStep}; }
    VectorView<T, RowStep> column(Index c) const { return {address(0, c), rowStep}; }
    /// The view whose top left element is (r, c).
    MatrixView from(Index r, Index c) const { return {address(r, c), rowStep, columnStep}; }
    friend MatrixView<T, ColumnStep, RowStep> transposed(const MatrixView& a) {
        return {a.first, a.columnStep, a.rowStep};
    }
};

/// Elements `offset` bytes past the pointers in every `step`-th entry of a table.
template <class T>
struct TableVectorView {
    using Element = std::remove_const_t<T>;
    static constexpr bool isContiguous = false;

    T* const* table;
    Index offset;
    Index step = 1;

    T* address(Index j) const { return addBytes(table[j * step], offset); }
    decltype(auto) operator()(Index j) const { return elementAt(address(j)); }
    TableVectorView from(Index j) const { return {table + j * step, offset, step}; }
};

/// Elements `offset` bytes past the pointers of a table; the steps count its entries. An entry is read only when its
/// element is, so entries of elements that an algorithm leaves alone may be null.
template <class T>
struct TableMatrixView {
    using Element = std::remove_const_t<T>;

    T* const* table;
    Index offset;
    Index rowStep;
    Index columnStep = 1;

    T* address(Index r, Index c) const { return addBytes(table[r * rowStep + c * columnStep], offset); }
    decltype(auto) operator()(Index r, Index c) const { return elementAt(address(r, c)); }
    TableVectorView<T> row(Index r) const { return {table + r * rowStep, offset, columnStep}; }
    TableVectorView<T> column(Index c) const { return {table + c * columnStep, offset, rowStep}; }
    TableMatrixView from(Index r, Index c) const {
        return {table + r * rowStep + c * columnStep, offset, rowStep, columnStep};
    }
    friend TableMatrixView transposed(const TableMatrixView& a) { return {a.table, a.offset, a.columnStep, a.rowStep}; }
};

template <class View>
inline constexpr bool hasContiguousRows = decltype(std::declval<View>().row(0))::isContiguous;

template <class View>
inline constexpr bool hasContiguousColumns = decltype(std::declval<View>().column(0))::isContiguous;

/// The first `length` elements of a vector, last to first.
template <class T, class Step>
VectorView<T> reversed(const VectorView<T, Step>& x, Index length) {
    return {x.address(length - 1), -Index{x.step}};
}

template <class T>
TableVectorView<T> reversed(const TableVectorView<T>& x, Index length) {
    return {x.table + (length - 1) * x.step, x.offset, -x.step};
}

/// A vector as a matrix of one row.
template <class T, class Step>
MatrixView<T, Index, Step> asMatrix(const VectorView<T, Step>& x) {
    return {x.first, 0, x.step};
}

template <class T>
TableMatrixView<T> asMatrix(const TableVectorView<T>& x) {
    return {x.table, x.offset, 0, x.step};
}

/// Whether an operand is used as it is stored (the letter m of a function's name) or as its transpose (t).
enum class Use { plain, transposed };

template <Use use, class View>
auto used(const View& stored) {
    if constexpr (use == Use::transposed)
        return transposed(stored);
    else
        return stored;
}

// Memory without a geometry of its own: scratch, scalar results, pivots, eigenvalues, local arrays.

template <class T>
using DenseVector = VectorView<T, Adjacent<T>>;

template <class T>
using DenseMatrix = MatrixView<T, Index, Adjacent<T>>;

template <class T>
DenseVector<T> denseVector(T* first) {
    return {first};
}

template <class T>
DenseMatrix<T> denseMatrix(T* first, Index width) {
    return {first, width * Adjacent<T>{}, {}};
}

} // namespace oktm
