/*
 * Pins down the order in which sums are added, since that order decides how a floating-point
 * result is rounded. Fixed groupings are tried on terms that give each order away, and lane sums
 * must equal a model given the same shape, head and start. The heads themselves come from
 * alignmentHead, tested last.
 */
#include "arith/lane_sum.h"
#include "arith/sum.h"
#include "frame/view.h"
#include "support/matrix.h"
#include "support/summation.h"

#include <cmath>

namespace oktm {
namespace {

TEST(Sum, FollowsItsGrouping) {
    // In float, 1 + 2^24 rounds back to 2^24, while 1 − 2^24 is exact. Left to right both ones are
    // lost, giving 0; (01)(23) loses only the first, giving 1; pairing the ones first, or adding
    // from the right, keeps both.
    const std::vector<float> terms{1, 0x1p24F, 1, -0x1p24F};
    const auto term = [&](int k) { return terms[k]; };
    EXPECT_EQ(orderedSum<4>(term), 0);
    EXPECT_EQ(sum<"(01)(23)">(term), 1);
    EXPECT_EQ(sum<"(02) (13)">(term), 2);
    EXPECT_EQ(sum<"0(1(23))">(term), 2);
    EXPECT_EQ(rig::groupedSum("0123", terms), 0);
    EXPECT_EQ(rig::groupedSum("(01)(23)", terms), 1);
    // Letters continue the digits, so a is term 10 and z is term 35.
    EXPECT_EQ(sum<"az">([](int k) { return k; }), 45);

    const auto negativeZero = [](int) { return -0.0F; };
    EXPECT_TRUE(std::signbit(sum<"01">(negativeZero)));
    // The underscore acts like a start of +0, and +0 + −0 is +0.
    EXPECT_FALSE(std::signbit(sum<"_01">(negativeZero)));
}

template <class T, Lanes shape>
void expectModelledOrder() {
    for (const Index head : {Index{0}, Index{3}, endlessHead}) {
        for (int length = 1; length < 70; ++length) {
            const std::vector<double> values = rig::reals(1, length).values;
            const std::vector<T> terms(values.begin(), values.end());
            const T start = 0.3F, expected = rig::laneSum({shape.width, shape.sets, shape.step}, terms, head, start);
            const auto x = denseVector(terms.data());
            const auto scalars = [&](auto at) { return at(x); };
            const auto rows = [&](auto at) { return Row<T, 3>::filled(at(x)); };
            ASSERT_EQ(laneSum<shape>(scalars, length, head, start), expected) << length;
            // Rounding to nearest is symmetric about zero, so subtracting every term from −start
            // must give the exact negative.
            ASSERT_EQ((laneSum<shape, std::minus<>>(scalars, length, head, -start)), -expected) << length;
            ASSERT_EQ(laneSum<shape>(rows, length, head, Row<T, 3>::filled(start))[2], expected) << length;
        }
    }
}

TEST(LaneSum, FollowsItsShapeForScalarsAndRows) {
    expectModelledOrder<float, Lanes{}>();
    expectModelledOrder<float, Lanes{2}>();
    expectModelledOrder<float, Lanes{4, 8}>();
    expectModelledOrder<float, Lanes{8, 1, 16}>();
    expectModelledOrder<float, Lanes{8, 2}>();
    expectModelledOrder<double, Lanes{1, 2}>();
    expectModelledOrder<double, Lanes{2, 2, 8}>();
    expectModelledOrder<double, Lanes{4, 4}>();
    expectModelledOrder<double, Lanes{8}>();
}

TEST(LaneSum, HeadReachesTheNextBoundaryOrNeverEnds) {
    alignas(32) const float data[16]{};
    EXPECT_EQ(alignmentHead(data), 0);
    // One float past the boundary leaves 28 bytes to the next, or 12 to a 16-byte one. From two
    // bytes off, no number of whole floats gets there.
    EXPECT_EQ(alignmentHead(data + 1), 7);
    EXPECT_EQ(alignmentHead(data + 1, 16), 3);
    EXPECT_EQ(alignmentHead(addBytes(data, 2)), endlessHead);
}

} // namespace
} // namespace oktm
