// Matrix by vector products and gaxpy, against a scalar model of their rounding on data where every order shows.
#include "model.h"

namespace rig {
namespace {

// The declarators are initialised from left to right, so both can use the two patterns before it.
const std::string products = "Mul_[mt]a?va?_(32|64)f.*", gaxpys = "Gaxpy_.*", both = products + "|" + gaxpys;

// clang-format off
/// A function that no row matches rounds its squares as it does any other size.
const std::vector<GroupingRow> contiguousGroupings{
    {"Mul_[mt]v_32f",                            {"012",  "(01)(23)",  "(01)(23)4",             "(01)(23)45"}},
    {"Mul_mva_32f|Mul_mava?_32f.*",              {"012",  "(02)(13)",  "(014)(23)|(024)(13)",   "(024)(135)"}},
    {"Mul_tva_32f|Mul_tava?_32f.*",              {"012",  "(01)(23)",  "(014)(23)",             "(01)(23)(45)"}},
    {"Mul_m.*_64f.*|Mul_tav_64f_L",              {"012",  "(01)(23)",  "(01)(23)4",             "(01)(23)(45)"}},
    {"Mul_t.*_64f",                              {"012",  "0123",      "01234",                 "012345"}},
    {"Gaxpy_.*_32f.*",                           {"012y", "(02)(13)y", "(014)(23)y|(024)(13)y", "(024)(135)y"}},
    {"Gaxpy_.*_64f.*",                           {"012y", "(01)(23)y", "(01)(23)4y",            "(01)(23)(45)y"}}};
// An empty entry means that alignment changes nothing at that order, and summation goes on to the
// other tables.
const std::vector<GroupingRow> alignedGroupings{
    {"Mul_mva_32f",                              {"",     "(01)(23)",  "",                      ""}},
    {"Gaxpy_mvav_32f",                           {"",     "(01)(23)y", "(01)(23)4y",            "(014)(235)y"}}};
// The position of y matters: "y012" starts the sum from y, while "012y" adds it last. The row for
// mvav must stand before the wider gaxpy row.
const std::vector<GroupingRow> stridedGroupings{
    {"Mul_.*",                                   {"012",  "0123",        "01234",               "012345"}},
    {"Gaxpy_mvav_.*",                            {"y012", "y3012",       "y40123",              "y501234"}},
    {"Gaxpy_.*",                                 {"012y", "0312y|3y012", "04123y|4y0123",       "051234y|5y01234"}}};
// clang-format on

bool isTransposed(const Function& function) { return function.operands()[0] == 't'; }
bool isGaxpy(const Function& function) { return function.has("src3"); }

/// The length from which a block of so many sums looks at the address of x.
int aligningLength(const Function& function, int sums) {
    // The first entry is for 8 sums and each following one for a sum less, so the transposed lists
    // end at 2 sums and the others at 4.
    const std::vector<int> fromEight = isTransposed(function) ? function.isFloat()
                                                                    ? std::vector{949, 831, 714, 597, 479, 362, 245}
                                                                    : std::vector{240, 211, 181, 152, 123, 93, 64}
                                       : function.isFloat() ? std::vector{693, 607, 522, 437, 351}
                                                              : std::vector{176, 155, 133, 112, 91};
    // Zero means that the block has no such length. Two sums of a transposed float matrix give
    // index 6 and 245, while three sums of one that is not transposed give index 5, past the end.
    // More than 8 sums would make the index negative.
    return 8 - sums < std::ssize(fromEight) ? fromEight[8 - sums] : 0;
}

/// Element r of object i in a contiguous product of any size.
Summation blockSummation(const Call& call, Slice slice, int i, int r, int rows, int length) {
    const Function& function = call.function();
    const bool rowByRow = function.matches("Mul_mva_32f");
    // Objects are taken two at a time, counted from the start of the slice. In a slice of 5,
    // objects 2 and 3 form a pair because 2 | 1 = 3 is below 5, but object 4 stays alone because 4
    // | 1 = 5 is not.
    const bool paired = !rowByRow && ((i - slice.begin) | 1) < slice.end - slice.begin;
    // The last block may be shorter: with 11 rows and an unpaired object, row 9 lies in the block
    // that starts at row 8 and has 3 rows.
    const int fullRows = rowByRow ? 1 : paired ? 4 : 8, blockRows = std::min(fullRows, rows - r / fullRows * fullRows);
    const int sums = paired ? 2 * blockRows : blockRows;
    // In a pair, only the first object can hold the first sum of a block.
    const bool isFirstSum = r % fullRows == 0 && (!paired || (i - slice.begin) % 2 == 0);

    const int width = 32 / function.elementSize(), aligning = aligningLength(function, sums);
    // A lone sum uses as many sets as make 16 terms a step. Of two sums the first gets two sets
    // and the second one; larger blocks have one set for each sum.
    const int sets = sums == 1 ? 16 / width : sums == 2 && isFirstSum ? 2 : 1;
    // Without a threshold, aligning is 0 and the length always suffices. A pair can follow the
    // address of x only if both objects share it, which is so when the operands end with a single
    // vector.
    const bool aligns = length >= aligning && (!paired || function.operands().ends_with("av"));
    return {.lanes = aligning == 0 ? LaneShape{width, sets, 16} : LaneShape{width},
            .head = aligns ? headOf(call.storage("src2").firstOf(i), function.elementSize()) : 0};
}

Summation summation(const Call& call, Slice slice, int i, int r, int rows, int length) {
    const Function& function = call.function();
    // A shape that is not square is passed as size 0. The last row is marked because some entries
    // hold two groupings, parted by a bar.
    const auto from = [&](const auto& table) {
        return groupingOf(table, function, rows == length ? rows : 0, r == rows - 1);
    };
    // The order of the tests counts: strided calls are settled first, and alignment must be looked
    // at before the general contiguous table.
    if (!call.isContiguous())
        return {from(stridedGroupings)};
    // Gaxpy needs at least 12 objects in the slice for this; for the product one is enough. Both x
    // and the result of the object must be aligned.
    if (!from(alignedGroupings).empty() && slice.end - slice.begin >= (isGaxpy(function) ? 12 : 1) &&
        call.isAligned("src2", i) && call.isAligned("dst", i))
        return {from(alignedGroupings)};
    // Gaxpy takes its grouping from the table at every size, while a product without an entry is
    // modelled by blocks.
    if (isGaxpy(function) || !from(contiguousGroupings).empty())
        return {from(contiguousGroupings)};
    return blockSummation(call, slice, i, r, rows, length);
}

/// The sources of a call whose matrix, as used, has so many rows of `length` elements.
struct Product {
    // The sizes are those of the matrix as used, after any transposition.
    int rows, length;
    Batch a, x, y;

    Product(Call& call, int rows, int length, const Call::Generator& matrices = reals,
            const Call::Generator& vectors = reals)
        : rows(rows), length(length) {
        const bool turned = isTransposed(call.function());
        // A transposed matrix of 9 rows and length 21 is stored with height 21 and width 9.
        const int height = turned ? length : rows, width = turned ? rows : length;
        for (const Matrix& stored : call.in("src1", height, width, matrices))
            a.push_back(turned ? transposed(stored) : stored);
        x = call.in("src2", length, 1, vectors);
        // For a plain product y stays empty, which expectResults takes as the sign to add nothing.
        if (isGaxpy(call.function()))
            y = call.in("src3", rows, 1, vectors);
        // The sizes of the matrix are those as stored, but the lengths of the vectors follow its
        // use: x has length elements, y has rows.
        call.out("dst", rows, 1).set("width1", width).set("height1", height);
        call.set("length2", length).set("length3", rows);
    }

    void expectResults(Call& call) const {
        ASSERT_EQ(call.run(), oktStatusOk) << call;
        Batch expected;
        for (const Slice slice : call.slices())
            for (int i = slice.begin; i < slice.end; ++i)
                expected.push_back(Matrix::of(rows, 1, [&](int r, int) {
                    return summation(call, slice, i, r, rows, length)
                        .of(call.function(), a[i], r, x[i], y.empty() ? std::nullopt : std::optional(y[i][r]));
                }));
        ASSERT_TRUE(sameBits(call.get("dst"), expected)) << call;
    }
};

void expectProducts(const Function& function, const Scenario& scenario, int rows, int length) {
    Call call(function, scenario);
    Product(call, rows, length).expectResults(call);
}

int workOf(const Function& function, int rows, int length, int count) {
    // The matrix letter is dropped, and what remains tells which operands are arrays.
    const std::string letters = function.operands().substr(1);
    // The elements of the matrix do not count for gaxpy. With 2 rows of 7, mva makes 11 a count,
    // and mvav makes 9 a count plus 2 for its single y.
    if (isGaxpy(function))
        return letters == "va" ? count * (length + 2 * rows) : length * count + rows * (count + 1);
    // An operand that is not an array counts once. With 2 rows of 7, mva makes 14 + 9 * count, mav
    // 16 * count + 7 and mava 23 * count.
    return letters == "va"   ? rows * length + count * (rows + length)
           : letters == "av" ? count * (rows * length + rows) + length
                             : count * (rows * length + rows + length);
}

int forkingCount(const Function& function, int rows, int length) {
    int count = 1;
    // The loop ends at the first count above the limit. For mva with 9 rows of 37 the work is 333
    // + 46 * count, which is 3599 at 71 and 3645 at 72.
    while (workOf(function, rows, length, count) <= (isGaxpy(function) ? 7000 : 3600))
        ++count;
    return count;
}

CallStep productsOf(int rows, int length) {
    // The sizes are captured by value because the step is run after this function has returned.
    return [=](Call& call) { Product(call, rows, length).expectResults(call); };
}

TEST(MatrixVector, RoundAsStatedInEveryLayout) {
    for (const Function& function : functions(both))
        for (const auto& [rows, length] : {std::pair(3, 3), {4, 4}, {5, 5}, {6, 6}, {1, 1}, {6, 5}, {9, 21}})
            forEachSpacing(function, productsOf(rows, length));
}

TEST(MatrixVector, RoundAsStatedInEachSliceOfATeam) {
    for (const Function& function : functions(both))
        for (const auto& [rows, length] : {std::pair(6, 6), {9, 37}})
            forEachTeam(function, forkingCount(function, rows, length), productsOf(rows, length));
}

/// A single object has too few sums to tell two groupings apart for certain.
TEST(MatrixVector, SingleSquaresKeepTheirGroupings) {
    for (const Function& function : functions("(Mul_[mt]v|Gaxpy_mv)_.*"))
        for (const Spacing& spacing : {dense, strided})
            for (int trial = 0; trial < 4 * 20; ++trial)
                expectProducts(function, {spacing}, 3 + trial % 4, 3 + trial % 4);
}

const std::string contiguousProducts = "Mul_[mt]a?va?_(32|64)f(_L)?";

TEST(MatrixVector, EveryKindOfBlockHasItsLanes) {
    // Three objects make one pair and one object alone, and up to 11 rows give full blocks of 8 or
    // 4 with every number of rows left over that matters to them.
    for (const Function& function : functions(contiguousProducts))
        for (int rows = 1; rows <= 11; ++rows)
            for (const int length : {7, 8, 16, 19, 31, 61})
                for (const int phase : {0, 8, 2})
                    expectProducts(function, {{.phase = phase}, 3}, rows, length);
}

TEST(MatrixVector, SmallShapesRoundAsTheirBlocksDo) {
    for (const Function& function : functions(contiguousProducts))
        for (int rows = 1; rows <= 5; ++rows)
            for (int length = 1; length <= 6; ++length) {
                // An even and an odd count: the 21st object has no partner.
                for (const Scenario& scenario : {Scenario{dense, 20}, {padded, 21}})
                    expectProducts(function, scenario, rows, length);
                Call call(function, {dense, 3});
                Product(call, rows, length, ones, negativeZeros).expectResults(call);
            }
}

TEST(MatrixVector, LongSumsAlignTheirLanesFromAThreshold) {
    for (const Function& function : functions("Mul_[mt]a?va?_(32|64)f"))
        for (int sums = 2; sums <= 8; ++sums)
            if (const int threshold = aligningLength(function, sums); threshold > 0)
                for (const int length : {threshold - 1, threshold})
                    for (const int phase : {8, 24, 2}) {
                        expectProducts(function, {{.phase = phase}, 1}, sums, length);
                        // Two objects double the sums of a block, so half the rows are enough: 6
                        // sums come from 3 rows.
                        expectProducts(function, {{.phase = phase}, 2}, (sums + 1) / 2, length);
                    }
}

TEST(MatrixVector, AlignedGroupingsNeedAlignedVectorsAndLongSlices) {
    for (const Function& function : functions("Mul_mva_32f|Gaxpy_mvav_32f")) {
        for (const int order : {4, 5, 6}) {
            // 11 objects are one too few for gaxpy and 12 just enough. 921 objects over 80 slices
            // leave some slices with 11 and some with 12.
            for (const Scenario& scenario : {Scenario{aligned, 11}, {aligned, 12}, {aligned, 921, 80}})
                expectProducts(function, scenario, order, order);
            for (const Spacing& spoilt :
                 {Spacing{.objectAlignment = 16, .phase = 4}, {.objectAlignment = 28, .phase = 0}}) {
                for (const char* operand : {"src2", "dst"}) {
                    Call call(function, {aligned, 12});
                    const Product product(call, order, order);
                    // Only the place of the operand is changed. For src2 the values stay those the
                    // model uses; for dst they are overwritten, and x serves because in a square
                    // it has the shape of the result.
                    call.in(operand, product.x, spoilt);
                    product.expectResults(call);
                }
            }
        }
    }
}

TEST(MatrixVector, KeepOrLoseNegativeZeroByPath) {
    for (const Function& function : functions(both))
        for (const Spacing& spacing : {dense, strided})
            for (const int order : {1, 3, 4, 5, 6, 17}) {
                Call call(function, {spacing, 3});
                // The terms are -0.0, and so is y in a gaxpy. A -0.0 survives only if no +0.0
                // enters the sum.
                Product(call, order, order, ones, negativeZeros).expectResults(call);
            }
}

void expectInPlace(const Function& function, const char* source, int rows, int length) {
    for (const Spacing& spacing : {dense, strided}) {
        Call call(function, {spacing, 5});
        const Product product(call, rows, length);
        // The alias replaces the destination that the constructor of Product laid out, and it is
        // set before the run.
        product.expectResults(call.alias("dst", source));
    }
}

TEST(MatrixVector, SquaresMayOverwriteX) {
    // These are the forms in which each object has an x of its own; a single x shared by many
    // objects is left out.
    for (const Function& function : functions("Mul_[mt](v|va|ava)_.*|" + gaxpys))
        for (const int order : {3, 4, 5, 6})
            expectInPlace(function, "src2", order, order);
}

TEST(MatrixVector, GaxpyMayOverwriteYAtEverySize) {
    // Here y belongs to one object. Shapes that are not square are included, unlike in the test
    // for x.
    for (const Function& function : functions("Gaxpy_mva?_.*"))
        for (const auto& [rows, length] : {std::pair(1, 1), {4, 4}, {5, 5}, {4, 5}, {9, 9}})
            expectInPlace(function, "src3", rows, length);
}

TEST(MatrixVector, OneBlockMayOverwriteX) {
    for (const Function& function : functions("Mul_[mt]v_(32|64)f"))
        for (const int order : {2, 7, 8}) {
            Call call(function);
            const Product product(call, order, order);
            product.expectResults(call.alias("dst", "src2"));
        }
}

TEST(MatrixVector, SingleOperandsOfSquaresAreReadBeforeTheFirstStore) {
    const float x[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, y[9] = {10, 20, 30};
    // The three x are unit vectors, so result i is column i of a plus the old y: (2, 5, 8) + (10,
    // 20, 30) = (12, 25, 38). The first result lands on y, which the other two still need.
    ASSERT_EQ(oktmGaxpy_mvav_32f(a, 12, 4, 3, 3, x, 12, 4, 3, y, 4, 3, y, 12, 4, 3), oktStatusOk);
    EXPECT_EQ(std::vector(y, y + 9), (std::vector<float>{11, 24, 37, 12, 25, 38, 13, 26, 39}));
    // The columns of a are written over a itself as rows, which gives its transpose only if the
    // old matrix was read in full.
    ASSERT_EQ(oktmMul_mva_32f(a, 12, 4, 3, 3, x, 12, 4, 3, a, 12, 4, 3), oktStatusOk);
    EXPECT_EQ(std::vector(a, a + 9), (std::vector<float>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
}

TEST(MatrixVector, CheckTheirArguments) {
    const auto prepare = [](Call& call) { Product(call, 2, 3); };
    // The matrix is used as 2 rows of 3, so x must have 3 elements and y 2; each listed value
    // breaks one of these rules.
    for (const Function& function : functions(products))
        expectCheckOrder(function, usualCheckOrder, prepare, {{"length2", 2}});
    for (const Function& function : functions(gaxpys))
        expectCheckOrder(function, usualCheckOrder, prepare, {{"length2", 2}, {"length3", 3}});
}

TEST(MatrixVector, ForkAboveTheirThresholds) {
    const std::vector<ThresholdRow> thresholds{
        {"Mul_[mt](va|av|ava)_32f", 2500, 1440},  {"Mul_[mt](va|av|ava)_(32f_L|64f|64f_L)", 3600, 1440},
        {"Mul_[mt](va|av|ava)_.*_P", 1440, 1440}, {"Gaxpy_mvav?_32f", 7000, 5000},
        {"Gaxpy_mvav?_32f_L", 7000, 500},         {"Gaxpy_mvav?_32f_P", 4500, 4500},
        {"Gaxpy_mvav?_64f", 5000, 5000},          {"Gaxpy_mvav?_64f_L", 6000, 5000},
        {"Gaxpy_mvav?_64f_P", 7000, 7000}};
    // The small shape keeps the step from one count to the next small. For mva_32f in the first
    // column, 276 objects make 14 + 9 * 276 = 2498, and one more makes 2507, above 2500.
    constexpr int rows = 2, length = 7;
    const auto work = [](const Function& function, int count) { return workOf(function, rows, length, count); };
    expectThresholds(
        thresholds, [](Call& call) { Product(call, rows, length); }, work);
}

} // namespace
} // namespace rig
