// Work estimates, and the thresholds above which a call is worth a team of threads.
#pragma once

#include <cstdint>
#include <limits>

namespace oktm {

/// A non-negative amount whose arithmetic saturates: three 32-bit sizes overflow even 64 bits.
/// Start a formula with one, and the rest follows:  Work{order} * order * count.
struct Work {
    static constexpr std::int64_t saturated = std::numeric_limits<std::int64_t>::max();
    std::int64_t amount;

    constexpr Work(std::int64_t value) : amount(value) {}

    friend constexpr Work operator+(Work a, Work b) {
        return __builtin_add_overflow(a.amount, b.amount, &a.amount) ? Work{saturated} : a;
    }
    friend constexpr Work operator*(Work a, Work b) {
        return __builtin_mul_overflow(a.amount, b.amount, &a.amount) ? Work{saturated} : a;
    }
};

/// The largest work estimates that stay on the calling thread, by kind of kernel. A single number serves every kind.
struct Thresholds {
    int contiguous;
    int strided = contiguous;
};

} // namespace oktm
