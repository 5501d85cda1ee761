// Destinations that overlap their sources in part, where the order of reads and writes decides the result.
#include "support/rig.h"

#include <algorithm>

namespace rig {
namespace {

/// Where the elements of an operand lie in one shared pool, counted in elements.
struct Place {
    // With `object` at 0 the same elements serve every object. Otherwise, {100, 1, 5, 25} puts row
    // 2, column 3 of object 1 at 100 + 25 + 10 + 3 = 138.
    int first, element, row, object;

    int operator()(int i, int r, int c) const { return first + i * object + r * row + c * element; }
};

struct Setup {
    Place x, y, dst;
    int height, width, count = 1;
};

/// The blocks that a function reads in full before it writes them; 0 stands for the whole extent.
struct Order {
    int rows, columns;
    // Swaps the roles of rows and columns, so that byColumn has one column to a block. Positions
    // are swapped without regard to the extents, so the object must be square.
    bool downColumns = false;
    // An operand whose `object` is 0 is then read as it was on entry, even after a result has
    // landed on it.
    bool holdsSingle = false;
};

constexpr Order byElement{1, 1}, byPair{1, 2}, byRow{1, 0}, byColumn{1, 0, true}, byTwoRows{2, 0}, atOnce{0, 0};
// Differs from atOnce only where two elements of the destination share a place and the last write
// counts.
constexpr Order atOnceDownColumns{0, 0, true};

constexpr int poolSize = 2048;
constexpr double scalar = -1; // every constant and scale: sums of small integers stay exact

std::vector<double> freshPool() {
    std::vector<double> pool(poolSize);
    // The values stay within 1 to 97 (k = 10 gives 100 % 97 + 1 = 4), so even results that build
    // on each other along a vector are exact in float.
    for (int k = 0; k < poolSize; ++k)
        pool[k] = k * k % 97 + 1;
    return pool;
}

template <class T>
std::vector<double> callOnPool(const Function& function, const Setup& setup) {
    // With a fixed alignment, `first` decides how an operand lies to a 16-byte boundary, on which
    // the order of Sub_mm_32f depends.
    alignas(64) T pool[poolSize];
    std::ranges::copy(freshPool(), pool);
    std::vector<Argument> arguments(function.parameters.size(), {.number = scalar});
    const auto set = [&](const std::string& name, double value) {
        if (function.has(name))
            arguments[function.find(name)] = {.number = value};
    };
    std::map<std::string, std::vector<T*>> tables;
    for (const auto& [name, place] :
         {std::pair<std::string, Place>{"src", setup.x}, {"src1", setup.x}, {"src2", setup.y}, {"dst", setup.dst}}) {
        if (!function.has(name))
            continue;
        const bool ofElements = function.layout() == 'P';
        // The P layout takes a pointer for each element of the first object, row by row (with
        // width 3, k = 4 is row 1, column 1); other layouts take one for each object.
        for (int k = 0; k < (ofElements ? setup.height * setup.width : setup.count); ++k)
            tables[name].push_back(pool + (ofElements ? place(0, k / setup.width, k % setup.width) : place(k, 0, 0)));
        // Taken once the table is full, as growth could move it; `tables` keeps it alive until the
        // call.
        void* const table = tables[name].data();
        // Only a function with a pointer offset takes the table; others take the address of the
        // first element. Strides are in bytes.
        arguments[function.find(name)] = {.pointer = function.has(name + "PointerOffset") ? table : pool + place.first};
        set(name + "PointerOffset", 0);
        set(name + "ElementStride", place.element * sizeof(T));
        set(name + "RowStride", place.row * sizeof(T));
        set(name + "ObjectStride", place.object * sizeof(T));
    }
    set("length", setup.width), set("width", setup.width), set("height", setup.height), set("count", setup.count);
    EXPECT_EQ(function(arguments), oktStatusOk) << function.name;
    // Returning the whole pool lets the comparison catch writes outside the destination too.
    return {pool, pool + poolSize};
}

/// The positions (r, c) of an object, grouped into its blocks.
std::vector<std::vector<std::pair<int, int>>> blocksOf(Order order, int height, int width) {
    const int rows = order.rows ? order.rows : height, columns = order.columns ? order.columns : width;
    // Blocks left empty do nothing in simulate. With two rows to a block, five rows of 5 fill
    // blocks 0, 5 and 10, which are visited in that order.
    std::vector<std::vector<std::pair<int, int>>> blocks(height * width);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            blocks[r / rows * width + c / columns].push_back(order.downColumns ? std::pair{c, r} : std::pair{r, c});
    return blocks;
}

std::vector<double> simulate(const Function& function, const Setup& setup, Order order) {
    const std::vector<double> onEntry = freshPool();
    std::vector<double> pool = onEntry;
    const std::string letters = function.operands();
    const bool xIsTransposed = letters[0] == 't', yIsTransposed = function.matches(".*_.a?ta?_.*");
    const auto read = [&](Place place, bool isTransposed, int i, int r, int c) {
        const auto& memory = order.holdsSingle && place.object == 0 ? onEntry : pool;
        return memory[isTransposed ? place(i, c, r) : place(i, r, c)];
    };
    // Each formula is xSign·x + ySign·y, since the scales are −1.
    const int xSign = function.matches("(Mul|Saxpy|LComb)_.*|Sub_cv_.*") ? -1 : 1;
    // The constant is -1 too, so Sub_cv becomes -x - 1 and Sub_vc becomes x + 1; a product is -x
    // and ignores the second term.
    const int ySign = function.matches("Mul.*") ? 0 : function.matches("Sub_[vmt].*|LComb.*") ? -1 : 1;
    for (int i = 0; i < setup.count; ++i) {
        for (const auto& block : blocksOf(order, setup.height, setup.width)) {
            // The block is read in full before its first write, so an element sees results of
            // earlier blocks but not of its own.
            std::vector<double> results;
            for (const auto& [r, c] : block)
                results.push_back(xSign * read(setup.x, xIsTransposed, i, r, c) +
                                  ySign * (function.has("src") ? scalar : read(setup.y, yIsTransposed, i, r, c)));
            for (std::size_t k = 0; k < block.size(); ++k)
                pool[setup.dst(i, block[k].first, block[k].second)] = results[k];
        }
    }
    return pool;
}

void expectOrder(const std::string& pattern, const Setup& setup, Order order) {
    for (const Function& map : functions(pattern)) {
        const auto actual = map.isFloat() ? callOnPool<float>(map, setup) : callOnPool<double>(map, setup);
        EXPECT_TRUE(actual == simulate(map, setup, order))
            << map.name << ", " << setup.height << " x " << setup.width << ", elements " << setup.dst.element
            << " apart, dst at " << setup.dst.first;
    }
}

/// One object, with the destination `shift` elements past the first source and then past the second.
void expectOrderWhenShifted(const std::string& pattern, int height, int width, int step, Order order,
                            std::initializer_list<int> shifts) {
    // Shifts count elements, not places: with a step of 2, a shift of 1 puts the destination at
    // 202 over a source at 200. The 400 elements between the sources keep it from reaching both.
    const auto at = [&](int first) { return Place{first * step, step, width * step, 0}; };
    for (const int shift : shifts)
        for (const int source : {100, 500})
            expectOrder(pattern, {at(100), at(500), at(source + shift), height, width}, order);
}

TEST(OverlappingVectors, GoElementByElementAtOtherLengths) {
    // These lengths avoid 3 to 6, which have orders of their own. With a shift of 1, element 1
    // reads what element 0 has just written, so results build up along the vector.
    for (const int length : {2, 7, 16, 101})
        for (const int step : {1, 2})
            expectOrderWhenShifted("(Add|Sub|Mul|LComb|Saxpy)_(vv|vc|cv)_.*", 1, length, step, byElement,
                                   {-1, 1, 7, 15, 16, 31, 32});
}

TEST(OverlappingVectors, FollowTheirOwnOrderAtLengths3To6) {
    for (const int n : {3, 4, 5, 6}) {
        const auto expect = [&](const std::string& pattern, int step, Order order) {
            expectOrderWhenShifted(pattern, 1, n, step, order, {1, 2});
        };
        expect("(Add|Sub|Mul)_(v[vc]|cv)_32f|LComb_vv_..f", 1, atOnce);
        expect("Add_vv_64f", 1, n % 2 == 0 ? atOnce : byElement);
        expect("(Add_vc|Sub_vv|Mul_vc)_64f", 1, n == 6 ? atOnce : byElement);
        expect("Sub_cv_64f", 1, n == 3 ? byElement : atOnce);
        expect("Sub_vc_64f|Saxpy_vv_32f", 1, byElement);
        // With a shift of 1 and n = 4, element 2 reads the result of element 1, but element 3
        // still reads the old value, since element 2 belongs to its own pair.
        expect("Saxpy_vv_64f", 1, byPair);
        expect("(Add|Sub)_v[vc]_.*", 2, byElement);
        expect("(LComb|Saxpy)_vv_.*", 2, atOnce);
    }
}

TEST(OverlappingMatrices, FollowTheirOwnOrder) {
    for (const int n : {3, 4, 5, 6}) {
        const auto expect = [&](const std::string& pattern, int step, Order order) {
            expectOrderWhenShifted(pattern, n, n, step, order, {0, 1, n + 1, 2 * n + 1});
        };
        expect("Add_(mm|tm)_..f", 1, n == 6 ? byElement : byRow);
        expect("Add_tt_..f", 1, n == 6 ? byElement : byColumn);
        expect("Sub_mm_32f", 1, n == 3 ? atOnce : n == 6 ? byTwoRows : byRow);
        expect("Sub_(mt|tm)_32f", 1, n == 6 ? byTwoRows : byRow);
        expect("Sub_(mm|mt|tm)_64f", 1, byRow);
        expect("Sub_tt_32f", 1, byElement);
        expect("Sub_tt_64f", 1, byColumn);
        expect("(Add|Sub)_[mt]{2}_..f", 2, byElement);
        expect("(Add|Sub)_[mt]{2}_..f_P", 1, atOnceDownColumns);
    }
    // At this alignment the order differs from the byRow expected for n = 4 above. A shift of 0 is
    // aligned as well, but cannot tell the two orders apart.
    expectOrderWhenShifted("Sub_mm_32f", 4, 4, 1, atOnce, {4}); // every row on a 16-byte boundary
    expectOrderWhenShifted("(Add|Sub)_[mt]{2}_.*", 9, 9, 1, byElement, {0, 1, 10});
}

TEST(OverlappingMatrices, KeepTheLastWriteToARepeatedElementPointer) {
    for (const int n : {4, 7}) {
        // (r, c) and (r + 1, c − 1) of the destination coincide, in a struct of arrays long enough to run across.
        const int count = n == 4 ? 64 : 1;
        const Place source{0, count, n * count, 1}, dst{1100, count, count, 1};
        // For n = 4 the elements with r + c = 3 share a place. Going down the columns, (0, 3) is
        // written last and stays; going along the rows, as for n = 7, the one in the lowest row
        // stays.
        expectOrder("Add_[mt]ama_..f_P", {source, source, dst, n, n, count}, n == 4 ? atOnceDownColumns : byElement);
    }
}

TEST(OverlappingArrays, AddAConstantObjectAfterObject) {
    constexpr int count = 70;
    for (const int n : {3, 6, 7}) {
        for (const int shift : {1, n, 40}) {
            // At a shift of n each result is the next object's source, so the constant adds up:
            // object i ends as the first source minus i + 1. Running objects side by side would
            // lose this.
            expectOrder("Add_vac_..f(_L)?", {{0, 1, 0, n}, {}, {shift, 1, 0, n}, 1, n, count},
                        n <= 6 ? atOnce : byElement);
            expectOrder("Add_vac_..f_P", {{0, count, 0, 1}, {}, {shift, count, 0, 1}, 1, n, count}, byElement);
        }
    }
}

TEST(OverlappingArrays, HoldOrRereadASingleOperandUnderTheFirstResult) {
    for (const int n : {3, 4, 5, 6, 7}) {
        const auto expect = [&](const std::string& pattern, int height, int step, int object, bool holds) {
            // The first result lands on the single operand s. For Saxpy_vav, object 0 gives s -
            // x0; object 1 then gives s - x1 if s is held, and s - x0 - x1 if it is reread.
            const Place array{1000, step, n * step, object}, single{0, step, n * step, 0},
                dst{0, step, n * step, object};
            const bool singleIsFirst = pattern.find("vva") != std::string::npos;
            expectOrder(
                pattern,
                {singleIsFirst ? single : array, singleIsFirst ? array : single, dst, height, n, height == 1 ? 50 : 2},
                {0, 0, false, holds && n <= 6});
        };
        for (const std::string form : {"Saxpy_vav", "Saxpy_vva"}) {
            expect(form + "_.*", 1, 2, 2 * n, true);
            expect(form + "_..f_P", 1, 50, 1, true);
            expect(form + "_64f", 1, 1, n, true);
            expect(form + "_..f_L", 1, 1, n, false);
            expect(form + "_32f", 1, 1, 8, form == "Saxpy_vav" && n % 2 == 0);
            expect(form + "_32f", 1, 1, 9, false);
            expect(form + "_32f", 1, 1, n, form == "Saxpy_vav" && n == 4);
        }
        expect("Add_[mt]am_..f_P", n, 1, n * n, true);
    }
    const Place array{1000, 1, 3, 9};
    // The transposed operand lies under the first result, so (1, 0) reads the place that (0, 1)
    // has already written.
    expectOrder("Add_mat_..f_P", {array, {0, 1, 3, 0}, {0, 1, 3, 9}, 3, 3, 2}, byElement);
}

} // namespace
} // namespace rig
