// Copies between views. Loads and stores of floats are plain moves, which leave every bit as it is.
#pragma once

#include "arith/row.h"
#include "frame/view.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace oktm {

/// From this many elements, a run of adjacent elements goes to memcpy, whose fixed cost it then outweighs.
inline constexpr Index shortestBlockCopy = 128;

/// Whether two runs of adjacent elements, `length` long from the first elements of src and dst, share no byte.
bool runsAreApart(const auto& src, const auto& dst, Index length) {
    using T = typename std::remove_cvref_t<decltype(dst)>::Element;
    const auto from = reinterpret_cast<std::uintptr_t>(src.address(0)),
               to = reinterpret_cast<std::uintptr_t>(dst.address(0));
    const auto bytes = static_cast<std::uintptr_t>(length) * sizeof(T);
    return Index{src.step} == Index{sizeof(T)} && Index{dst.step} == Index{sizeof(T)} &&
           (to >= from + bytes || from >= to + bytes);
}

/// One forward pass: each element is read just before it is written, which is what overlapping operands see. Long runs
/// that share no byte go as a block: without an overlap, no order of the copy can be seen.
void copyVector(const auto& src, const auto& dst, Index length) {
    if constexpr (requires { src.first, dst.first; })
        if (length >= shortestBlockCopy && runsAreApart(src, dst, length)) {
            std::memcpy(static_cast<void*>(dst.address(0)), static_cast<const void*>(src.address(0)),
                        static_cast<std::size_t>(length) *
                            sizeof(typename std::remove_cvref_t<decltype(dst)>::Element));
            return;
        }
    forEachInPairs(0, length, [&](Index j) { dst(j) = src(j); });
}

/// Where the rows of both views lie back to back, the elements come in the same order as one run, and go as one.
void copyMatrix(const auto& src, const auto& dst, Index width, Index height) {
    const auto rowsAdjoin = [&](const auto& a) { return Index{a.rowStep} == width * Index{a.columnStep}; };
    if (rowsAdjoin(src) && rowsAdjoin(dst)) {
        width *= height;
        height = 1;
    }
    for (Index r = 0; r < height; ++r)
        copyVector(src.row(r), dst.row(r), width);
}

/// Copies into a contiguous vector that does not overlap the source, four elements to a store.
void gatherIntoRow(const auto& src, const auto& dst, Index length) {
    Index j = 0;
    for (; j + 4 <= length; j += 4)
        storeRow(dst, loadRow<4>(src, j), j);
    for (; j < length; ++j)
        dst(j) = src(j);
}

/// A copy of the top left height × width elements of a matrix view (of a vector, `asMatrix` of it), read through a
/// dense view. A kernel that applies a single operand to every object of a slice takes one before its first store:
/// results may overwrite the operand, and since the compiler knows that no store reaches the copy, it keeps the copy
/// in registers as far as they go.
template <class T, int height, int width>
class Held {
public:
    explicit Held(const auto& a) {
        repeat(Size<height * width>{}, [&](Index k) { elements_[k] = a(k / width, k % width); });
    }

    DenseMatrix<const T> matrix() const { return denseMatrix(elements_, width); }
    DenseVector<const T> vector() const requires(height == 1) { return denseVector(elements_); }

private:
    T elements_[height * width];
};

} // namespace oktm
