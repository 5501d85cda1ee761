// The QR factorisation of one matrix by Householder reflections, in place.
//
// Step j takes x, column j from the diagonal down, and reflects the columns from j on by I + τ·u·uᵀ, where
//
//     α = ±‖x‖ with the sign of x(0),    u = (1, x(1)/(x(0) + α), x(2)/(x(0) + α), …),    τ = −2/(uᵀ·u).
//
// R is left on and above the diagonal, and u without its leading 1 below it.
#pragma once

#include "arith/abreast.h"
#include "arith/lane_sum.h"
#include "arith/lanewise.h"
#include "arith/limits.h"
#include "arith/scaling.h"
#include "frame/copy.h"
#include "frame/entry.h"
#include "solve/qr/reflections.h"

namespace oktm::qr {

/// A column whose squares sum to less than this is refused. A NaN passes.
template <class T>
inline constexpr T columnThreshold = epsilon<T>;

/// 1/(x(0) + α), which turns x into u. The sign of α keeps the sum from cancelling.
template <class T, class Value>
Value vectorScale(const Value& leading, const Value& squares) {
    const Value norm = squareRoot(squares);
    return T{1} / (leading + select(leading > T{0}, norm, T{0} - norm));
}

/// τ for the vector below the diagonal of column j, its squares in two running sums as in `eliminateColumn`.
template <class T, int N, class Value>
Value reflectionScale(const SmallMatrix<Value, N>& a, auto j) {
    const auto square = [&](int r) { return a[r][j] * a[r][j]; };
    Value firsts = filledWith<Value>(1), seconds{};
    OKTM_UNROLL
    for (int r = j + 1; r + 1 < N; r += 2) {
        firsts = firsts + square(r);
        seconds = seconds + square(r + 1);
    }
    const bool lastIsUnpaired = (N - 1 - j) % 2 == 1;
    return T{-2} / (lastIsUnpaired ? (firsts + seconds) + square(N - 1) : firsts + seconds);
}

/// Step j on small square matrices in registers, j an int or a std::integral_constant. Gives up, with false, at a
/// column that is too small or too large.
template <class T, int N, class Value>
bool eliminateSmallColumn(SmallMatrix<Value, N>& a, auto j) {
    const auto forEachLater = [j](auto step) { forEachLaterTerm<N, TermOrder::ascending>(j, step); };
    Value squares = a[j][j] * a[j][j];
    forEachLater([&](int r) { squares = squares + a[r][j] * a[r][j]; });
    if (any(squares < columnThreshold<T>) || any(squares > std::numeric_limits<T>::max())) [[unlikely]]
        return false;

    const Value scale = vectorScale<T>(a[j][j], squares);
    Value diagonalSum = a[j][j];
    forEachLater([&](int r) {
        const Value u = scale * a[r][j];
        diagonalSum = diagonalSum + u * a[r][j];
        a[r][j] = u;
    });
    const Value tau = reflectionScale<T, N>(a, j);
    a[j][j] = tau * diagonalSum + a[j][j];

    forEachLater([&](int c) {
        Value g = a[j][c];
        forEachLater([&](int r) { g = g + a[r][j] * a[r][c]; });
        const Value p = tau * g;
        a[j][c] = p + a[j][c];
        forEachLater([&](int r) { a[r][c] = p * a[r][j] + a[r][c]; });
    });
    return true;
}

/// All the steps, unrolled so that every index is known and the matrix stays in registers. g++ gets a loop: given the
/// steps as a recursion, it keeps the call's fields in memory, copied there by wide stores and read back by narrow
/// loads that must wait for them, so that no call overlaps the previous one. clang unrolls the loops of a step only
/// where j is a constant of its type, so it gets the recursion.
template <class T, int N, int j = 0, class Value>
bool factoriseSmall(SmallMatrix<Value, N>& a) {
#if defined(__clang__)
    if constexpr (j == N - 1)
        return true;
    else
        return eliminateSmallColumn<T, N>(a, std::integral_constant<int, j>{}) && factoriseSmall<T, N, j + 1>(a);
#else
    OKTM_UNROLL
    for (int step = 0; step < N - 1; ++step)
        if (!eliminateSmallColumn<T, N>(a, step))
            return false;
    return true;
#endif
}

template <class Column, class T = typename Column::Element>
T sumOfSquares(const Column& x, Index length) {
    return laneSum<Lanes{.width = registerLanes<T>, .step = 8}>([&](auto at) { return at(x) * at(x); }, length);
}

/// Brings a column whose squares overflow into range, and returns the scaling. One that holds an infinity stays.
template <class Column, class T = typename Column::Element>
[[gnu::noinline, gnu::cold]] PowerOfTwo scaleDown(Column x, Index length) {
    const T largest = largestMagnitude(x, length);
    if (std::isinf(largest))
        return {};
    const PowerOfTwo scaling = PowerOfTwo::normalising(largest);
    rescale(x, length, scaling);
    return scaling;
}

/// Reflects the columns first … width − 1 of a, whose row 0 meets the implicit 1 and whose next `terms` rows meet u.
/// Up to `block` adjacent columns go through their sums side by side.
template <AlignedLanes sum, int block, class View, class T>
void reflectColumns(const View& a, Index first, Index width, DenseVector<T> u, Index terms, T tau) {
    for (; first + block <= width; first += block) {
        const auto row = [&](Index r) { return loadRow<block>(a.row(r), first); };
        const auto product = [&](At<1> at) { return at(u) * row(1 + at.k); };
        const auto p = tau * laneSum<sum.shape>(product, terms, sum.head(u, terms), row(0));
        storeRow(a.row(0), p + row(0), first);
        for (Index k = 0; k < terms; ++k)
            storeRow(a.row(1 + k), p * u(k) + row(1 + k), first);
    }
    if constexpr (block > 1)
        reflectColumns<sum, block / 2>(a, first, width, u, terms, tau);
}

/// One step, on the part a of the matrix that is left: `width` columns of 1 + `terms` elements. u is scratch.
template <AlignedLanes sum, class View, class T>
void eliminateColumn(const View& a, Index width, Index terms, T squares, DenseVector<T> u) {
    constexpr int block = decltype(a.row(0))::isContiguous ? registerLanes<T> : 1;
    const T scale = vectorScale<T, T>(a(0, 0), squares);
    for (Index k = 0; k < terms; ++k)
        u(k) = scale * a(1 + k, 0);
    const T tau = -2 / laneSum<Lanes{2}>([&](auto at) { return at(u) * at(u); }, terms, 0, 1);
    reflectColumns<sum, block>(a, 0, width, u, terms, tau);
    copyVector(u, a.column(0).from(1), terms);
}

/// Copies src to a and factorises it there. A refused column leaves a as the steps before it have.
template <AlignedLanes sum, class Source, class Factor, class T>
OKTM_KERNEL OktResult factorise(Source src, Factor a, Index width, Index height, DenseVector<T> scratch) {
    copyMatrix(src, a, width, height);

    for (Index j = 0; j < reflectionCount(width, height); ++j) {
        const auto column = a.column(j).from(j);
        T squares = sumOfSquares(column, height - j);
        if (squares < columnThreshold<T>)
            return oktStatusZeroDivisor;
        // u does not depend on the scale of its column, so only R(j, j) has to be scaled back.
        PowerOfTwo scaling;
        if (std::isinf(squares)) [[unlikely]] {
            scaling = scaleDown(column, height - j);
            squares = sumOfSquares(column, height - j);
        }
        eliminateColumn<sum>(a.from(j, j), width - j, height - 1 - j, squares, scratch.from(j + 1));
        if (scaling.exponent != 0) [[unlikely]]
            a(j, j) = scaling.undo(T{a(j, j)});
    }
    return oktStatusOk;
}

} // namespace oktm::qr
