// The last phase: every eigenvector gets length 1, and a complex one is turned so that its largest component is real.
#pragma once

#include "eigen/general/substitution.h"

namespace oktm::general_eigen {

template <class T>
void normalizeRealVector(DenseVector<T> x, Index n) {
    // The right substitution returns huge vectors for a repeated eigenvalue.
    if (const T largest = largestMagnitude(x, n); needsScaling(largest)) [[unlikely]]
        rescale(x, n, PowerOfTwo::normalising(largest));
    if (const T squares = dot(x, x, n); squares > tiny<T>)
        multiply(x, n, reciprocalRoot(squares));
}

/// The vector in the columns k and k + 1, whose largest |re| + |im| is 1.
template <class T>
void normalizeComplexVector(ColumnMajor<T> z, Index n, Index k) {
    const DenseVector<T> re = z.column(k), im = z.column(k + 1);
    multiplyPair(z, n, k, reciprocalRoot(dot(re, re, n) + dot(im, im, n)));

    Index peak = 0;
    T largestSquare = 0;
    for (Index r = 0; r < n; ++r) {
        const T square = re(r) * re(r) + im(r) * im(r);
        peak = square > largestSquare ? r : peak;
        largestSquare = std::max(largestSquare, square);
    }
    // A component that lies near the negative real axis is turned onto that, and so stays negative.
    const T a = re(peak), b = im(peak), modulus = std::sqrt(largestSquare);
    const T turned = -a > std::abs(b) ? -modulus : modulus;
    Rotation<T>{a / turned, b / turned}.applyToColumns(z, k, 0, n);
}

template <class T>
void ownNormalizeVectors(const Workspace<T>& space, ColumnMajor<T> z) {
    for (Index k = 0; k < space.n;) {
        const bool isPair = startsPair(space.matrix(), k, space.n);
        if (isPair)
            normalizeComplexVector(z, space.n, k);
        else
            normalizeRealVector(z.column(k), space.n);
        k += isPair ? 2 : 1;
    }
}

} // namespace oktm::general_eigen
