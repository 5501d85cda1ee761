// Four floats of a row or a column, for one matrix or for eight abreast, and what inversion does with them.
#pragma once

#include "arith/abreast.h"
#include "arith/lanewise.h"
#include "solve/inverse/inverse4x4.h"

namespace oktm {

/// It reads as a Row<float, 4> does, but each element is a register with a lane for each matrix. What takes shuffles
/// for one matrix is only a renaming here.
struct QuadAbreast {
    using Element = Row<float, 8>;
    SmallVector<Element, 4> elements;

    static QuadAbreast of(const auto& element) { return {{element(0), element(1), element(2), element(3)}}; }
    const Element& operator[](Index i) const { return elements[i]; }

    // clang-format off
    QuadAbreast operator+(const QuadAbreast& b) const { return of([&](int i) { return elements[i] + b[i]; }); }
    QuadAbreast operator-(const QuadAbreast& b) const { return of([&](int i) { return elements[i] - b[i]; }); }
    QuadAbreast operator*(const QuadAbreast& b) const { return of([&](int i) { return elements[i] * b[i]; }); }
    QuadAbreast operator*(const Element& b) const     { return of([&](int i) { return elements[i] * b; }); }
    QuadAbreast operator-() const                     { return of([&](int i) { return -elements[i]; }); }
    // clang-format on
};

template <int width>
using Quad = std::conditional_t<width == 1, Row<float, 4>, QuadAbreast>;

template <int bits>
QuadAbreast partners(const QuadAbreast& x) {
    return QuadAbreast::of([&](int i) { return x[i ^ bits]; });
}

inline QuadAbreast select(const Mask<float, 8>& mask, const QuadAbreast& ifTrue, const QuadAbreast& ifFalse) {
    return QuadAbreast::of([&](int i) { return select(mask, ifTrue[i], ifFalse[i]); });
}

inline Rows<float, 4> transposedQuads(Rows<float, 4> a) {
    _MM_TRANSPOSE4_PS(a[0].head, a[1].head, a[2].head, a[3].head);
    return a;
}

inline std::array<QuadAbreast, 4> transposedQuads(const std::array<QuadAbreast, 4>& a) {
    return arrayOf<4>([&](Index r) { return QuadAbreast::of([&](int c) { return a[c][r]; }); });
}

} // namespace oktm
