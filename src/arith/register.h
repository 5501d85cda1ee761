// One AVX register that holds N elements, and the exact accesses that move them. Row (row.h) is built from these.
#pragma once

#include <immintrin.h>

#include <cstring>
#include <type_traits>

namespace oktm {

/// How many elements of T fill a 32-byte register.
template <class T>
inline constexpr int registerLanes = 32 / sizeof(T);

namespace simd {

template <class T, int lanes>
struct LanesOf {
    using Type [[gnu::vector_size(lanes * sizeof(T))]] = T;
};

template <class T>
struct LanesOf<T, 1> {
    using Type = T;
};

/// The lanes of the narrowest register that holds N elements: a scalar, 16 bytes or 32 bytes.
template <class T, int N>
inline constexpr int lanesFor = N == 1                      ? 1
                                : N <= registerLanes<T> / 2 ? registerLanes<T> / 2
                                                            : registerLanes<T>;

/// Element j is in lane j. Spare lanes repeat real elements, so they raise no floating-point exception of their own.
template <class T, int N>
using Register = typename LanesOf<T, lanesFor<T, N>>::Type;

template <class Value>
Value read(const void* from) {
    Value value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class Value>
void write(void* to, Value value) {
    std::memcpy(to, &value, sizeof value);
}

/// The element at `from` in every lane of a 32-byte register, in one load. `from` need not be aligned: the instruction
/// is written out, since its intrinsics take the element for aligned.
template <class T>
Register<T, 32 / sizeof(T)> broadcastFrom(const T* from) {
    Register<T, 32 / sizeof(T)> spread;
    const auto& bytes = *reinterpret_cast<const char(*)[sizeof(T)]>(from);
    if constexpr (sizeof(T) == 4)
        asm("vbroadcastss %1, %0" : "=x"(spread) : "m"(bytes));
    else
        asm("vbroadcastsd %1, %0" : "=x"(spread) : "m"(bytes));
    return spread;
}

template <int N, class T>
Register<T, N> broadcast(T x) {
    constexpr int lanes = lanesFor<T, N>;
    if constexpr (lanes == 1)
        return x;
    else if constexpr (lanes == 2)
        return Register<T, N>{x, x};
    else if constexpr (lanes == 4)
        return Register<T, N>{x, x, x, x};
    else
        return Register<T, N>{x, x, x, x, x, x, x, x};
}

inline __m256 join(__m128 low, __m128 high) { return _mm256_set_m128(high, low); }
inline __m256d join(__m128d low, __m128d high) { return _mm256_set_m128d(high, low); }
inline __m128 lowHalf(__m256 x) { return _mm256_castps256_ps128(x); }
inline __m128d lowHalf(__m256d x) { return _mm256_castpd256_pd128(x); }
inline __m128 highHalf(__m256 x) { return _mm256_extractf128_ps(x, 1); }
inline __m128d highHalf(__m256d x) { return _mm256_extractf128_pd(x, 1); }

/// Two adjacent floats in lanes (0, 1) and again in (2, 3).
inline __m128 loadTwice(const float* from) { return _mm_castpd_ps(_mm_set1_pd(read<double>(from))); }

/// Reads exactly N elements, at any alignment.
template <int N, class T>
Register<T, N> load(const T* from) {
    constexpr int half = registerLanes<T> / 2;
    if constexpr (N == lanesFor<T, N>)
        return read<Register<T, N>>(from);
    else if constexpr (N == half + 1)
        return join(load<half>(from), broadcast<half>(read<T>(from + half)));
    else if constexpr (N > half)
        return join(load<half>(from), load<N - half>(from + half));
    else if constexpr (N == 2)
        return loadTwice(from);
    else
        return _mm_blend_ps(loadTwice(from), broadcast<4>(read<T>(from + 2)), 0b1100);
}

/// Writes exactly N elements, at any alignment.
template <int N, class T>
void store(T* to, Register<T, N> x) {
    constexpr int half = registerLanes<T> / 2;
    if constexpr (N == lanesFor<T, N>) {
        write(to, x);
    } else if constexpr (N == half + 1) {
        write(to, lowHalf(x));
        write(to + half, highHalf(x)[0]);
    } else if constexpr (N > half) {
        write(to, lowHalf(x));
        store<N - half>(to + half, highHalf(x));
    } else {
        write(to, _mm_castps_pd(x)[0]);
        if constexpr (N == 3)
            write(to + 2, x[2]);
    }
}

/// The element that `load` leaves in a lane. Every way to fill a register follows it, so that spare lanes always meet
/// their own kind.
template <class T, int N>
constexpr int elementInLane(int lane) {
    if (lane < N)
        return lane;
    return std::is_same_v<T, float> && N % 4 == 2 ? lane - 2 : N - 1;
}

/// The register of element(0) … element(N − 1).
template <class T, int N, class Element>
Register<T, N> gather(Element&& element) {
    const auto lane = [&](int l) -> T { return element(elementInLane<T, N>(l)); };
    constexpr int lanes = lanesFor<T, N>;
    if constexpr (lanes == 1)
        return lane(0);
    else if constexpr (lanes == 2)
        return Register<T, N>{lane(0), lane(1)};
    else if constexpr (lanes == 4)
        return Register<T, N>{lane(0), lane(1), lane(2), lane(3)};
    else
        return Register<T, N>{lane(0), lane(1), lane(2), lane(3), lane(4), lane(5), lane(6), lane(7)};
}

/// Splits N pairs of adjacent elements, pair k at address(k), into their first and their second elements. This is the
/// step of every transposition: pairs come in through the load ports, and two shuffles finish the job.
template <int N, class T, class Address>
void unzip(Address&& address, Register<T, N>& firsts, Register<T, N>& seconds) {
    const auto at = [&](int lane) -> const T* { return address(elementInLane<T, N>(lane)); };
    if constexpr (N == 1) {
        firsts = read<T>(at(0));
        seconds = read<T>(at(0) + 1);
    } else if constexpr (std::is_same_v<T, double> && N == 2) {
        const __m128d a = load<2>(at(0)), b = load<2>(at(1));
        firsts = _mm_unpacklo_pd(a, b);
        seconds = _mm_unpackhi_pd(a, b);
    } else if constexpr (std::is_same_v<T, double>) {
        const __m256d a = join(load<2>(at(0)), load<2>(at(2))), b = join(load<2>(at(1)), load<2>(at(3)));
        firsts = _mm256_unpacklo_pd(a, b);
        seconds = _mm256_unpackhi_pd(a, b);
    } else {
        const auto pairs = [&](int lane) {
            return _mm_castpd_ps(__m128d{read<double>(at(lane)), read<double>(at(lane + 1))});
        };
        if constexpr (N <= 4) {
            const __m128 a = pairs(0), b = pairs(2);
            firsts = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
            seconds = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        } else {
            const __m256 a = join(pairs(0), pairs(4)), b = join(pairs(2), pairs(6));
            firsts = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
            seconds = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        }
    }
}

/// The inverse of `unzip`, for whole registers.
template <class Address>
void zip(Address&& address, __m256d firsts, __m256d seconds) {
    const __m256d even = _mm256_unpacklo_pd(firsts, seconds), odd = _mm256_unpackhi_pd(firsts, seconds);
    write(address(0), lowHalf(even));
    write(address(1), lowHalf(odd));
    write(address(2), highHalf(even));
    write(address(3), highHalf(odd));
}

template <class Address>
void zip(Address&& address, __m256 firsts, __m256 seconds) {
    const auto writePairs = [&](int lane, __m128 pairs) {
        write(address(lane), _mm_castps_pd(pairs)[0]);
        write(address(lane + 1), _mm_castps_pd(pairs)[1]);
    };
    const __m256 low = _mm256_unpacklo_ps(firsts, seconds), high = _mm256_unpackhi_ps(firsts, seconds);
    writePairs(0, lowHalf(low));
    writePairs(2, lowHalf(high));
    writePairs(4, highHalf(low));
    writePairs(6, highHalf(high));
}

/// Transposes the 4 × 4 block in the low halves of four registers, and the one in their high halves.
inline void transposeHalves(__m256& a, __m256& b, __m256& c, __m256& d) {
    const __m256 abLow = _mm256_unpacklo_ps(a, b), abHigh = _mm256_unpackhi_ps(a, b);
    const __m256 cdLow = _mm256_unpacklo_ps(c, d), cdHigh = _mm256_unpackhi_ps(c, d);
    a = _mm256_shuffle_ps(abLow, cdLow, _MM_SHUFFLE(1, 0, 1, 0));
    b = _mm256_shuffle_ps(abLow, cdLow, _MM_SHUFFLE(3, 2, 3, 2));
    c = _mm256_shuffle_ps(abHigh, cdHigh, _MM_SHUFFLE(1, 0, 1, 0));
    d = _mm256_shuffle_ps(abHigh, cdHigh, _MM_SHUFFLE(3, 2, 3, 2));
}

/// The same for the 2 × 2 blocks of two registers.
inline void transposeHalves(__m256d& a, __m256d& b) {
    const __m256d firsts = _mm256_unpacklo_pd(a, b);
    b = _mm256_unpackhi_pd(a, b);
    a = firsts;
}

} // namespace simd
} // namespace oktm
