// Sums of any number of terms, spread over vector lanes in a stated way.
#pragma once

#include "arith/row.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

namespace oktm {

/// The shape of a lane sum: `sets` accumulators of `width` lanes each, filled in whole steps of `step` terms.
/// The default is the plain sum from left to right.
struct Lanes {
    int width = 1;
    int sets = 1;
    int step = width * sets;
};

/// Where a term is asked for. A term is a generic callable that reads its operands through this,
///
///     [&](auto at) { return at(x) * at(y); }
///
/// and so yields one term for a width of 1, and a Row of the terms k … k + width − 1 otherwise.
template <int width>
struct At {
    Index k;

    template <class View>
    auto operator()(const View& x) const {
        if constexpr (width == 1)
            return typename View::Element(x(k));
        else
            return loadRow<width>(x, k);
    }
};

/// Adds the upper half of the lanes to the lower half until one is left: (l0 + l2) + (l1 + l3).
template <class T, int N>
T foldByHalves(const Row<T, N>& lanes) {
    static_assert((N & (N - 1)) == 0);
    using Half = Row<T, (N + 1) / 2>;
    if constexpr (N == 1)
        return lanes[0];
    else if constexpr (N == registerLanes<T>)
        return foldByHalves(Half{simd::lowHalf(lanes.head) + simd::highHalf(lanes.head), {}});
    else if constexpr (N == 4 && N < registerLanes<T>)
        return foldByHalves(Half{lanes.head + _mm_movehl_ps(lanes.head, lanes.head), {}});
    else
        return foldByHalves(Half::of([&](int j) { return lanes[j]; }) +
                            Half::of([&](int j) { return lanes[N / 2 + j]; }));
}

/// One accumulator of a lane sum of scalars: its lanes are those of a register.
template <class Value, int width>
struct LaneSet {
    Row<Value, width> lanes{};

    void seed(Value start) {
        lanes = Row<Value, width>::of([&](int l) { return l == 0 ? start : Value{}; });
    }
    void take(auto combine, const auto& term, Index k) { lanes = combine(lanes, term(At<width>{k})); }
    void add(const LaneSet& other) { lanes = lanes + other.lanes; }
    Value fold() const { return foldByHalves(lanes); }
};

/// One accumulator of N lane sums that run side by side: the terms are rows, and so is each lane.
template <class T, int N, int width>
struct LaneSet<Row<T, N>, width> {
    Rows<T, width, N> lanes{};

    void seed(const Row<T, N>& start) { lanes[0] = start; }
    void take(auto combine, const auto& term, Index k) {
        OKTM_UNROLL
        for (int l = 0; l < width; ++l)
            lanes[l] = combine(lanes[l], term(At<1>{k + l}));
    }
    void add(const LaneSet& other) {
        OKTM_UNROLL
        for (int l = 0; l < width; ++l)
            lanes[l] = lanes[l] + other.lanes[l];
    }
    Row<T, N> fold() const {
        auto folded = lanes;
        OKTM_UNROLL
        for (int l = 0; l < width - 1; ++l) {
            const int half = std::bit_floor(unsigned(width - 1 - l)), lane = width - 1 - l - half;
            folded[lane] = folded[lane] + folded[lane + half];
        }
        return folded[0];
    }
};

/// The accumulators of a lane sum, all +0 at first. `laneSum` is the usual way to drive them; sums that carry their
/// lanes from one run of terms to the next, or that advance in step with others, use them directly.
template <Lanes shape, class Value, class Combine = std::plus<>>
struct LaneAccumulators {
    static_assert(shape.step % (shape.width * shape.sets) == 0);
    std::array<LaneSet<Value, shape.width>, shape.sets> sets{};

    /// Puts `start` into lane 0 of the first accumulator.
    void seed(const Value& start) { sets[0].seed(start); }

    /// Takes the terms k … k + step − 1, each group of `width` going to the next accumulator in turn.
    void takeStep(const auto& term, Index k) {
        OKTM_UNROLL
        for (int group = 0; group < shape.step / shape.width; ++group)
            sets[group % shape.sets].take(Combine{}, term, k + Index{group} * shape.width);
    }

    /// Combines the accumulators in adjacent pairs, (a0 + a1) + (a2 + a3), then folds the lanes by halves.
    Value total() const { return combined<0, shape.sets>().fold(); }

    template <int first, int count>
    LaneSet<Value, shape.width> combined() const {
        if constexpr (count == 1) {
            return sets[first];
        } else {
            auto left = combined<first, count / 2>();
            left.add(combined<first + count / 2, count / 2>());
            return left;
        }
    }
};

/// start + term(begin) + … + term(end − 1), from left to right. With std::minus<> the terms are subtracted.
template <class Combine = std::plus<>, class Value>
Value addInOrder(Value start, const auto& term, Index begin, Index end) {
    for (Index k = begin; k < end; ++k)
        start = Combine{}(start, term(At<1>{k}));
    return start;
}

/// The sum of `length` terms. The first `head` are added to `start` one by one, and that seeds lane 0. Whole steps
/// follow in the lanes; what is left is added to their total in order. With fewer than head + step terms the whole
/// sum runs in order. With std::minus<> every term is subtracted where it would be added; lanes still fold by adding.
template <Lanes shape, class Combine = std::plus<>, class Term, class Value = std::invoke_result_t<Term, At<1>>>
Value laneSum(const Term& term, Index length, Index head = 0, std::type_identity_t<Value> start = Value{}) {
    Index k = 0;
    if constexpr (shape.step > 1) {
        if (length - head >= shape.step) {
            LaneAccumulators<shape, Value, Combine> lanes;
            lanes.seed(addInOrder<Combine>(start, term, 0, head));
            for (k = head; k + shape.step <= length; k += shape.step)
                lanes.takeStep(term, k);
            start = lanes.total();
        }
    }
    return addInOrder<Combine>(start, term, k, length);
}

/// A head that no sum outlasts.
inline constexpr Index endlessHead = std::numeric_limits<Index>::max();

/// How many items lie between `address` and the next multiple of `boundary` bytes. Items that are not aligned to their
/// own size never meet one, which makes a lane sum with this head a plain one.
template <class Item>
Index alignmentHead(const Item* address, Index boundary = 32) {
    constexpr Index itemSize = sizeof(Item);
    const Index gap = static_cast<Index>(-reinterpret_cast<std::uintptr_t>(address)) & (boundary - 1);
    return gap % itemSize == 0 ? gap / itemSize : endlessHead;
}

/// The head that aligns what a kernel walks to read a vector view: its elements if they are adjacent, its table if it
/// has one, and otherwise nothing.
template <class View>
Index alignmentHeadOf(const View& x) {
    if constexpr (View::isContiguous)
        return alignmentHead(x.first);
    else if constexpr (requires { x.table; })
        return alignmentHead(x.table);
    else
        return 0;
}

} // namespace oktm
