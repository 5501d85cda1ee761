// Comparisons, choices and functions that read alike for scalars and for rows of whole registers.
//
// Objects abreast cannot branch each its own way. They compute both outcomes and `select`, and branch only on `any`.
#pragma once

#include "arith/row.h"

#include <cmath>
#include <concepts>

namespace oktm {
namespace simd {

// clang-format off
inline __m256  bitAnd(__m256 a, __m256 b)     { return _mm256_and_ps(a, b); }
inline __m256d bitAnd(__m256d a, __m256d b)   { return _mm256_and_pd(a, b); }
inline __m256  bitOr(__m256 a, __m256 b)      { return _mm256_or_ps(a, b); }
inline __m256d bitOr(__m256d a, __m256d b)    { return _mm256_or_pd(a, b); }
inline __m256  bitClear(__m256 a, __m256 b)   { return _mm256_andnot_ps(b, a); }
inline __m256d bitClear(__m256d a, __m256d b) { return _mm256_andnot_pd(b, a); }
inline int     signs(__m256 x)                { return _mm256_movemask_ps(x); }
inline int     signs(__m256d x)               { return _mm256_movemask_pd(x); }
inline __m256  root(__m256 x)                 { return _mm256_sqrt_ps(x); }
inline __m256d root(__m256d x)                { return _mm256_sqrt_pd(x); }
template <int relation> __m256  compare(__m256 a, __m256 b)   { return _mm256_cmp_ps(a, b, relation); }
template <int relation> __m256d compare(__m256d a, __m256d b) { return _mm256_cmp_pd(a, b, relation); }
// clang-format on

/// Written as the instruction: without AVX2, g++ 12 turns the blend intrinsics into a branch for each lane.
template <class Register>
Register blend(Register mask, Register whereSet, Register whereClear) {
    Register result;
    asm("vblendvps %1, %2, %3, %0" : "=x"(result) : "x"(mask), "x"(whereSet), "x"(whereClear));
    return result;
}

} // namespace simd

/// A bool for each lane of a Row<T, N>: all of its bits, or none.
template <class T, int N>
struct Mask {
    using Bits = Row<T, N>;
    Bits bits;

    friend Mask operator&&(const Mask& a, const Mask& b) {
        return {Bits::map([](auto x, auto y) { return simd::bitAnd(x, y); }, a.bits, b.bits)};
    }
    friend Mask operator||(const Mask& a, const Mask& b) {
        return {Bits::map([](auto x, auto y) { return simd::bitOr(x, y); }, a.bits, b.bits)};
    }
    friend Mask operator!(const Mask& a) { return of<_CMP_EQ_OQ>(a.bits, Bits{}); }

    template <int relation>
    static Mask of(const Bits& a, const Bits& b) {
        return {Bits::map([](auto x, auto y) { return simd::compare<relation>(x, y); }, a, b)};
    }
};

// As for scalars, every comparison with a NaN is false.
// clang-format off
template <class T, int N> auto operator< (const Row<T, N>& a, const Row<T, N>& b) { return Mask<T, N>::template of<_CMP_LT_OQ>(a, b); }
template <class T, int N> auto operator<=(const Row<T, N>& a, const Row<T, N>& b) { return Mask<T, N>::template of<_CMP_LE_OQ>(a, b); }
template <class T, int N> auto operator> (const Row<T, N>& a, const Row<T, N>& b) { return b < a; }
template <class T, int N> auto operator< (const Row<T, N>& a, T b) { return a < Row<T, N>::filled(b); }
template <class T, int N> auto operator<=(const Row<T, N>& a, T b) { return a <= Row<T, N>::filled(b); }
template <class T, int N> auto operator> (const Row<T, N>& a, T b) { return a > Row<T, N>::filled(b); }
template <class T, int N> auto operator==(const Row<T, N>& a, const Row<T, N>& b) { return Mask<T, N>::template of<_CMP_EQ_OQ>(a, b); }
// clang-format on

inline bool any(bool condition) { return condition; }

template <class T, int N>
bool any(const Mask<T, N>& mask) {
    if constexpr (Row<T, N>::hasTail)
        return simd::signs(mask.bits.head) != 0 || any(Mask<T, N - registerLanes<T>>{mask.bits.tail});
    else
        return simd::signs(mask.bits.head) != 0;
}

template <std::floating_point T>
T select(bool condition, T ifTrue, T ifFalse) {
    return condition ? ifTrue : ifFalse;
}

template <class T, int N>
Row<T, N> select(const Mask<T, N>& mask, const Row<T, N>& ifTrue, const Row<T, N>& ifFalse) {
    return Row<T, N>::map([](auto m, auto x, auto y) { return simd::blend(m, x, y); }, mask.bits, ifTrue, ifFalse);
}

/// The scalar or row that holds x in every lane.
template <class Value>
Value filledWith(auto x) {
    if constexpr (std::floating_point<Value>)
        return static_cast<Value>(x);
    else
        return Value::filled(static_cast<typename Value::Element>(x));
}

auto squareRoot(std::floating_point auto x) { return std::sqrt(x); }

template <class T, int N>
Row<T, N> squareRoot(const Row<T, N>& x) {
    return Row<T, N>::map([](auto lanes) { return simd::root(lanes); }, x);
}

auto magnitude(std::floating_point auto x) { return std::abs(x); }

template <class T, int N>
Row<T, N> magnitude(const Row<T, N>& x) {
    return Row<T, N>::map([](auto lanes, auto sign) { return simd::bitClear(lanes, sign); }, x,
                          Row<T, N>::filled(T{-0.0}));
}

/// x in the precision of Result, which is that of x or the other one.
template <class Result, class Value>
Result converted(const Value& x) {
    if constexpr (std::same_as<Result, Row<double, 8>> && std::same_as<Value, Row<float, 8>>)
        return {_mm256_cvtps_pd(simd::lowHalf(x.head)), {_mm256_cvtps_pd(simd::highHalf(x.head)), {}}};
    else if constexpr (std::same_as<Result, Row<float, 8>> && std::same_as<Value, Row<double, 8>>)
        return {simd::join(_mm256_cvtpd_ps(x.head), _mm256_cvtpd_ps(x.tail.head)), {}};
    else
        return static_cast<Result>(x);
}

} // namespace oktm
