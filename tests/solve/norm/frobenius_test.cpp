/*
 * Checks the Frobenius norm functions bit for bit against a model of the order in which each
 * kernel adds its squares. The model is built for one object of a call that has been set up, and
 * chooses the order from layout, spacing, shape, the object's address and its place in its slice.
 * Results are also compared loosely with an independent norm, so that an error shared by model and
 * kernel would still show. Further tests vary the row alignment of order 6, the arguments and the
 * number of objects around the fork thresholds.
 */
#include "support/rig.h"
#include "support/summation.h"

#include <cmath>
#include <cstdint>

namespace rig {
namespace {

Batch prepare(Call& call, int height, int width) {
    const Batch a = call.in("src", height, width, reals);
    call.out("result", 1, 1).set("width", width).set("height", height);
    return a;
}

/// The sum of squares of one object, in the order of whichever kernel the call takes.
template <class T>
class Model {
public:
    // For shapes that are not square, order is 0, which sends them to the default branches below.
    Model(const Call& call, const Matrix& a, int i, Slice slice)
        : call(call), f(call.function()), i(i), w(a.columns), h(a.rows), order(w == h ? w : 0), slice(slice) {
        for (const double element : a.values)
            q.push_back(static_cast<T>(element) * static_cast<T>(element));
    }

    // The order of the tests matters, as later ones rely on earlier ones having returned. Order 3,
    // for example, must be caught before the paths for width 3, and what follows the contiguous
    // 'S' case is either strided or of another layout.
    T sum() const {
        if (f.layout() == 'P')
            return withElementPointers();
        if (!f.has("count"))
            return isFloat ? oneFloatMatrix() : byStretches({4, 4}, w, false);
        if (f.layout() == 'S' && call.isContiguous())
            return isFloat ? floatArray() : doubleArray();
        if (order == 3)
            return groupedSum("012435867", q);
        if (w >= 4 && w <= 6)
            return byRows();
        if (w == 3 && f.matches(".*64f_L") && !call.isContiguous())
            return byRowPairs();
        const LaneShape doubles = call.isContiguous() ? LaneShape{4, 8} : LaneShape{4, 2, 16};
        return byStretches(isFloat ? LaneShape{8, 2} : doubles, stretch(), call.isContiguous());
    }

private:
    static constexpr bool isFloat = sizeof(T) == 4;

    std::uintptr_t address(int k) const { return reinterpret_cast<std::uintptr_t>(call.storage("src").address(i, k)); }
    // True when no gap separates the rows. That is a separate question from isContiguous(), and
    // several paths need the answers to both.
    bool denseRows() const { return call.argument("srcRowStride") == w * call.argument("srcElementStride"); }
    // The number of elements added in one go: for a 2 by 8 matrix 16 if its rows are dense,
    // otherwise 8.
    int stretch() const { return denseRows() ? w * h : w; }
    // Whether object i belongs to a full group of this length, counted from the start of its
    // slice. With 43 objects and length 4, 0 to 39 do and 40 to 42 do not.
    bool inRunOf(int length) const { return i < slice.end - (slice.end - slice.begin) % length; }
    std::vector<T> part(int begin, int length) const { return {q.begin() + begin, q.begin() + begin + length}; }

    // Adds up each column separately. The digits of down are row numbers, and may leave rows out:
    // "024" takes the even rows of six.
    std::vector<T> columnSums(const char* down) const {
        std::vector<T> sums;
        for (int c = 0; c < w; ++c) {
            std::vector<T> terms;
            for (int r = 0; r < h; ++r)
                terms.push_back(q[r * w + c]);
            sums.push_back(groupedSum(down, terms));
        }
        return sums;
    }
    // The digits of across are column numbers, applied to the finished column sums.
    T byColumns(const char* down, const char* across) const { return groupedSum(across, columnSums(down)); }

    // The total of one stretch is the start value of the next, which rounds differently from
    // adding up finished row sums. The head is taken anew from the address at which each stretch
    // begins.
    T byStretches(LaneShape shape, int length, bool aligned) const {
        T total = 0;
        for (int k = 0; k < w * h; k += length)
            total = laneSum(shape, part(k, length), aligned ? headOf(call.storage("src").address(i, k), sizeof(T)) : 0,
                            total);
        return total;
    }

    /// Element j of a block goes to lane laneOf[j].
    T inCarriedLanes(std::string_view laneOf, int length, bool leadsIn) const {
        // The lanes are kept from one stretch to the next and joined just once, at the end.
        std::vector<T> lanes(4);
        const int block = static_cast<int>(laneOf.size());
        for (int begin = 0; begin < w * h; begin += length) {
            // The number of elements before the next multiple of 16 bytes. A float whose address
            // is 12 past such a multiple has a head of one; a double has either none or one.
            const int head = !leadsIn ? 0 : isFloat ? (4 - address(begin) / 4 % 4) % 4 : address(begin) % 16 != 0;
            // Head and tail both go to lane 0. With length 37, head 3 and blocks of 8, elements 3
            // to 34 are spread over the lanes, while 0 to 2 and 35 to 36 join lane 0. The maximum
            // keeps a stretch shorter than its head from getting a negative number of blocks.
            for (int k = 0, blocks = std::max(length - head, 0) / block; k < length; ++k)
                lanes[k >= head && k < head + blocks * block ? laneOf[(k - head) % block] - '0' : 0] += q[begin + k];
        }
        // With "0101" lanes 2 and 3 stay zero, so this is simply the sum of the first two.
        return groupedSum("(02)(13)", lanes);
    }

    T oneFloatMatrix() const {
        const bool contiguous = call.isContiguous();
        // Letters continue the digits: a is element 10 and o is 24, the last of a 5 by 5 matrix.
        // Other orders leave the switch for the lanes below.
        switch (order) {
        case 2: return groupedSum("(23)(01)", q);
        case 3: return byColumns("012", "012");
        case 4: return contiguous ? byColumns("01(23)", "02(13)") : byColumns("0123", "01(23)");
        case 5: return contiguous ? byColumns("01(23)4", "02(13)4") : groupedSum("054afeko(169bgjl)(27chm(38din))", q);
        }
        // Steps of a whole float never lead from such an address to a multiple of 16, so no head
        // is modelled and each row is a stretch of its own.
        if (address(0) % 4 != 0)
            return inCarriedLanes("02130213", w, false);
        return inCarriedLanes(contiguous ? "01230123" : "02130213", stretch(), contiguous && denseRows());
    }

    T floatArray() const {
        switch (order) {
        case 3: return inRunOf(4) ? groupedSum("018(23)(45(67))", q) : byColumns("012", "012");
        case 4: return byColumns("01(23)", inRunOf(4) ? "01(23)" : "02(13)");
        case 5: return byColumns("01(23)4", "02(13)4");
        case 6: break;
        default: return inCarriedLanes("01230123", stretch(), denseRows());
        }
        // Order 6 splits its columns: 0 to 3 go through g or byColumns, while 4 and 5 are summed
        // over even rows in u and over odd rows in v. Either return below takes each of the 36
        // squares exactly once.
        const auto u = columnSums("024"), v = columnSums("135"), g = columnSums("015(234)");
        if (call.isAligned("src", i))
            return byColumns("01(23)(45)", "02(13)") + ((u[4] + v[4]) + (u[5] + v[5]));
        return ((g[0] + u[4]) + (g[2] + v[4])) + ((g[1] + u[5]) + (g[3] + v[5]));
    }

    T doubleArray() const {
        switch (order) {
        case 3: return inRunOf(2) ? groupedSum("018(25)(34(67))", q) : byColumns("012", "021");
        // The first half holds the even elements and the second the odd ones, as in two lanes.
        // Order 6 below follows the same split, with letters up to z for element 35.
        case 4: return groupedSum("(02(46)(8a(ce))) (13(57)(9b(df)))", q);
        case 5: return byColumns("01(23)4", "01(23)4");
        case 6: return groupedSum("(02(46)(wy)(8a(ce))(gi(km)(oq(su)))) (13(57)(xz)(9b(df))(hj(ln)(pr(tv))))", q);
        default: return inCarriedLanes("0101", stretch(), true);
        }
    }

    /// Row r added to a running sum, which is the term after its last.
    T addRow(std::string_view grouping, int r, T total) const {
        std::vector<T> terms = part(r * w, w);
        // The total therefore has index w in the grouping, and its position there decides when it
        // joins.
        terms.push_back(total);
        return groupedSum(grouping, terms);
    }

    T byRows() const {
        // For w = 4, "01234" finishes the row before adding the total, which is index 4, while
        // "40123" starts from the total and adds the elements one by one.
        const char* grouping = denseRows() ? std::array{"01234", "450123", "5601234"}[w - 4]
                                           : std::array{"40123", "501234", "6012345"}[w - 4];
        const int block = isFloat ? 8 : 4;
        std::vector<T> rowSums;
        // Contiguous rows in whole blocks are summed from zero, each on its own. Of 17 float rows,
        // 16 are collected here and the last is added to the total further down.
        for (int r = 0; call.isContiguous() && r < h - h % block; ++r)
            rowSums.push_back(addRow(grouping, r, 0));
        // The change comes after the row sums, so it affects just the rows still to be added. For
        // strided doubles those are all the rows, as none have been collected.
        if (w == 4 && denseRows() && f.layout() == 'L' && isFloat == call.isContiguous())
            grouping = isFloat ? "01(23)4" : "34012";
        T total = laneSum({block}, rowSums);
        for (int r = static_cast<int>(rowSums.size()); r < h; ++r)
            total = addRow(grouping, r, total);
        return total;
    }

    // Even and odd rows run in two separate sums. With five rows, 0 and 2 go to the first, 1 and 3
    // to the second, and row 4 is added to the two combined. Index 3 is the running sum.
    T byRowPairs() const {
        T sums[2] = {};
        for (int r = 0; r < h - h % 2; ++r)
            sums[r % 2] = addRow(r % 2 == 0 && !denseRows() ? "3012" : "0123", r, sums[r % 2]);
        return h % 2 == 0 ? sums[0] + sums[1] : addRow("3012", h - 1, sums[0] + sums[1]);
    }

    T withElementPointers() const {
        if (order == 3 && f.has("count"))
            return laneSum({}, q);
        // Neighbours are added first and the pairs then go to the lanes. Of nine squares the last
        // has no partner and is added at the very end.
        std::vector<T> pairs;
        for (int k = 0; k + 1 < w * h; k += 2)
            pairs.push_back(q[k] + q[k + 1]);
        const LaneShape shape = isFloat                                  ? LaneShape{8}
                                : f.has("count")                         ? LaneShape{4, 2}
                                : call.argument("srcPointerOffset") == 0 ? LaneShape{4, 2, 16}
                                                                         : LaneShape{4};
        return laneSum(shape, pairs) + (w * h % 2 == 1 ? q.back() : 0);
    }

    // The model keeps references and reads addresses when sum() runs, so the call must outlive it.
    const Call& call;
    const Function& f;
    // Members are initialised in this sequence, and order is computed from w and h, so it has to
    // follow them.
    int i, w, h, order;
    Slice slice;
    std::vector<T> q;
};

void expectNorms(Call& call, int height, int width) {
    const Batch a = prepare(call, height, width);
    ASSERT_EQ(call.run(), oktStatusOk) << call;
    const Batch results = call.get("result");
    const Function& f = call.function();
    for (const Slice slice : call.slices()) {
        for (int i = slice.begin; i < slice.end; ++i) {
            // This bound does not depend on the model; the equality below does.
            ASSERT_NEAR(results[i][0] / norm(a[i]), 1, 8 * f.epsilon()) << i << ": " << call;
            ASSERT_EQ(results[i][0], f.isFloat() ? std::sqrt(Model<float>(call, a[i], i, slice).sum())
                                                 : std::sqrt(Model<double>(call, a[i], i, slice).sum()))
                << i << ": " << call;
        }
    }
}

TEST(FrobeniusNorm, KeepsTheRoundingOfEachKernel) {
    const std::pair<int, int> shapes[] = {{1, 1}, {2, 2}, {3, 3},  {4, 4}, {5, 5}, {6, 6}, {7, 7},
                                          {5, 3}, {2, 8}, {17, 4}, {9, 5}, {9, 6}, {3, 37}};
    for (const Function& f : functions("FrobNorm_.*")) {
        // The number of objects shrinks as the shapes grow: 2 by 2 gets 2500 / 4 + 1 = 626, one
        // above the largest threshold tested below.
        for (const auto& shape : shapes) {
            const auto test = [&](Call& call) { expectNorms(call, shape.first, shape.second); };
            // The root hides half of all differences in the last bit, so single matrices need several draws.
            for (int trial = 0; trial < (f.has("count") ? 1 : 4); ++trial)
                forEachScenario(f, 2500 / (shape.first * shape.second) + 1, test);
            Call stridedDenseRows(f, {firstStrided, 40});
            test(stridedDenseRows);
        }
    }
}

TEST(FrobeniusNorm, GroupsOrder6ByTheAlignmentOfItsRows) {
    const Function& f = function("FrobNorm_ma_32f");
    constexpr int count = 43;
    Call call(f, {aligned, count});
    // Rows eight floats wide take 32 bytes, so all six rows of a matrix have the same alignment.
    // Rows of six would take 24 bytes and shift from one to the next.
    const Batch wide = call.in("src", 6, 8, reals);
    ASSERT_EQ(call.out("result", 1, 1).set("width", 6).set("height", 6).run(), oktStatusOk);
    for (int i = 0; i < count; ++i) {
        // The function is told a width of 6, so the model must get the left six columns without
        // the padding.
        const Matrix a = Matrix::of(6, 6, [&](int r, int c) { return wide[i](r, c); });
        EXPECT_EQ(call.get("result")[i][0], std::sqrt(Model<float>(call, a, i, {0, count}).sum())) << i;
    }
}

TEST(FrobeniusNorm, ChecksItsArgumentsAndForksAboveItsThresholds) {
    for (const Function& f : functions("FrobNorm_.*"))
        expectCheckOrder(f, usualCheckOrder, [](Call& call) { prepare(call, 2, 3); });
    // The thresholds count elements, hence the division by the four elements of a 2 by 2 matrix:
    // 2500 means 625 objects.
    const std::tuple<const char*, int, int> thresholds[] = {{"32f", 2500, 1800},   {"64f", 1800, 1500},
                                                            {"32f_L", 1600, 1600}, {"64f_L", 1600, 1600},
                                                            {"32f_P", 1500, 1500}, {"64f_P", 2500, 2500}};
    for (const auto& [suffix, contiguous, general] : thresholds) {
        const Function& f = function(std::string("FrobNorm_ma_") + suffix);
        expectThreshold(f, dense, contiguous / 4, [](Call& call) { prepare(call, 2, 2); });
        expectThreshold(f, strided, general / 4, [](Call& call) { prepare(call, 2, 2); });
    }
}

} // namespace
} // namespace rig
