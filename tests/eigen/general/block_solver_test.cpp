// The block solver by itself: its breakdown and most of its scaling can hardly be reached through a whole matrix.
#include "eigen/general/block_solver.h"

#include <gtest/gtest.h>

namespace oktm::general_eigen {
namespace {

using Complex = std::complex<float>;
using Block = std::array<float, 4>; // row by row

// The floor to which pivots are raised and the bound that makes the solver scale. As powers of two
// they keep expected values such as 1/smin exact.
constexpr float smin = 0x1p-100F, bigNum = 0x1p100F;

// The length of b sets the order of the system. The block is viewed two to a row either way, so
// order 1 reads only its first element.
template <class Scalar, std::size_t N>
auto solve(const Block& block, Scalar shift, const std::array<Scalar, N>& b) {
    return ownSolveDiagonalBlock(denseMatrix(block.data(), 2), ShiftedSystem<Scalar>{shift, smin, bigNum}, b);
}

/// Expects (block − shift·I)·x = scale·b to rounding, and returns the scale.
template <class Scalar, std::size_t N>
float expectSolved(const Block& block, Scalar shift, const std::array<Scalar, N>& b) {
    using Wide = std::complex<double>;
    const auto solution = solve(block, shift, b).value();
    float largest = 0;
    for (std::size_t r = 0; r < N; ++r) {
        Wide residual = Wide(b[r]) * double(solution.scale);
        // Adds up the magnitudes of the terms before they cancel, so the tolerance of 1e-6, about
        // eight float epsilons, is relative to what was summed. A row whose terms are all zero
        // would fail, as 0 < 0 is false.
        double size = std::abs(residual);
        for (std::size_t c = 0; c < N; ++c) {
            const Wide term = (double(block[2 * r + c]) - Wide(r == c ? shift : 0)) * Wide(solution.x[c]);
            residual -= term;
            size += std::abs(term);
        }
        EXPECT_LT(std::abs(residual), 1e-6 * size) << "row " << r << " of " << testing::PrintToString(block);
        largest = std::max(largest, sizeOf(solution.x[r]));
    }
    EXPECT_FLOAT_EQ(solution.xnorm, largest);
    return solution.scale;
}

TEST(BlockSolver, SolvesWithThePivotInEachPositionAtEveryScale) {
    for (const float unit : {1.0F, 0x1p-90F, 0x1p90F}) {
        for (int position = 0; position < 4; ++position) {
            Block block{1 * unit, -2 * unit, 3 * unit, 2 * unit};
            // The 9 outweighs the other entries, which moves the pivot through all four places.
            // Only the shift with −20 overrules it, by making the diagonal largest. As b is not
            // multiplied by unit, x grows to around 2^90 and still has to come out unscaled.
            block[position] = 9 * unit;
            EXPECT_EQ(expectSolved(block, unit / 2, std::array{5.0F, -7.0F}), 1);
            for (const Complex shift : {Complex{0.5, 1}, Complex{0.5, -20}}) {
                EXPECT_EQ(expectSolved(block, shift * unit, std::array{Complex{5, 1}}), 1);
                EXPECT_EQ(expectSolved(block, shift * unit, std::array{Complex{5, 1}, Complex{-7, 2}}), 1);
            }
        }
    }
}

TEST(BlockSolver, DividesAHugeRightHandSideByALargePivot) {
    // Multiplying by the conjugate of the divisor would form 2^98·2^35 = 2^133, beyond the float
    // range, though the quotient has a magnitude of only 2^63.
    EXPECT_EQ(expectSolved({0x1p35F}, Complex{0, 0x1p34F}, std::array{Complex{0x1p98F, 0x1p97F}}), 1);
}

TEST(BlockSolver, ScalesWhatWouldOverflow) {
    constexpr float small = 0x1p-60F, large = 0x1p80F;
    const Block block{small, small, -small, 2 * small};
    // Unscaled, x would be 2^80/2^-60 = 2^140, too large for a float. The scale 2^-80 brings b to
    // 1 and x to 2^60.
    EXPECT_EQ(expectSolved(block, 0.0F, std::array{large}), 1 / large);
    EXPECT_LT(expectSolved(block, 0.0F, std::array{large, large}), 2 / large);
    EXPECT_LT(expectSolved(block, Complex{0, small}, std::array{Complex{large}, Complex{0, large}}), 2 / large);
    // A complex division is held to bigNum, and so scales sooner than a real one.
    EXPECT_EQ(expectSolved(block, 0.0F, std::array{0x1p50F}), 1);
    EXPECT_EQ(expectSolved(block, Complex{0, small}, std::array{Complex{0x1p50F}}), 0x1p-50F);
    // Here x is in range, but its product with the block would not be.
    EXPECT_EQ(expectSolved({large, 0, 0, 1}, 0.0F, std::array{1.0F, large}), 0x1p-44F);
}

TEST(BlockSolver, MeasuresAnImaginarySecondPivotInFull) {
    // After the pivot −3i, the second is −3i + 4/(−3i) = −5i/3. Its real part is 0, so a size
    // taken from that part alone would treat it as vanishing.
    EXPECT_EQ(expectSolved({0, 2, -2, 0}, Complex{0, 3}, std::array{Complex{8}, Complex{8}}), 1);
}

TEST(BlockSolver, RaisesSmallPivots) {
    // A raised pivot solves a different system, so the residual check does not apply and x is
    // compared directly. Here 3 − 3 = 0 becomes smin.
    EXPECT_EQ(solve({3}, 3.0F, std::array{1.0F})->x[0], 1 / smin);
    EXPECT_EQ(solve({3}, Complex{3, smin / 2}, std::array{Complex{0, 1}})->x[0], Complex(0, 1 / smin));
    // Elimination leaves 1 − 1 = 0 as the second pivot. Raised to smin, it gives x(1) = 1/smin,
    // and the first row then gives x(0) = −x(1).
    EXPECT_EQ(solve({1, 1, 1, 1}, 0.0F, std::array{0.0F, 1.0F})->x, (std::array{-1 / smin, 1 / smin}));
}

TEST(BlockSolver, BreaksDownOnlyIfEveryCoefficientIsBelowTheFloor) {
    constexpr float half = smin / 2;
    EXPECT_FALSE(solve({1, half, -half, 1}, 1.0F, std::array{1.0F, 1.0F}));
    // An entry exactly at the floor is enough to go on.
    EXPECT_TRUE(solve({1, half, -smin, 1}, 1.0F, std::array{1.0F, 1.0F}));
    EXPECT_FALSE(solve({0, half, -half, 0}, Complex{0, half}, std::array{Complex{1}, Complex{1}}));
    // The first coefficient is half − half·i. Its parts add up to smin, which reaches the floor,
    // whereas its modulus of about 0.71·smin would not.
    EXPECT_TRUE(solve({half, half, -half, 0}, Complex{0, half}, std::array{Complex{1}, Complex{1}}));
}

} // namespace
} // namespace oktm::general_eigen
