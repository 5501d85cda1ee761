// A tile of a product: a few rows by a few columns of sums that advance together in registers. A load from the left
// factor a then serves a whole row of the tile, and a load from the right factor b a whole column.
#pragma once

#include "product/matrix/general.h"
#include "product/short_block.h"

namespace oktm::matrix_product {

template <class T, int height, int width>
struct Tile {
    Rows<T, height, width> rows;

    void clear() {
        repeat(Size<height>{}, [&](Index r) { rows[r] = Row<T, width>::filled(0); });
    }

    /// Adds the terms k = begin, begin + step, … below `end`, in that order.
    void addTerms(const auto& a, const auto& b, Index begin, Index end, Index step) {
        for (Index k = begin; k < end; k += step) {
            auto factors = loadRow<width>(b.row(k));
            repeat(Size<height>{}, [&](Index r) { rows[r] = rows[r] + a(r, k) * factors; });
        }
    }

    /// Becomes the balanced tree ((0 1)(2 3))… over a power of two of leaves. addLeaf(l) adds leaf l to the cleared
    /// tile. Finished subtrees wait on a stack, and leaf l completes as many of them as l has trailing one bits.
    void sumTree(int leaves, const auto& addLeaf) {
        Rows<T, height, width> waiting[std::bit_width(unsigned{LaneSchedule::maxLanes - 1})];
        auto* top = waiting;
        for (int l = 0;; ++top) {
            clear();
            addLeaf(l);
            for (int bits = l; bits % 2 != 0; bits /= 2) {
                --top;
                repeat(Size<height>{}, [&](Index r) { rows[r] = (*top)[r] + rows[r]; });
            }
            if (++l == leaves)
                return;
            repeat(Size<height>{}, [&](Index r) { (*top)[r] = rows[r]; });
        }
    }

    /// Becomes the lane sum of the terms below `end`, which are whole steps, formed one lane after another.
    void sumLaneByLane(const auto& a, const auto& b, Index end, const LaneSchedule& schedule) {
        sumTree(schedule.lanes, [&](int l) { addTerms(a, b, schedule.firstTerms[l], end, schedule.lanes); });
    }

    /// The same for one register's worth of terms, each alone in its lane: too few to be worth a loop.
    void sumOneStep(const auto& a, const auto& b) {
        auto factors = loadRows<registerLanes<T>, width>(b);
        repeat(Size<height>{}, [&](Index r) {
            LaneAccumulators<fullBlockLanes<T>, Row<T, width>> lanes;
            lanes.takeStep([&](At<1> at) { return a(r, at.k) * factors[at.k]; }, 0);
            rows[r] = lanes.total();
        });
    }

    /// The same where the terms lie side by side in both factors, as dot products with a register of lanes each.
    /// It takes the rows from `first` on, two at a time, which at four columns leaves registers for the factors.
    template <int first = 0>
    void sumDotProducts(const auto& a, const auto& b, Index end, const LaneSchedule& schedule) {
        constexpr int taken = std::min(2, height - first), lanes = registerLanes<T>;
        Tile<T, taken * width, lanes> dots;
        dots.sumTree(schedule.lanes / lanes, [&](int set) {
            for (Index k = set * lanes; k < end; k += schedule.lanes)
                repeat(Size<taken * width>{}, [&](Index e) {
                    const Index r = first + e / width, c = e % width;
                    dots.rows[e] = dots.rows[e] + loadRow<lanes>(a.row(r), k) * loadRow<lanes>(b.column(c), k);
                });
        });
        repeat(Size<taken>{}, [&](Index r) { rows[first + r] = foldEach(&dots.rows[r * width]); });
        if constexpr (first + taken < height)
            sumDotProducts<first + taken>(a, b, end, schedule);
    }

    /// foldByHalves of `width` registers. Four of them share their shuffles.
    static Row<T, width> foldEach(const Row<T, registerLanes<T>>* sums) {
        if constexpr (width == 4) {
            const auto halved = [&](int i, int j) {
                return simd::join(simd::lowHalf(sums[i].head), simd::lowHalf(sums[j].head)) +
                       simd::join(simd::highHalf(sums[i].head), simd::highHalf(sums[j].head));
            };
            const auto even = halved(0, 2), odd = halved(1, 3);
            if constexpr (std::is_same_v<T, double>) {
                return {_mm256_unpacklo_pd(even, odd) + _mm256_unpackhi_pd(even, odd), {}};
            } else {
                const __m256 pairs = _mm256_shuffle_ps(even, odd, _MM_SHUFFLE(1, 0, 1, 0)) +
                                     _mm256_shuffle_ps(even, odd, _MM_SHUFFLE(3, 2, 3, 2));
                return {_mm_hadd_ps(simd::lowHalf(pairs), simd::highHalf(pairs)), {}};
            }
        } else {
            return Row<T, width>::of([&](int c) { return foldByHalves(sums[c]); });
        }
    }
};

} // namespace oktm::matrix_product
