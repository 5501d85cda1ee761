// What a map computes from two elements. Each operation takes scalars and whole registers alike.
#pragma once

#include <type_traits>

namespace oktm {

struct Plus {
    auto operator()(auto x, auto y) const { return x + y; }
};

/// x + y, which of two NaNs keeps x's. The processor does that, but compilers feel free to exchange the operands of +.
template <class T>
struct OrderedPlus {
    template <class Register>
    Register operator()(Register x, Register y) const {
        constexpr bool isFloat = std::is_same_v<T, float>, isScalar = std::is_same_v<Register, T>;
        Register sum;
        // clang-format off
        if constexpr (isFloat && isScalar) asm("vaddss %2, %1, %0" : "=x"(sum) : "x"(x), "x"(y));
        else if constexpr (isFloat)        asm("vaddps %2, %1, %0" : "=x"(sum) : "x"(x), "x"(y));
        else if constexpr (isScalar)       asm("vaddsd %2, %1, %0" : "=x"(sum) : "x"(x), "x"(y));
        else                               asm("vaddpd %2, %1, %0" : "=x"(sum) : "x"(x), "x"(y));
        // clang-format on
        return sum;
    }
};

struct Minus {
    auto operator()(auto x, auto y) const { return x - y; }
};

struct Times {
    auto operator()(auto x, auto y) const { return x * y; }
};

template <class T>
struct ScaledPlus {
    T scale;

    auto operator()(auto x, auto y) const { return scale * x + y; }
};

template <class T>
struct Combination {
    T scale1, scale2;

    auto operator()(auto x, auto y) const { return scale1 * x + scale2 * y; }
};

} // namespace oktm
