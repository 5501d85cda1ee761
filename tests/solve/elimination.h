// What the tests of LU, inversion and the determinant share.
#pragma once

#include "support/rig.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace rig {

inline constexpr double infinity = std::numeric_limits<double>::infinity();
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

inline double smallestNormal(const Function& f) { return f.isFloat() ? 0x1p-126 : 0x1p-1022; }

/// The elements of a workBuffer that holds n × n elements and n ints.
inline int eliminationScratch(const Function& f, int n) { return n * n + (f.isFloat() ? n : (n + 1) / 2); }

/// Well conditioned, with its large elements in random rows: most steps of an elimination exchange rows.
inline Matrix regular(int n, int) {
    Matrix a = reals(n, n);
    const Matrix keys = reals(n, 1);
    for (int r = 0; r < n; ++r) {
        int rank = 0;
        for (int k = 0; k < n; ++k)
            rank += keys[k] < keys[r];
        a(r, rank) += std::copysign(1.5 * std::sqrt(n) + 1, a(r, rank));
    }
    return a;
}

/// The identity with one diagonal element changed.
inline Matrix identityWith(int n, int k, double value) {
    Matrix a = identity(n);
    a(k, k) = value;
    return a;
}

/// Gaussian elimination with partial pivoting, as in a textbook, rounded to T.
template <class T>
struct Eliminated {
    Matrix a;
    std::vector<int> p;
    T sign = 1, product = 1;

    /// The multipliers of the steps before `firstQuotient` come from the reciprocal of the pivot.
    Eliminated(const Matrix& source, int firstQuotient) : a(source), p(a.rows) {
        std::iota(p.begin(), p.end(), 0);
        for (int k = 0; k + 1 < a.rows; ++k) {
            int choice = k;
            for (int i = k + 1; i < a.rows; ++i)
                if (std::abs(at(i, k)) > std::abs(at(choice, k)))
                    choice = i;
            std::swap(p[k], p[choice]);
            sign = choice == k ? sign : -sign;
            product *= at(k, k);
            for (int i = k + 1; i < a.rows; ++i) {
                a(p[i], k) = k < firstQuotient ? at(i, k) * (1 / at(k, k)) : at(i, k) / at(k, k);
                for (int c = k + 1; c < a.rows; ++c)
                    a(p[i], c) = at(i, c) - at(i, k) * at(k, c);
            }
        }
    }

    T at(int i, int c) const { return static_cast<T>(a(p[i], c)); }
    T determinant() const { return at(a.rows - 1, a.rows - 1) * sign * product; }
};

inline Matrix without(const Matrix& a, int row, int column) {
    return Matrix::of(a.rows - 1, a.columns - 1, [&](int r, int c) { return a(r + (r >= row), c + (c >= column)); });
}

/// Makes one object of an array singular, and expects that its slice stops there while all others finish. `prepare`
/// binds all but src and dst.
inline void expectStopAtSingular(const Function& f, int order, const CallStep& prepare) {
    constexpr int count = 950, singular = 12;
    for (const Scenario& scenario : {Scenario{padded, 21}, {strided, 21}, {padded, count, 3}, {strided, count, 4}}) {
        Call call(f, scenario);
        Batch a = call.in("src", order, order, regular);
        prepare(call.out("dst", order, order));
        ASSERT_EQ(call.run(), oktStatusOk) << call;
        const Batch complete = call.get("dst");

        a[singular] = identityWith(order, 0, 0);
        call.in("src", a);
        prepare(call.out("dst", order, order));
        ASSERT_EQ(call.run(), oktStatusSingular) << call;
        const Batch actual = call.get("dst");
        for (int i = 0; i < call.count(); ++i) {
            if (i < singular || i >= call.slices()[0].end) {
                ASSERT_TRUE(sameBits(actual[i], complete[i])) << "object " << i << ": " << call;
            } else if (i > singular) {
                ASSERT_TRUE(call.untouched("dst", i)) << "object " << i << ": " << call;
                ASSERT_TRUE(!f.has("pivotIndex") || call.untouched("pivotIndex", i)) << "object " << i << ": " << call;
            }
        }
    }
}

} // namespace rig
