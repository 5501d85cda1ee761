/*
 * Tries `Row` at each length from 1 to 9 in float and 1 to 7 in double. The helpers pass an empty
 * row of each type to a generic lambda, which reads T and N off its argument's type. One test
 * stores into guarded memory and watches the floating-point flags, the other loads across a
 * matrix's stride.
 */
#include "arith/row.h"
#include "frame/view.h"
#include "support/region.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <numeric>

namespace oktm {
namespace {

template <class T, int... N>
void forEachLength(auto test, std::integer_sequence<int, N...>) {
    (test(Row<T, N + 1>{}), ...);
}

void forEachRowType(auto test) {
    forEachLength<float>(test, std::make_integer_sequence<int, 9>{});
    forEachLength<double>(test, std::make_integer_sequence<int, 7>{});
}

TEST(Row, TouchesExactlyItsElementsAndRaisesNoExceptionInSpareLanes) {
    forEachRowType([]<class T, int N>(Row<T, N>) {
        std::array<std::ptrdiff_t, N> offsets;
        for (int j = 0; j < N; ++j)
            offsets[j] = j * sizeof(T);
        rig::Region memory(offsets, sizeof(T), -1);
        const auto x = denseVector(reinterpret_cast<T*>(memory.base()));
        for (int j = 0; j < N; ++j)
            x(j) = j + 1;
        memory.remember();

        // Spare lanes that did not match would give 0/0 here.
        std::feclearexcept(FE_ALL_EXCEPT);
        const auto loaded = loadRow<N>(x), gathered = Row<T, N>::of([](int j) { return T(j); });
        // Element j is 3·(j + 1)/((j + 1) − j), so j = 2 gives 9/1 and the quotient is exact.
        storeRow(x, T{3} * loaded / (loaded - gathered));
#ifndef __clang__ // which puts what it likes into lanes that are never stored
        EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO)) << N;
#endif
        for (int j = 0; j < N; ++j) {
            EXPECT_EQ(x(j), T(3 * (j + 1))) << N;
            // The store after remember() changed these elements on purpose, so only the bytes
            // around them are left for intact() to judge.
            memory.excuse(memory.base() + offsets[j]);
        }
        EXPECT_TRUE(memory.intact()) << N;
    });
}

TEST(Row, LoadsTheRowsOfATransposedMatrix) {
    forEachRowType([]<class T, int N>(Row<T, N>) {
        std::array<T, 5 * N> stored;
        std::iota(stored.begin(), stored.end(), T{1});
        // The five columns become rows: for N = 3, rows[1][2] is stored[11], which holds 12.
        const auto rows = loadRows<5, N>(transposed(denseMatrix(stored.data(), 5)));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < N; ++c)
                EXPECT_EQ(rows[r][c], stored[5 * c + r]) << N;
    });
}

} // namespace
} // namespace oktm
