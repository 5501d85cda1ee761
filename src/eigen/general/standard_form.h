// The standard form of a 2 × 2 diagonal block (a b; c d). With real eigenvalues it is triangular. With a complex pair
// a = d and b·c < 0, and the pair is a ± i·√|b|·√|c|. One plane rotation takes any block there.
#pragma once

#include "arith/estimate.h"
#include "eigen/general/reflector.h"

namespace oktm::general_eigen {

/// √|x|·√|y|, in double precision and rounded once.
template <class T>
T productOfRoots(T x, T y) {
    return T(std::sqrt(double(std::abs(x))) * std::sqrt(double(std::abs(y))));
}

template <class T>
struct TwoByTwo {
    T a, b, c, d;

    bool hasOppositeSigns() const { return (b < 0) != (c < 0); }
};

/// Rotates a block so that a = d.
template <class T>
Rotation<T> equalizeDiagonal(TwoByTwo<T>& block) {
    const auto [a, b, c, d] = block;
    const T sigma = b + c, halfGap = T(0.5) * (a - d), length = hypotenuse(sigma, a - d);
    const T cs = T(std::sqrt(0.5 * (1.0 + std::abs(sigma) / length)));
    const T sn = (sigma < 0 ? halfGap : -halfGap) / (cs * length);

    const T aa = a * cs + b * sn, bb = b * cs - a * sn;
    const T cc = c * cs + d * sn, dd = d * cs - c * sn;
    const T diagonal = T(0.5) * ((aa + dd) * cs + (cc - bb) * sn);
    block = {diagonal, bb * cs + dd * sn, cc * cs - aa * sn, diagonal};
    return {cs, sn};
}

/// For a complex pair, or real eigenvalues too close to tell apart before the diagonal is made equal.
template <Goal goal, class T>
Rotation<T> standardizeClosePair(TwoByTwo<T>& block) {
    const auto [cs, sn] = equalizeDiagonal(block);
    const auto [a, b, c, d] = block;
    if (std::abs(c) <= tiny<T>)
        return {cs, sn};
    if (std::abs(b) <= tiny<T>) {
        block = {a, -c, 0, d};
        return {0 - sn, cs};
    }
    if (block.hasOppositeSigns())
        return {cs, sn};

    // Real after all: a second rotation, along (√|b|, √|c|), makes the block triangular.
    const T rootB = std::sqrt(std::abs(b)), rootC = std::sqrt(std::abs(c));
    const T distance = goal == Goal::eigenvalues ? productOfRoots(b, c) : rootB * rootC;
    const T offset = c < 0 ? -distance : distance;
    const T unit = reciprocalRoot(std::abs(b + c));
    block = {a + offset, b - c, 0, d - offset};
    return {(cs * rootB - sn * rootC) * unit, (cs * rootC + sn * rootB) * unit};
}

/// Brings a block whose c is not negligible to standard form, and returns the rotation that did it.
template <Goal goal, class T>
Rotation<T> standardize(TwoByTwo<T>& block) {
    const auto [a, b, c, d] = block;
    if (std::abs(b) <= tiny<T>) {
        block = {d, -c, 0, a};
        return {0, 1};
    }
    if (std::abs(a - d) <= tiny<T> && block.hasOppositeSigns())
        return {1, 0};

    // The discriminant halfGap² + b·c, divided by `scale` before anything is squared.
    const T halfGap = T(0.5) * (a - d);
    const T larger = std::max(std::abs(b), std::abs(c));
    const T smaller = std::min(std::abs(b), std::abs(c)) * (block.hasOppositeSigns() ? T{-1} : T{1});
    const T scale = std::max(std::abs(halfGap), larger);
    const T discriminant = halfGap * (halfGap / scale) + smaller * (larger / scale);
    // The threshold is absolute, so the order of two real eigenvalues can depend on the scale of the matrix.
    if (!(discriminant >= 4 * epsilon<T>))
        return standardizeClosePair<goal>(block);

    const T root = productOfRoots(scale, discriminant);
    const T offset = halfGap + (halfGap > 0 ? root : -root);
    const T length = hypotenuse(c, offset);
    block = {d + offset, b - c, 0, d - (larger / offset) * smaller};
    return {offset / length, c / length};
}

/// Standardises the block in the rows and columns k and k + 1. For a Schur form, the rest of the matrix and the Schur
/// vectors turn with it.
template <Goal goal, class T>
void ownStandardizeBlock(const Workspace<T>& space, Index k) {
    const ColumnMajor<T> h = space.matrix(), corner = h.from(k, k);
    TwoByTwo<T> block{corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)};
    [[maybe_unused]] const Rotation<T> rotation = standardize<goal>(block);
    corner(0, 0) = block.a;
    corner(0, 1) = block.b;
    corner(1, 0) = block.c;
    corner(1, 1) = block.d;
    if constexpr (goal == Goal::schurForm) {
        rotation.applyToColumns(transposed(h), k, k + 2, space.n);
        rotation.applyToColumns(h, k, 0, k);
        rotation.applyToColumns(space.schurVectors(), k, 0, space.n);
    }
}

/// Whether the rows k and k + 1 of a Schur form of order n are one block, that of a complex pair.
template <class T>
bool startsPair(ColumnMajor<T> t, Index k, Index n) {
    return k >= 0 && k + 1 < n && std::abs(t(k + 1, k)) > tiny<T>;
}

} // namespace oktm::general_eigen
