// dst = A·x for contiguous operands of any size.
//
// The objects of a slice are taken in pairs, and the last of an odd number alone. A block is up to eight elements of
// the results, four from each object of a pair, whose lane sums advance together. How a sum is rounded depends on the
// number of sums in its block, and where the block has only one x, on the address of that.
#pragma once

#include "frame/group.h"
#include "product/short_block.h"
#include "product/vector/in_order.h"

namespace oktm::vector_product {

inline constexpr int fullBlock = 8;

/// The length from which a block of so many sums starts its lanes at a 32-byte boundary of x.
template <class T, Use use>
constexpr int aligningLength(int sums) {
    // clang-format off
    constexpr int lengths[2][2][fullBlock] = {
        // sums: 1    2    3    4    5    6    7    8
        {{       0,   0,   0, 351, 437, 522, 607, 693},    // float
         {       0, 245, 362, 479, 597, 714, 831, 949}},   // float, transposed
        {{       0,   0,   0,  91, 112, 133, 155, 176},    // double
         {       0,  64,  93, 123, 152, 181, 211, 240}}};  // double, transposed
    // clang-format on
    return lengths[std::is_same_v<T, double>][use == Use::transposed][sums - 1];
}

/// The lanes of sum number `place` in a block of so many sums.
template <class T, Use use>
constexpr Lanes blockLanes(int sums, int place) {
    const bool isShort = sums <= (use == Use::plain ? 3 : 1);
    return isShort ? shortBlockLanes<T>(sums, place) : fullBlockLanes<T>;
}

/// The views of one object or a pair. An operand that the two share has one entry, so that its loads serve both.
template <class T, std::size_t matrices, std::size_t vectors, std::size_t objects>
struct Pass {
    std::array<DenseMatrix<const T>, matrices> a; ///< as stored
    std::array<DenseVector<const T>, vectors> x;
    std::array<DenseVector<T>, objects> dst;
};

/// `sums` lane sums of term(s) that advance in step. The first has the lanes `leading`, and the others `following`.
template <class T, int sums, Lanes leading, Lanes following>
std::array<T, sums> laneSumsInStep(const auto& term, Index length, Index head) {
    static_assert(leading.step == following.step);
    std::array<T, sums> totals{};
    const auto addRun = [&](Index begin, Index end) {
        for (Index k = begin; k < end; ++k)
            repeat(Size<sums>{}, [&](Index s) { totals[s] += term(s)(At<1>{k}); });
    };
    Index k = 0;
    if (length - head >= leading.step) {
        LaneAccumulators<leading, T> first;
        std::array<LaneAccumulators<following, T>, sums - 1> others;
        const auto forEachSum = [&](auto step) {
            step(first, 0);
            OKTM_UNROLL
            for (int s = 1; s < sums; ++s)
                step(others[s - 1], s);
        };
        if (head > 0) {
            addRun(0, head);
            forEachSum([&](auto& lanes, int s) { lanes.seed(totals[s]); });
        }
        for (k = head; k + leading.step <= length; k += leading.step)
            forEachSum([&](auto& lanes, int s) { lanes.takeStep(term(s), k); });
        forEachSum([&](auto& lanes, int s) { totals[s] = lanes.total(); });
    }
    addRun(k, length);
    return totals;
}

/// Elements first … first + rows − 1 of each result of a pass. All are formed before the first is stored.
template <int rows, Use use, class T, std::size_t matrices, std::size_t vectors, std::size_t objects>
void multiplyBlock(const Pass<T, matrices, vectors, objects>& pass, Index first, Index length) {
    constexpr int sums = rows * objects;
    constexpr Lanes leading = blockLanes<T, use>(sums, 0), following = blockLanes<T, use>(sums, sums - 1);
    const Index head = vectors == 1 && length >= aligningLength<T, use>(sums) ? alignmentHead(pass.x[0].first) : 0;
    const auto a = [&](Index object) { return used<use>(pass.a[object % matrices]).from(first, 0); };
    const auto x = [&](Index object) { return pass.x[object % vectors]; };

    if constexpr (use == Use::transposed && rows > 1) {
        // The terms of neighbouring sums are adjacent in memory, so those fill the registers and nothing is gathered.
        Rows<T, objects, rows> totals;
        repeat(Size<objects>{}, [&](Index o) { totals[o] = sumColumns<rows, leading>(a(o), x(o), length, head); });
        repeat(Size<objects>{}, [&](Index o) { storeRow(pass.dst[o], totals[o], first); });
    } else {
        const auto term = [&](Index s) {
            return [&, s](auto at) { return at(a(s / rows).row(s % rows)) * at(x(s / rows)); };
        };
        const auto totals = laneSumsInStep<T, sums, leading, following>(term, length, head);
        repeat(Size<sums>{}, [&](Index s) { pass.dst[s / rows](first + s % rows) = totals[s]; });
    }
}

/// The elements of a pass's results from `first` on, in blocks of `rows` and one shorter block.
template <int rows, Use use>
void multiplyBlocksFrom(const auto& pass, Index first, Index height, Index length) {
    for (; first + rows <= height; first += rows)
        multiplyBlock<rows, use>(pass, first, length);
    if constexpr (rows > 1)
        if (first < height)
            multiplyBlocksFrom<rows - 1, use>(pass, first, height, length);
}

template <Use use, class T, std::size_t matrices, std::size_t vectors, std::size_t objects>
OKTM_KERNEL void multiplyPass(const Pass<T, matrices, vectors, objects>& pass, Index height, Index length) {
    multiplyBlocksFrom<fullBlock / objects, use>(pass, 0, height, length);
}

/// `width` is that of the matrices as stored.
template <int objects, class A, class X, class Dst>
auto passOf(Group<objects> group, const A& matrices, Index width, const X& vectors, const Dst& dst) {
    constexpr Kernel kind = Kernel::contiguous;
    constexpr int matrixCount = isArray<A> ? objects : 1, vectorCount = isArray<X> ? objects : 1;
    return Pass<typename OperandTraits<Dst>::Element, matrixCount, vectorCount, objects>{
        views<kind>(matrices, group, width), views<kind>(vectors, group), views<kind>(dst, group)};
}

/// `height` and `length` are the numbers of rows and columns of A as it is used.
template <Use use, class Dst>
void multiplyInBlocks(Slice slice, const Dst& dst, const auto& matrices, Index height, Index length,
                      const auto& vectors) {
    forEachGroup<isArray<Dst> ? 2 : 1>(slice, [&](auto group) {
        multiplyPass<use>(passOf(group, matrices, use == Use::plain ? length : height, vectors, dst), height, length);
    });
}

/// Every element of every result as a block of its own.
void multiplyRowByRow(Slice slice, const auto& dst, const auto& matrix, Index height, Index length,
                      const auto& vectors) {
    forEachGroup<1>(slice, [&](Group<1> object) {
        multiplyBlocksFrom<1, Use::plain>(passOf(object, matrix, length, vectors, dst), 0, height, length);
    });
}

} // namespace oktm::vector_product
