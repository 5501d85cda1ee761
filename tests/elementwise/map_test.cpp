/*
 * Checks elementwise sums, differences, linear combinations, saxpys and products with a constant
 * against a scalar formula, bit for bit. The letters in a function's name tell sourcesOf what its
 * two operands are; pass stores them in the call, and prepare applies the formula to the values it
 * hands back. A test that spreads out or aliases an operand does so after prepare and before
 * expectResults, which runs the call. Further tests pin the order of argument checks, the object
 * counts above which calls fork, and the bits of NaNs and zeros.
 */
#include "support/rig.h"

#include <bit>
#include <cmath>

namespace rig {
namespace {

// Two operands, each a constant, vector, matrix or transposed matrix, with an `a` after it for an
// array of them; a product has its constant second.
const std::string everyMap = "(Add|Sub|LComb|Saxpy)_([cvmt]a?){2}_.*|Mul_[vmt]a?ca?_.*";

struct Shape {
    int height, width;

    int size() const { return height * width; }
};

/// One side of a function's formula: its letters in the name, and its parameter.
struct Source {
    std::string letters, name;

    bool isConstant() const { return letters[0] == 'c'; }
    bool isTransposed() const { return letters[0] == 't'; }
    bool isArray() const { return letters.size() == 2; }
};

// Splits after the first letter and its optional `a`: `vaca` gives `va` and `ca`, `vca` gives `v`
// and `ca`. Beside a single `src` the other operand is a constant, named `scale` where that
// parameter exists and `constant` otherwise.
std::array<Source, 2> sourcesOf(const Function& function) {
    const std::string letters = function.operands();
    const std::size_t split = letters[1] == 'a' ? 2 : 1;
    std::array<Source, 2> sources{{{letters.substr(0, split), "src1"}, {letters.substr(split), "src2"}}};
    if (function.has("src"))
        for (Source& source : sources)
            source.name = !source.isConstant() ? "src" : function.has("scale") ? "scale" : "constant";
    return sources;
}

constexpr double scale1 = 0x1.5c28f4p-2, scale2 = -0x1.b33334p+0; // exact in single precision

/// The function's formula, with every operation rounded to its type.
double formula(const Function& function, double x, double y) {
    // Working on two floats in double and then narrowing gives the same bits as working in float,
    // since 53 bits make the second rounding harmless.
    const auto rounded = [&](double value) { return function.isFloat() ? widen(narrow(value)) : value; };
    const auto is = [&](const char* prefix) { return function.name.starts_with(prefix); };
    // Both products are rounded before they are added; a fused multiply-add would skip one of
    // these roundings and could differ in the last bit.
    if (is("oktmLComb"))
        return rounded(rounded(scale1 * x) + rounded(scale2 * y));
    if (is("oktmSaxpy"))
        return rounded(rounded(scale1 * x) + y);
    return rounded(is("oktmAdd") ? x + y : is("oktmSub") ? x - y : x * y);
}

/// Passes a source and returns its objects as the formula uses them.
Batch pass(Call& call, const Source& source, Shape shape, const Call::Generator& generate) {
    // A lone constant is passed by value. It is narrowed even for double functions, so that the
    // parameter and the formula hold the same number whatever the type.
    if (source.letters == "c") {
        const double constant = widen(narrow(generate(1, 1)[0]));
        call.set(source.name, constant);
        return Batch(call.count(), Matrix(shape.height, shape.width, constant));
    }
    // The shape in memory, not the one the formula sees: for a 4 x 5 result a transposed source is
    // stored as 5 x 4, and an array of constants as one element per object.
    const Shape stored = source.isConstant()     ? Shape{1, 1}
                         : source.isTransposed() ? Shape{shape.width, shape.height}
                                                 : shape;
    Batch objects = call.in(source.name, stored.height, stored.width, generate);
    for (Matrix& object : objects) {
        if (source.isConstant())
            object = Matrix(shape.height, shape.width, object[0]);
        else if (source.isTransposed())
            object = transposed(object);
    }
    return objects;
}

/// Sets up a valid call and returns what it must write.
Batch prepare(Call& call, Shape shape, const Call::Generator& left = reals, const Call::Generator& right = reals) {
    // The scales must be set before the sources: where the constant operand is itself named
    // `scale`, pass overwrites this value with the generated one.
    call.set("scale", scale1).set("scale1", scale1).set("scale2", scale2);
    call.set("length", shape.width).set("width", shape.width).set("height", shape.height);
    call.out("dst", shape.height, shape.width);
    const auto [first, second] = sourcesOf(call.function());
    Batch results = pass(call, first, shape, left);
    const Batch y = pass(call, second, shape, right);
    for (int i = 0; i < call.count(); ++i)
        for (int k = 0; k < shape.size(); ++k)
            results[i][k] = formula(call.function(), results[i][k], y[i][k]);
    return results;
}

void expectResults(Call& call, const Batch& expected) {
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    ASSERT_TRUE(sameBits(call.get("dst"), expected)) << call;
}

// Sizes 3 to 6 are all present because kernels have paths of their own there; the oblong shapes
// expose a mix-up of height and width.
std::vector<Shape> shapesFor(const Function& function) {
    if (function.has("length"))
        return {{1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 77}};
    return {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {3, 1}, {4, 5}, {3, 23}};
}

Shape squareFor(const Function& function, int size) { return {function.has("length") ? 1 : size, size}; }

/// Enough dense objects for a kernel to run across them, and an odd number, so that such runs have a tail.
Scenario manyObjects(Shape shape) { return {dense, std::min(4 * shape.size(), 144) + 131}; }

/// One test for each operation, so that they run side by side.
class EveryMap : public testing::TestWithParam<const char*> {
protected:
    static std::vector<Function> maps() {
        std::vector<Function> chosen = functions(everyMap);
        std::erase_if(chosen, [](const Function& function) { return !function.matches(GetParam()); });
        return chosen;
    }
};

// A function that matches everyMap but none of these patterns is run by no instance, so the two
// must be extended together.
INSTANTIATE_TEST_SUITE_P(, EveryMap,
                         testing::Values("Add_v.*", "Add_[mt].*", "Sub_[cv].*", "Sub_m.*", "Sub_t.*", "Mul.*",
                                         "(LComb|Saxpy).*"));

TEST_P(EveryMap, FollowsItsFormulaInEverySpacing) {
    for (const Function& map : maps()) {
        for (const Shape shape : shapesFor(map)) {
            const auto test = [&](Call& call) { expectResults(call, prepare(call, shape)); };
            forEachSpacing(map, test);
            Call many(map, manyObjects(shape));
            test(many);
            // Width 5 picks the vector of 5 and the 5 x 5 and 4 x 5 matrices, with quotients of
            // 960, 192 and 240. The excluded function stays on the calling thread, as
            // ForkAboveTheirThresholds shows.
            if (shape.width == 5 && !map.matches("Sub_vva_64f_P"))
                forEachTeam(map, 4800 / shape.size(), test);
        }
    }
}

TEST_P(EveryMap, HeedsTheGapsOfOneOperandAmongDenseOnes) {
    for (const Function& map : maps()) {
        const auto [first, second] = sourcesOf(map);
        for (const std::string& name : {first.name, second.name, std::string("dst")}) {
            if (name == "constant" || name == "scale")
                continue;
            for (const int size : {3, 7}) {
                for (const Spacing& gaps : {padded, aligned}) {
                    const Shape shape = squareFor(map, size);
                    Call call(map, {dense, size == 3 ? 37 : 29});
                    // Everything is first laid out densely, then the one operand is stored again
                    // with gaps. Reading it back through get keeps its values, so `expected` still
                    // holds.
                    const Batch expected = prepare(call, shape);
                    if (name == "dst")
                        call.out(name, shape.height, shape.width, gaps);
                    else
                        call.in(name, call.get(name), gaps);
                    expectResults(call, expected);
                }
            }
        }
    }
}

TEST_P(EveryMap, StartsASliceBeyond2GiB) {
    for (const Function& map : maps()) {
        // Without a count there are no slices, and Sub_vva_64f_P does not fork, so neither could
        // meet the check of enteredFrame below.
        if (!map.has("count") || map.matches("Sub_vva_64f_P"))
            continue;
        Call call(map, {farObjects, 3, 3});
        expectResults(call, prepare(call, map.has("length") ? Shape{1, 1200} : Shape{24, 25}));
        EXPECT_TRUE(call.enteredFrame()) << call;
    }
}

TEST_P(EveryMap, WorksInPlace) {
    for (const Function& map : maps()) {
        for (const Source& source : sourcesOf(map)) {
            // Only a source of the same kind as the destination, which is an array when there is a
            // count, can share its memory: for Add_vav that is the first source, not the single
            // second one.
            if (source.isConstant() || source.isArray() != map.has("count"))
                continue;
            for (const int size : {3, 4, 5, 6, 11}) {
                // With a transposed source in place, writing (0, 1) destroys the value that (1, 0)
                // still needs. Only a kernel that reads the whole object before writing gives the
                // formula's result, which is expected of these functions up to order 6.
                const bool readsFirst = map.layout() == 'P' && size <= 6 && !map.matches("Mul.*");
                if (source.isTransposed() && !readsFirst)
                    continue;
                const Shape shape = squareFor(map, size);
                for (const Scenario& scenario : {Scenario{padded, 3}, Scenario{strided, 3}, manyObjects(shape)}) {
                    Call call(map, scenario);
                    const Batch expected = prepare(call, shape);
                    expectResults(call.alias("dst", source.name), expected);
                }
            }
        }
    }
}

TEST_P(EveryMap, ChecksItsArgumentsInItsOwnOrder) {
    for (const Function& map : maps()) {
        // The first match wins, so the `_L` pattern has to stand before the general one for `vav`,
        // which would also match Add_vav_32f_L and swap offset and count.
        const std::string order = map.matches("(Add|Sub)_vav_..f_L")       ? "null size stride offset count"
                                  : map.matches("(Add|Sub)_vav_.*")        ? "null size stride count offset"
                                  : map.matches("(Add|Sub)_(mam|mma)_..f") ? "null count stride size"
                                                                           : usualCheckOrder;
        expectCheckOrder(map, order, [&](Call& call) { prepare(call, squareFor(map, 3)); });
    }
}

TEST(Maps, ForkAboveTheirThresholds) {
    struct Case {
        const char* functions;
        // `size` is the length of a vector or the order of a square matrix. For Mul_vac_32f with
        // vectors of 10, 125 dense objects stay serial and 126 fork, while strided ones fork from
        // 73; without a third number both limits are the same.
        int size, contiguous, strided = contiguous; ///< the last counts that stay on the calling thread
    };
    // clang-format off
    const Case cases[] = {
        {"(Add|Sub)_(vac|cva|vav|vva)_32f",         64,  37},
        {"(Add|Sub)_(vac|cva|vav|vva)_64f",          8,  87},
        {"(Add|Sub)_(vac|cva|vav|vva)_..f_L",        4, 312},
        {"(Add|Sub)_(vac|cva|vav)_..f_P|Sub_vva_32f_P", 4, 187},
        {"(Add|Sub)_vava_32f",                       4, 400},
        {"(Add|Sub)_vava_64f",                       1, 466},
        {"(Add|Sub)_vava_..f_L",                     1, 833},
        {"(Add|Sub)_vava_..f_P",                     4, 125},
        {"(Add|Sub)_(vaca|cava)_32f",                7, 320},
        {"(Add|Sub)_(vaca|cava)_64f",                3, 200},
        {"(Add|Sub)_(vaca|cava)_..f_L",              2, 500},
        {"(Add|Sub)_(vaca|cava)_..f_P",              7, 100},
        {"(Add|Sub)_(vca|cav)_32f",                  4, 959},
        {"(Add|Sub)_(vca|cav)_64f",                  2, 466},
        {"(Add|Sub)_(vca|cav)_..f_L",               40,  60},
        {"(Add|Sub)_(vca|cav)_..f_P",               18,  78},
        {"(Add|Sub)_([mt]a[mt]|[mt]{2}a)_32f",       4,  93,  61},
        {"(Add|Sub)_([mt]a[mt]|[mt]{2}a)_(64f|.*_[LP])", 4, 61},
        {"(Add|Sub)_[mt]a[mt]a_32f",                 2, 249, 166},
        {"(Add|Sub)_[mt]a[mt]a_(64f|.*_[LP])",       2, 166},
        {"Mul_[mt]ac_(..f|64f_L)",                   5,  70},
        {"Mul_[mt]ac_32f_L",                         5,  70,  30},
        {"Mul_[mt]ac_..f_P",                         5,  34},
        {"Mul_vac_32f",                             10, 125,  72},
        {"Mul_vac_(64f|..f_L)",                     10, 180,  72},
        {"Mul_vac_..f_P",                            6, 120},
        {"Mul_vca_..f",                             10, 190},
        {"Mul_vca_..f_L",                            3, 299},
        {"Mul_vca_..f_P",                            6,  92},
        {"Mul_vaca_..f",                            10, 100},
        {"Mul_vaca_..f_L",                           7,  80},
        {"Mul_vaca_..f_P",                           6,  50},
        {"LComb_vav_(..f|64f_L|..f_P)",             12, 187},
        {"LComb_vav_32f_L",                         12, 187, 155},
        {"LComb_vava_(..f|64f_L|..f_P)",            10, 150},
        {"LComb_vava_32f_L",                        10, 150, 125},
        {"Saxpy_(vav|vva)_32f",                      8, 187, 124},
        {"Saxpy_(vav|vva)_64f",                      8, 187,  74},
        {"Saxpy_vav_32f_L",                          8,  93,  62},
        {"Saxpy_vva_32f_L",                          8,  93},
        {"Saxpy_(vav|vva)_64f_L",                    8,  62},
        {"Saxpy_(vav|vva)_..f_P",                    8,  74},
        {"Saxpy_vava_32f",                           4, 250, 166},
        {"Saxpy_vava_64f",                           4, 250, 100},
        {"Saxpy_vava_32f_L",                         4, 125,  83},
        {"Saxpy_vava_64f_L",                         4,  83},
        {"Saxpy_vava_..f_P",                         4, 100},
    };
    // clang-format on
    for (const Case& limits : cases) {
        // The patterns must match the whole name: Mul_vac_32f and Mul_vac_32f_L have different
        // limits, and each may only meet its own row.
        for (const Function& map : functions(limits.functions)) {
            const auto step = [&](Call& call) { prepare(call, squareFor(map, limits.size)); };
            expectThreshold(map, dense, limits.contiguous, step);
            expectThreshold(map, lastStrided, limits.strided, step);
        }
    }

    // Even 1000 objects with four threads stay on the calling thread here, whereas Sub_vva_32f_P
    // forks above 187 of the same size.
    Call serial(function("Sub_vva_64f_P"), {dense, 1000, 4});
    expectResults(serial, prepare(serial, {1, 4}));
    EXPECT_FALSE(serial.enteredFrame());
}

Call::Generator filledWith(double value) {
    return [=](int rows, int columns) { return Matrix(rows, columns, value); };
}

/// Expects `result` in every element, on every path, where the sources hold `left` and `right` throughout.
void expectOnEveryPath(const std::string& pattern, double left, double right, double result) {
    for (const Function& map : functions(pattern)) {
        for (const int size : {3, 4, 5, 6, 13}) {
            const Shape shape = squareFor(map, size);
            for (const Scenario& scenario : {Scenario{padded, 2}, Scenario{strided, 2}, Scenario{dense, 55}}) {
                Call call(map, scenario);
                // Only the set-up is wanted. The returned values are dropped, because the formula
                // computed here may itself pick the other NaN.
                prepare(call, shape, filledWith(left), filledWith(right));
                expectResults(call, Batch(call.count(), Matrix(shape.height, shape.width, result)));
            }
        }
    }
}

TEST(Maps, KeepThePromisedOneOfTwoNaNs) {
    // The bits that differ survive narrowing: in float the two become 0x7fc80000 and 0x7fd00000,
    // so they stay distinguishable in both types.
    const double left = std::bit_cast<double>(0x7ff9'0000'0000'0000),
                 right = std::bit_cast<double>(0x7ffa'0000'0000'0000);
    // On x86 an addition of two quiet NaNs returns its first operand, so swapping the operands
    // changes the bits. The vector's NaN is kept beside a single constant, the constant's beside
    // an array of constants.
    expectOnEveryPath("Add_va?c_.*|Sub_([cv]a?){2}_.*", left, right, left);
    expectOnEveryPath("Add_va?ca_.*", left, right, right);
}

TEST(Maps, KeepTheSignOfZero) {
    // A difference computed as the negated reverse, -(2 - 2), would give -0.0.
    expectOnEveryPath("Sub_(cv|cva|cav|cava|vva|mma|tta)_.*", 2, 2, +0.0);
    expectOnEveryPath("Mul_[vmt]a?ca?_.*", -2, 0, -0.0);
}

} // namespace
} // namespace rig
