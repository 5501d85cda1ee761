// Sums of a fixed number of terms, in a stated order.
//
// Floating-point addition is not associative, and results are reproducible to the bit, so the grouping of every sum
// is part of the library's behaviour. Terms may be scalars or rows.
#pragma once

#include "arith/size.h"

namespace oktm {

/// A grouping, written as text. Each of 0–9 and a–z names a term (a is term 10) and _ stands for +0. A run is added
/// from left to right, brackets group, spaces mean nothing: "(01)(23)4" is ((t0 + t1) + (t2 + t3)) + t4.
struct SumTree {
    static constexpr int capacity = 112;
    char text[capacity]{};
    int length = 0;

    constexpr SumTree(const char* grouping) {
        for (; *grouping != '\0'; ++grouping)
            if (*grouping != ' ')
                text[length++] = *grouping;
    }

    constexpr bool operator==(const SumTree&) const = default;

    /// The number of the term that a character names.
    static constexpr int term(char name) { return name <= '9' ? name - '0' : name - 'a' + 10; }

    /// Where the term or bracket that ends just before `end` begins.
    constexpr int lastItem(int end) const {
        int depth = 0;
        do {
            --end;
            depth += (text[end] == ')') - (text[end] == '(');
        } while (depth > 0);
        return end;
    }
};

/// The sum of term(k) in the grouping `tree`:  sum<"(02)(13)">([&](int k) { return x(k) * y(k); })
template <SumTree tree, int begin = 0, int end = tree.length, class Term>
auto sum(const Term& term) {
    using Value = decltype(term(0) + term(0));
    constexpr int last = tree.lastItem(end);
    if constexpr (last > begin)
        return sum<tree, begin, last>(term) + sum<tree, last, end>(term);
    else if constexpr (tree.text[begin] == '(')
        return sum<tree, begin + 1, end - 1>(term);
    else if constexpr (tree.text[begin] == '_')
        return Value{};
    else
        return Value(term(SumTree::term(tree.text[begin])));
}

/// ((t0 + t1) + t2) + …, with no leading zero: terms that are all −0 sum to −0.
template <int N, class Term>
auto orderedSum(const Term& term) {
    decltype(term(0) + term(0)) total = term(0);
    OKTM_UNROLL
    for (int k = 1; k < N; ++k)
        total = total + term(k);
    return total;
}

} // namespace oktm
