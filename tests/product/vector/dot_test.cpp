/*
 * Checks the dot products bit for bit against a model of their rounding. Dots lays out the
 * operands, runs the call and walks over the slices of the team, and for each object summation
 * states how the terms are grouped. That choice depends on the function, the length, the spacing,
 * the alignment of the operands and the slice an object falls in, so the tests vary each of these.
 */
#include "model.h"

namespace rig {
namespace {

const std::string dots = "DotProduct_v[av]+_.*";

// clang-format off
const std::vector<GroupingRow> contiguousGroupings{
    {".*_32f.*",    {"012", "(01)(23)", "(01)(23)4", "(01)(23)45"}},
    {".*_64f.*",    {"012", "(02)(13)", "(02)(13)4", "(0(24))(1(35))"}}};
// Narrow patterns stand before the wide ones that also match: a vav function with the suffix _L
// fits both vav rows.
const std::vector<GroupingRow> otherGroupings{
    {".*_P",        {"012", "0123",     "01234",     "012345"}},
    {".*_vav_.*_L", {"120", "2310",     "34201",     "453012"}},
    {".*_vav_.*",   {"012", "3012",     "34012",     "450123"}},
    {".*_vava_.*",  {"012", "3012",     "40123",     "501234"}},
    {".*_vv_.*",    {"120", "3120",     "42301",     "534012"}}};
// clang-format on

Summation summation(const Call& call, Slice slice, int i, int length) {
    const Function& function = call.function();
    // Lanes are 32 bytes wide, which is 8 floats or 4 doubles.
    const int width = 32 / function.elementSize(), objects = slice.end - slice.begin;
    // Two sets of 8 floats or four sets of 4 doubles, 16 terms a step.
    const LaneShape sixteen{width, 16 / width};
    const std::string grouping =
        groupingOf(call.isContiguous() ? contiguousGroupings : otherGroupings, function, length, false);
    // With tables of pointers, the head depends on the address of the second table, whose entries
    // are 8 bytes each, and not on the elements.
    if (function.layout() == 'P')
        return {grouping, {8, 1, function.matches(".*_vv_64f_P") ? 16 : 8}, headOf(call.storage("src2").pointer(), 8)};
    if (!call.isContiguous())
        return {grouping, function.has("count") ? LaneShape{width, 1, 8} : sixteen};
    // Both sources must be aligned for this object, but the destination only at the start of its
    // slice.
    if (function.matches(".*_vava_32f") && objects >= 5 && call.isAligned("src1", i) && call.isAligned("src2", i) &&
        call.isAligned("dst", slice.begin)) {
        // Objects left over after the groups of four keep the usual grouping: in a slice of 11,
        // the first 8 use "021" and the last 3 do not.
        if (length == 3 && i < slice.end - objects % 4)
            return {"021"};
        if (length == 6)
            return {"(01)(23)(45)"};
    }
    return {grouping, sixteen,
            function.matches(".*_vava_.*_L") ? 0 : headOf(call.storage("src2").firstOf(i), function.elementSize())};
}

struct Dots {
    int length;
    Batch a, b;

    // Members are initialised in the order of their declaration, so src1 is laid out before src2.
    Dots(Call& call, int length, const Call::Generator& first = reals, const Call::Generator& second = reals)
        : length(length), a(call.in("src1", 1, length, first)), b(call.in("src2", 1, length, second)) {
        call.out("dst", 1, 1).set("length", length);
    }

    void expectResults(Call& call) const {
        ASSERT_EQ(call.run(), oktStatusOk) << call;
        Batch expected;
        // The model goes slice by slice because summation looks at where a slice begins and how
        // many objects it has.
        for (const Slice slice : call.slices())
            for (int i = slice.begin; i < slice.end; ++i)
                expected.emplace_back(1, 1, summation(call, slice, i, length).of(call.function(), a[i], 0, b[i]));
        ASSERT_TRUE(sameBits(call.get("dst"), expected)) << call;
    }
};

void expectDots(const Function& function, const Scenario& scenario, int length) {
    Call call(function, scenario);
    Dots(call, length).expectResults(call);
}

TEST(DotProduct, RoundsAsStatedInEveryLayout) {
    for (const Function& function : functions(dots))
        for (const int length : {1, 3, 4, 5, 6, 7, 43})
            forEachScenario(function, 5000 / length + 1, [&](Call& call) { Dots(call, length).expectResults(call); });
}

TEST(DotProduct, SingleVectorsKeepTheirGroupings) {
    for (const Function& function : functions("DotProduct_vv_.*"))
        for (const Spacing& spacing : {dense, strided})
            for (int trial = 0; trial < 4 * 40; ++trial)
                expectDots(function, {spacing}, 3 + trial % 4);
}

TEST(DotProduct, LanesStartAtABoundaryOfTheSecondSourceOrItsTable) {
    for (const Function& function : functions(dots))
        for (int length = 7; length <= 44; ++length)
            for (const Spacing& spacing :
                 {aligned, strided, {.phase = 8, .tablePhase = 24}, {.phase = 28, .tablePhase = 8}})
                expectDots(function, {spacing, 3}, length);
}

TEST(DotProduct, AlignedGroupingsAreChosenForEachSlice) {
    const Function& dot = function("DotProduct_vava_32f");
    for (const int length : {3, 6}) {
        for (int trial = 0; trial < 10; ++trial)
            for (const int count : {4, 5, 11})
                expectDots(dot, {aligned, count}, length);
        // Slices of 202 results start 808 bytes apart, which is 8 bytes past a multiple of 16.
        expectDots(dot, {aligned, 1010, 5}, length); // every other slice has its first result on a boundary
        for (const char* operand : {"src1", "src2"}) {
            Call call(dot, {aligned, 40});
            const Dots product(call, length);
            // The source is laid out again with the same values at unaligned addresses, so the
            // operands kept in product still hold.
            call.in(operand, operand == std::string("src1") ? product.a : product.b,
                    Spacing{.objectAlignment = 28, .phase = 0});
            product.expectResults(call);
        }
    }
}

TEST(DotProduct, KeepsOrLosesNegativeZeroByLength) {
    for (const Function& function : functions(dots))
        for (const int length : {1, 3, 4, 5, 6, 32}) {
            Call call(function, {dense, 5});
            // Each term is 1 * -0.0 = -0.0, so the sign of the result shows whether a zero was
            // added to the sum.
            Dots(call, length, ones, negativeZeros).expectResults(call);
        }
}

TEST(DotProduct, ChecksItsArguments) {
    for (const Function& function : functions(dots))
        expectCheckOrder(function, usualCheckOrder, [](Call& call) { Dots(call, 3); });
}

TEST(DotProduct, ForksAboveItsThresholds) {
    const std::vector<ThresholdRow> thresholds{{"DotProduct_vava?_32f", 5000, 2620},
                                               {"DotProduct_vava?_32f_[LP]", 2400, 2400},
                                               {"DotProduct_vava?_64f", 3500, 2000},
                                               {"DotProduct_vava?_64f_L", 4200, 3300},
                                               {"DotProduct_vava?_64f_P", 2000, 2000}};
    const auto work = [](const Function& function, int count) {
        // The work counts source elements, 2 for each vector. Ten objects make 2 * 11 = 22 for
        // vav, whose second vector counts once, and 40 for vava.
        return 2 * (function.operands() == "vav" ? count + 1 : 2 * count);
    };
    expectThresholds(
        thresholds, [](Call& call) { Dots(call, 2); }, work);
}

} // namespace
} // namespace rig
