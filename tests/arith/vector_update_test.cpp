#include "arith/vector_update.h"
#include "frame/view.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace oktm {
namespace {

template <class T>
using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

/// Every range of a vector of 13, through a contiguous view (blocks of four from the end, in any range or only in long
/// ones) and a strided one (one element at a time). Each element must come out as y − factor·x rounded alone, with the
/// sign of a zero as the formula gives it, and nothing outside the range may change.
template <class T>
void checkEveryRange() {
    constexpr int size = 13;
    constexpr T factor = T{0.1};
    std::array<T, size> x, y0;
    for (int k = 0; k < size; ++k) {
        x[k] = T(k % 5 - 2) / 3;
        y0[k] = T(7 - k) / 9;
    }
    // Zeros whose sign tells y − f·x from −(f·x − y), and a NaN and an infinity that must pass through.
    x[3] = 0, y0[3] = 0;
    x[4] = -0.0, y0[4] = -0.0;
    y0[8] = std::numeric_limits<T>::quiet_NaN();
    x[11] = std::numeric_limits<T>::infinity();

    for (int begin = 0; begin <= size; ++begin)
        for (int end = begin; end <= size; ++end) {
            std::array<T, size> dense = y0, longRuns = y0, strided{};
            std::array<T, 2 * size> spread{};
            for (int k = 0; k < size; ++k)
                spread[2 * k] = y0[k];
            subtractMultiple(denseVector(dense.data()), factor, denseVector(x.data()), begin, end);
            subtractMultiple<8>(denseVector(longRuns.data()), factor, denseVector(x.data()), begin, end);
            subtractMultiple(VectorView<T>{spread.data(), 2 * sizeof(T)}, factor, denseVector(x.data()), begin, end);
            for (int k = 0; k < size; ++k) {
                strided[k] = spread[2 * k];
                EXPECT_EQ(std::bit_cast<Bits<T>>(spread[2 * k + 1]), 0) << "between the strided elements";
            }

            for (int k = 0; k < size; ++k) {
                const T expected = begin <= k && k < end ? y0[k] - factor * x[k] : y0[k];
                EXPECT_EQ(std::bit_cast<Bits<T>>(dense[k]), std::bit_cast<Bits<T>>(expected))
                    << "contiguous, " << begin << " to " << end << ", element " << k;
                EXPECT_EQ(std::bit_cast<Bits<T>>(longRuns[k]), std::bit_cast<Bits<T>>(expected))
                    << "long runs, " << begin << " to " << end << ", element " << k;
                EXPECT_EQ(std::bit_cast<Bits<T>>(strided[k]), std::bit_cast<Bits<T>>(expected))
                    << "strided, " << begin << " to " << end << ", element " << k;
            }
        }
}

TEST(SubtractMultiple, RoundsEachElementAloneAndWritesOnlyItsRange) {
    checkEveryRange<float>();
    checkEveryRange<double>();
}

} // namespace
} // namespace oktm
