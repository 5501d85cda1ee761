/*
 * Checks the matrix products bit for bit against a scalar model. A Call lays out the sources and
 * the destination of one function, prepare hands back the factors as used, and expectProducts runs
 * the call and compares its results with those of Model. Model works out from the function's name,
 * the shape and the spacing in which order the terms of an element are added, either by a short
 * grouping string or in lanes. Further tests cover overlapping destinations, argument checks and
 * the thresholds for forking, and the fixed 4 × 4 product has two tests of its own.
 */
#include "support/rig.h"
#include "support/summation.h"

#include <array>

namespace rig {
namespace {

// An underscore must follow the second factor's letters, which leaves out Mul_mm4x4_32f.
const std::string allProducts = "Mul_[mt]a?[mt]a?_.*";

/// The result is rows × columns, and each element a sum of `depth` terms.
struct Shape {
    int rows, depth, columns;

    // Orders 3 to 6 count as small squares; {2, 2, 2} is square but takes the path of the other
    // shapes.
    bool isSmallSquare() const { return rows == depth && columns == depth && depth >= 3 && depth <= 6; }
};

/// "mm", "mt", "tm" or "tt".
std::string formOf(const Function& function) {
    std::string letters = function.operands();
    // Dropping each 'a' makes "mat", "tama" and the like fall into four forms: "mata" gives "mt".
    std::erase(letters, 'a');
    return letters;
}

// Transposed sources are already turned here, so an element is a sum of a(r, k) * b(k, c) in every
// form.
struct Factors {
    Batch a, b; ///< as used
};

/// Lays out the sources and their sizes, but no destination.
Factors prepareFactors(Call& call, Shape shape, const Call::Generator& left, const Call::Generator& right) {
    const auto prepare = [&](int number, int rows, int columns, const Call::Generator& generate) {
        // Sources are numbered from 1, the letters of the form from 0.
        const bool isTransposed = formOf(call.function())[number - 1] == 't';
        const std::string suffix = std::to_string(number);
        // The call needs the sizes as stored. With the shape {2, 3, 4} and the form "tm", the
        // first source is stored as 3 × 2, so height1 is 3 and width1 is 2.
        if (isTransposed)
            std::swap(rows, columns);
        call.set("height" + suffix, rows).set("width" + suffix, columns);
        Batch objects = call.in("src" + suffix, rows, columns, generate);
        if (isTransposed)
            for (Matrix& object : objects)
                object = transposed(object);
        return objects;
    };
    // Elements of a braced list are evaluated from left to right, so src1 is laid out before src2.
    return {prepare(1, shape.rows, shape.depth, left), prepare(2, shape.depth, shape.columns, right)};
}

// Tests that write over a source call prepareFactors instead and alias the destination themselves.
Factors prepare(Call& call, Shape shape, const Call::Generator& left = reals, const Call::Generator& right = reals) {
    Factors factors = prepareFactors(call, shape, left, right);
    call.out("dst", shape.rows, shape.columns);
    return factors;
}

/// The lanes of one row of a contiguous product of any size.
LaneShape lanesOf(const Function& function, int rows, int r) {
    // clang-format off
    static const std::map<std::string, std::array<LaneShape, 5>> table{
        //           blocks     3 left      2 left                  1 left
        {"mm 32f", {{{8, 1, 8}, {8, 1, 8},  {8, 1, 8},  {8, 1, 8},  {8, 2, 16}}}},
        {"tt 32f", {{{8, 1, 8}, {8, 1, 8},  {8, 1, 8},  {8, 1, 8},  {8, 2, 16}}}},
        {"mt 32f", {{{8, 1, 8}, {8, 1, 16}, {8, 2, 16}, {8, 1, 16}, {8, 2, 16}}}},
        {"tm 32f", {{{8, 1, 8}, {8, 1, 8},  {8, 1, 8},  {8, 1, 8},  {8, 1, 8}}}},
        {"mm 64f", {{{4, 1, 4}, {4, 1, 4},  {4, 1, 4},  {4, 1, 4},  {4, 4, 16}}}},
        {"tt 64f", {{{4, 1, 4}, {4, 1, 4},  {4, 1, 4},  {4, 1, 4},  {4, 4, 16}}}},
        {"mt 64f", {{{4, 1, 4}, {4, 1, 16}, {4, 2, 16}, {4, 1, 16}, {4, 4, 16}}}},
        {"tm 64f", {{{2, 1, 2}, {2, 1, 2},  {2, 1, 2},  {2, 1, 2},  {4, 1, 8}}}}};
    // clang-format on
    const int left = rows % 4, place = r - (rows - left);
    // The entry depends on where r falls after the last full block of four. With 11 rows, rows 0
    // to 7 use entry 0 and rows 8 to 10 entry 1; with 6 rows, rows 4 and 5 use entries 2 and 3;
    // with 5 rows, row 4 uses entry 4. When no rows are left over, place is negative throughout.
    const int entry = place < 0 ? 0 : left == 3 ? 1 : left == 2 ? 2 + place : 4;
    return table.at(formOf(function) + (function.isFloat() ? " 32f" : " 64f"))[entry];
}

/// How one call must group its sums.
class Model {
public:
    // The order of these decisions matters: the paired groupings below apply only once isSquare_
    // is settled, and they stay off for strided calls, where pairedRows_ remains 0.
    Model(const Call& call, Shape shape) : function_(call.function()), shape_(shape) {
        const int order = shape.depth;
        const auto is = [&](const char* pattern) { return function_.matches(std::string("Mul_(") + pattern + ")"); };
        if (call.isContiguous()) {
            inLanes_ = function_.name != "oktmMul_mata_64f";
            // Squares ruled out here are summed in the lanes of lanesOf, like a product of any
            // other size.
            isSquare_ = shape.isSmallSquare() && !is("mta_32f_L|tta_..f_L") && !(order == 6 && is("tm_32f"));
            // With firstPairedColumn_ still 0, this pairs the terms of the whole result.
            if (isSquare_ && order >= 4 && is("(mt|mta|tta)_32f"))
                pairedRows_ = order;
            // At order 5 only the last column is paired: in all five rows, or for mam and mama in
            // row 0 alone.
            if (isSquare_ && order == 5 && is("(mm|tt|mam|mat|tat|mma|mama|mata|tata)_32f(_L)?")) {
                pairedRows_ = is("(mam|mama)_32f") ? 1 : order;
                firstPairedColumn_ = 4;
            }
        } else {
            // Strided squares ruled out here fall back on laneSum with a default LaneShape, since
            // inLanes_ stays false.
            isSquare_ = shape.isSmallSquare() && !(order == 6 && is("mama_32f")) &&
                        !(order >= 4 && is("(mat|tam)_32f.*|mam_32f_[LP]|tat_32f_L"));
        }
    }

    Batch products(const Factors& factors) const {
        Batch results;
        for (std::size_t i = 0; i < factors.a.size(); ++i)
            results.push_back(function_.isFloat() ? product<float>(factors.a[i], factors.b[i])
                                                  : product<double>(factors.a[i], factors.b[i]));
        return results;
    }

private:
    template <class T>
    Matrix product(const Matrix& a, const Matrix& b) const {
        Matrix result(shape_.rows, shape_.columns);
        // One buffer serves all elements, as each of them overwrites its depth terms.
        std::vector<T> terms(shape_.depth);
        for (int r = 0; r < shape_.rows; ++r) {
            const LaneShape lanes = inLanes_ && !isSquare_ ? lanesOf(function_, shape_.rows, r) : LaneShape{};
            for (int c = 0; c < shape_.columns; ++c) {
                // Both factors and their product are rounded to T before the first addition, so
                // that only the order of the sum is left to decide.
                for (int k = 0; k < shape_.depth; ++k)
                    terms[k] = T(a(r, k)) * T(b(k, c));
                result(r, c) = isSquare_ ? groupedSum(grouping(r, c), terms) : laneSum(lanes, terms);
            }
        }
        return result;
    }

    // Each index names a term and parentheses are summed first. The paired string has four more
    // characters than terms: depth 4 gives "(01)(23)" and depth 5 gives "(01)(23)4". Depth must
    // not exceed 6, which isSquare_ ensures. The views point into literals, so they outlive the
    // call.
    std::string_view grouping(int r, int c) const {
        if (r < pairedRows_ && c >= firstPairedColumn_)
            return std::string_view("(01)(23)45").substr(0, shape_.depth + 4);
        return std::string_view("012345").substr(0, shape_.depth);
    }

    Function function_;
    Shape shape_;
    bool isSquare_ = false, inLanes_ = false;
    // Rows below pairedRows_ use the paired grouping from column firstPairedColumn_ on; 0 rows
    // means that none do.
    int pairedRows_ = 0, firstPairedColumn_ = 0;
};

// The expected products come from the factors the caller kept, not from the call's memory, which
// an in-place run has overwritten.
void expectProducts(Call& call, Shape shape, const Factors& factors) {
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    EXPECT_TRUE(sameBits(call.get("dst"), Model(call, shape).products(factors))) << call;
}

/// Runs `test` on a call of each of the function's kernels.
void forEachKernel(const Function& function, int count, const CallStep& test) {
    // Dense spacing reaches the contiguous kernels and strided spacing the others, the same split
    // that Model makes with isContiguous.
    for (const Spacing& spacing : {dense, strided}) {
        Call call(function, {spacing, count});
        test(call);
    }
}

const Shape smallSquares[] = {{3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}};

// The number of objects shrinks as the result grows: 2000 / 9 gives 222 for order 3, and 2000 / 35
// gives 57 for {5, 9, 7}.
TEST(MatrixProducts, MultiplyInEveryLayout) {
    for (const Function& multiply : functions(allProducts))
        for (const Shape shape : {Shape{3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {2, 2, 2}, {5, 9, 7}})
            forEachScenario(multiply, 2000 / (shape.rows * shape.columns),
                            [&](Call& call) { expectProducts(call, shape, prepare(call, shape)); });
}

TEST(MatrixProducts, GroupLongSumsByRow) {
    // Every number of leftover rows, on both sides of the steps of 2, 4, 8 and 16 terms; and shapes that miss being
    // square by one size.
    std::vector<Shape> shapes{{1, 1, 1}, {2, 2, 2}, {4, 4, 5}, {4, 5, 4}, {5, 4, 4}, {3, 4, 3}};
    // Modulo 4 these rows leave 2, 1, 2 and 3, and 5, 6 and 11 also have full blocks before the
    // leftover ones, so the entries of lanesOf are all used.
    for (const int rows : {2, 5, 6, 11})
        for (const int depth : {3, 7, 8, 15, 16, 45})
            shapes.push_back({rows, depth, 3});
    for (const Function& multiply : functions(allProducts))
        for (const Shape shape : shapes)
            forEachKernel(multiply, 2, [&](Call& call) { expectProducts(call, shape, prepare(call, shape)); });
}

TEST(MatrixProducts, FillEveryShapeOfTile) {
    for (const Function& multiply : functions("Mul_[mt][mt]_.*"))
        for (const int rows : {1, 2, 3, 4, 29})
            for (const int columns : {1, 2, 4, 13, 22, 31})
                for (const Shape shape : {Shape{rows, 7, columns}, {rows, 9, columns}, {rows, 35, columns}})
                    forEachKernel(multiply, 1, [&](Call& call) { expectProducts(call, shape, prepare(call, shape)); });
}

TEST(MatrixProducts, KeepNegativeZeroOnlyInSumsThatStartFromTheirFirstTerm) {
    // Each term is -0.0 * 2 = -0.0. Adding such terms to each other keeps the sign, while a sum
    // that starts from +0.0 ends as +0.0.
    const auto filledWith = [](double x) { return [x](int rows, int columns) { return Matrix(rows, columns, x); }; };
    for (const Function& multiply : functions(allProducts))
        for (const Shape shape : {Shape{3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {1, 1, 1}, {2, 2, 2}, {5, 16, 2}})
            forEachKernel(multiply, 9, [&](Call& call) {
                expectProducts(call, shape, prepare(call, shape, filledWith(-0.0), filledWith(2)));
            });
}

TEST(MatrixProducts, MultiplySmallSquaresInPlace) {
    for (const Function& multiply : functions(allProducts)) {
        const bool hasArrays = multiply.has("count");
        // In a call with a count, a source may be overwritten only if it is an array, because a
        // single operand is read for every object. The patterns pick the functions whose first or
        // second factor is followed by 'a'; functions without a count try both sources.
        for (const auto& [source, pattern] : {std::pair{"src1", "Mul_.a.*"}, {"src2", "Mul_.a?.a_.*"}})
            for (const Shape shape : smallSquares)
                if (!hasArrays || multiply.matches(pattern))
                    forEachKernel(multiply, 9, [&, source = source](Call& call) {
                        const Factors factors = prepareFactors(call, shape, reals, reals);
                        call.alias("dst", source);
                        expectProducts(call, shape, factors);
                    });
    }
}

TEST(MatrixProducts, LetTheLastOfTwoAliasedTableEntriesWin) {
    const double a[] = {1, 2, 3, 4}, b[] = {5, 6, 7, 8};
    const double *const src1[] = {a, a + 1, a + 2, a + 3}, *const src2[] = {b, b + 1, b + 2, b + 3};
    double diagonal[2], shared;
    // Elements (0, 1) and (1, 0) share one address, so the value left there shows which was stored
    // last.
    double* const dst[] = {diagonal, &shared, &shared, diagonal + 1};
    ASSERT_EQ(oktmMul_mm_64f_P(src1, 0, 2, 2, src2, 0, 2, 2, dst, 0), oktStatusOk);
    // Element (0, 1) would have left 1 * 6 + 2 * 8 = 22 instead of 43.
    EXPECT_EQ(shared, 3 * 5 + 4 * 7) << "row by row, element (1, 0) comes later";
    ASSERT_EQ(oktmMul_tt_64f_P(src1, 0, 2, 2, src2, 0, 2, 2, dst, 0), oktStatusOk);
    // Element (1, 0) would have left 2 * 5 + 4 * 6 = 34 instead of 31.
    EXPECT_EQ(shared, 1 * 7 + 3 * 8) << "column by column, element (0, 1) comes later";
}

TEST(MatrixProducts, LetTheLastOfOverlappingStridedRowsWin) {
    const double a[] = {10, 100}, b[] = {1, 2, 3, 4, 5};
    std::array<double, 11> dst{};
    // Rows and elements are both 16 bytes apart, so row 1 starts on the second element of row 0.
    // Row 0 puts 10 to 50 at indices 0 to 8, then row 1 puts 100 to 500 at indices 2 to 10, and
    // only the 10 survives from row 0.
    ASSERT_EQ(oktmMul_mm_64f(a, 8, 8, 1, 2, b, 40, 8, 5, 1, dst.data(), 16, 16), oktStatusOk);
    EXPECT_EQ(dst, (std::array<double, 11>{10, 0, 100, 0, 200, 0, 300, 0, 400, 0, 500}));
}

TEST(MatrixProducts, CheckTheirArguments) {
    for (const Function& multiply : functions(allProducts)) {
        const std::string form = formOf(multiply);
        expectCheckOrder(multiply, usualCheckOrder,
                         [](Call& call) {
                             prepare(call, {2, 3, 4});
                         },
                         {{form[0] == 'm' ? "width1" : "height1", 2}, {form[1] == 'm' ? "height2" : "width2", 4}});
    }
}

TEST(MatrixProducts, ForkAboveTheirThresholds) {
    const Shape shape{2, 4, 3};
    for (const Function& multiply : functions("Mul_([mt]a[mt]a?|[mt][mt]a)_.*")) {
        // The work is the number of elements in the call: 8 in a left factor, 12 in a right one, 6 in a result.
        const int once = multiply.matches("Mul_..a_.*") ? 8 : multiply.matches("Mul_.a._.*") ? 12 : 0;
        const int contiguous = multiply.layout() == 'P' ? 1440 : multiply.matches(".*_32f") ? 2500 : 3600;
        for (const auto& [spacing, threshold] : {std::pair{dense, contiguous}, {lastStrided, 1440}})
            expectThreshold(multiply, spacing, (threshold - once) / (26 - once),
                            [&](Call& call) { prepare(call, shape); });
    }
}

TEST(Dense4x4Product, AddsInOrderUnderAnyOverlap) {
    constexpr int first = 16, second = 32;
    // The result lies apart from the sources, exactly on one of them, or a few elements into it.
    for (const int result : {0, first, first + 5, second, second + 3}) {
        const Matrix values = reals(1, 64);
        std::vector<float> memory(values.values.begin(), values.values.end()), expected = memory;
        for (int e = 0; e < 16; ++e) {
            std::vector<float> terms;
            // Terms are read from the memory before the call. Element 6 is in row 1 and column 2,
            // so its terms pair first + 4 + k with second + 4 * k + 2.
            for (int k = 0; k < 4; ++k)
                terms.push_back(memory[first + e / 4 * 4 + k] * memory[second + 4 * k + e % 4]);
            expected[result + e] = groupedSum("0123", terms);
        }
        ASSERT_EQ(oktmMul_mm4x4_32f(&memory[first], &memory[second], &memory[result]), oktStatusOk);
        // Comparing all 64 elements also shows a store outside the result.
        EXPECT_EQ(memory, expected) << "result at " << result;
    }
}

TEST(Dense4x4Product, ChecksItsPointers) {
    // The function takes three pointers and neither strides nor sizes, so null is the only check
    // to expect.
    expectCheckOrder(function("Mul_mm4x4_32f"), "null", [](Call& call) {
        call.in("src1", 4, 4, reals);
        call.in("src2", 4, 4, reals);
        call.out("dst", 4, 4);
    });
}

} // namespace
} // namespace rig
