// Laplace expansion with shared minors.
//
// A few lines of a matrix (rows or columns, it makes no difference) have a minor for each choice of as many of their N
// positions. Those of K lines follow from those of K − 1 with K products each, so every minor is formed once. All loops
// run over constant tables and leave straight-line code.
#pragma once

#include "arith/abreast.h"

#include <bit>

namespace oktm {

constexpr int binomial(int n, int k) { return k == 0 ? 1 : binomial(n - 1, k - 1) * n / k; }

/// K positions in ascending order, and for each of them the number of the choice that the other K − 1 make.
template <int K>
struct Choice {
    int position[K];
    int without[K];
};

/// The choices of K positions among N, numbered in the order of their bit sets.
template <int N, int K>
inline constexpr auto choices = [] {
    const auto numberOf = [](unsigned set) {
        int number = 0;
        for (unsigned earlier = 0; earlier < set; ++earlier)
            number += std::popcount(earlier) == std::popcount(set);
        return number;
    };
    std::array<Choice<K>, binomial(N, K)> all{};
    for (unsigned set = 0; set < 1U << N; ++set) {
        if (std::popcount(set) != K)
            continue;
        Choice<K>& choice = all[numberOf(set)];
        for (int position = 0, t = 0; position < N; ++position) {
            if (set >> position & 1) {
                choice.position[t] = position;
                choice.without[t++] = numberOf(set ^ 1U << position);
            }
        }
    }
    return all;
}();

/// The minors of K lines, one for each choice. Those of one line are its elements.
template <class Value, int N, int K>
struct Minors {
    SmallVector<Value, binomial(N, K)> values;

    /// Of N − 1 lines: the minor that lacks a position.
    const Value& without(int position) const requires(K == N - 1) { return values[N - 1 - position]; }
};

/// Where a new line stands among the others, which decides the signs of its terms.
enum class Side { before, after };

/// The minors of one line more. add(choice, term) sums the signed terms term(0) … term(K) in the caller's order.
template <Side side, class Value, int N, int K, class Add>
Minors<Value, N, K + 1> expand(const Minors<Value, N, K>& known, const SmallVector<Value, N>& line, const Add& add) {
    constexpr int count = binomial(N, K + 1);
    Minors<Value, N, K + 1> minors;
    OKTM_UNROLL
    for (int m = 0; m < count; ++m) {
        const Choice<K + 1>& choice = choices<N, K + 1>[m];
        minors.values[m] = add(choice, [&](int t) {
            const Value product = line[choice.position[t]] * known.values[choice.without[t]];
            return (side == Side::before ? t : t + K) % 2 == 0 ? product : -product;
        });
    }
    return minors;
}

} // namespace oktm
