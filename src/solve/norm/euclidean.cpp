/*
 * Computes the Euclidean length of one vector or of each vector in an array. `run` chooses by
 * length, type and layout how the squares are grouped, and `storeNorms` takes the sums on to
 * `result`. Short lengths have fixed groupings and can be done several objects abreast; the others
 * are summed in lanes, object by object. Float arrays of length 3 with element pointers may
 * instead get a root from a refined estimate, for as much of the slice as `approximatedObjects`
 * allows.
 */
#include "arith/estimate.h"
#include "frame/kernel_table.h"
#include "solve/norm/squares.h"

namespace oktm {
namespace {

/// The groupings of lengths 3, 4, 5 and 6.
using Groupings = std::array<SumTree, 4>;

// clang-format off
constexpr Groupings firstLast       {"012", "0312",     "04123",     "051234"};        // strides, element pointers
// Entry N - 3 is for length N, and its digits are the indices of the squares, each occurring once.
// For length 4, "(02)(13)" adds squares 0 and 2, then 1 and 3, then both sums. Floating-point
// addition is not associative, so exchanging one grouping for another can change the last bits of
// a norm.
constexpr Groupings evenOdd         {"021", "(02)(13)", "(024)(13)", "(024)(135)"};    // contiguous 64f
constexpr Groupings pairwise        {"012", "(01)(23)", "(01)(23)4", "(01)(23)(45)"};  // contiguous 32f: one vector,
constexpr Groupings inRunsOfFour    {"012", "0123",     "(02)(13)4", "(024)(135)"};    //   most of an array,
constexpr Groupings afterRunsOfFour {"012", "(01)(23)", "(01)(23)4", "(024)(135)"};    //   and its last objects
// clang-format on

// How all other lengths are summed.
// clang-format off
//                                                         contiguous  strided    scattered
constexpr KernelTable<Lanes> oneVectorLanes     {.forFloat  = {{8, 2}, {8, 2},    {8, 1}},
                                                 .forDouble = {{4, 4}, {4, 4},    {4, 2, 16}}};
constexpr KernelTable<Lanes> arrayLanes         {.forFloat  = {{8, 2}, {8, 2},    {8, 1}},
                                                 .forDouble = {{4, 4}, {4, 4},    {4, 2}}};
// Has no scattered column. The layout with element pointers takes its entry from the two tables
// above.
constexpr KernelTable<Lanes> objectPointerLanes {.forFloat  = {{8, 2}, {8, 1}},
                                                 .forDouble = {{4, 4}, {2, 2, 8}}};
// clang-format on

/// √q from the estimate of its reciprocal and one Newton step. Below the smallest normal number it is +0.
Row<float, 8> approximateRoot(const Row<float, 8>& q) {
    using Limits = std::numeric_limits<float>;
    // For q = 0 the estimate would be infinite and q · r not a number. With r = 0 instead, t is 0,
    // and the two negative factors of the step bring the result to +0. For q = 4 and r = 0.5, t is
    // 2 and the step gives 2 · (1 - 3) · -0.5 = 2.
    const Row<float, 8> estimate{reciprocalRootEstimate(q.head), {}};
    const Row<float, 8> r = select(q < Limits::min(), Row<float, 8>{}, estimate), t = q * r;
    // An infinite q has the estimate 0, and their product is not a number, so q itself is
    // returned. A NaN fails both comparisons and passes through the arithmetic as NaN.
    return select(q > Limits::max(), q, t * (t * r - 3) * -0.5F);
}

template <template <class, class> class Shape, class T, class Layout>
struct EuclideanNorms {
    static constexpr bool inArray = isArray<Shape<T, Layout>>, isFloat = std::is_same_v<T, float>;

    Shape<const T, Layout> src;
    // One element for each object, at the object's own index and without gaps.
    T* result;
    int length;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, result), counts(count), sizes(length), strides(src), offsets(src));
    }
    auto contiguous() const { return allContiguous(src); }
    Work work() const { return Work{length} * int{count}; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(length, [&]<int N>(Size<N> n) {
            if constexpr (N == anySize) {
                return longNorms<kind>(slice, n);
            } else if constexpr (kind == Kernel::scattered && isFloat && inArray && N == 3) {
                // Splits the slice into objects before the blocks, the blocks, and objects after
                // them. If no block qualifies, `blocks` is empty at the beginning of the slice,
                // and the last call does everything with the ordinary root.
                const Slice blocks = approximatedObjects(slice);
                shortNorms<kind, N, firstLast, 1>({slice.begin, blocks.begin});
                for (Group<8> block{blocks.begin}; block.first < blocks.end; block.first += 8)
                    storeResults(result, block, approximateRoot(shortSum<kind, N, firstLast>(block)));
                return shortNorms<kind, N, firstLast, 1>({blocks.end, slice.end});
            } else if constexpr (kind != Kernel::contiguous) {
                return shortNorms<kind, N, firstLast>(slice);
            } else if constexpr (isFloat && inArray) {
                // The grouping depends on the position in the slice: of 10 objects, 8 are summed
                // in runs and 2 by the other table. For lengths 4 and 5 the tables differ, so
                // equal vectors can get norms that differ in the last bit.
                const Runs runs(slice, 4);
                shortNorms<kind, N, inRunsOfFour>(runs.whole);
                return shortNorms<kind, N, afterRunsOfFour, 1>(runs.rest);
            } else if constexpr (isFloat) {
                return shortNorms<kind, N, pairwise>(slice);
            } else {
                return shortNorms<kind, N, evenOdd>(slice);
            }
        });
    }

    template <Kernel kind>
    OktResult longNorms(Slice slice, Index n) const {
        constexpr auto table = std::is_same_v<Layout, ObjectPointers> ? objectPointerLanes
                               : inArray                              ? arrayLanes
                                                                      : oneVectorLanes;
        constexpr Lanes lanes = table.template at<T>(kind);
        // Single vectors and element pointers ask `addSquares` for the aligned form, the remaining
        // arrays do not.
        constexpr bool aligned = !inArray || kind == Kernel::scattered;
        return storeNorms<1>(
            result, slice, [&](Group<1> one) { return addSquares<lanes, aligned>(0, view<kind>(src, one.first), n); });
    }

    template <Kernel kind, int N, const Groupings& groupings>
    auto shortSum(auto group) const {
        // N must be 3 to 6, or the index into `groupings` leaves the table. All elements of the
        // group are loaded before any result is stored.
        const auto x = loadVectors<N>(views<kind>(src, group));
        return sum<groupings[N - 3]>([&](int k) { return square(x[k]); });
    }

    // A width of 1 is passed explicitly where objects must be taken one by one: around the
    // approximated blocks and after the runs of four.
    template <Kernel kind, int N, const Groupings& groupings, int width = inArray ? registerLanes<T> : 1>
    OktResult shortNorms(Slice slice) const {
        return storeNorms<width>(result, slice, [&](auto group) { return shortSum<kind, N, groupings>(group); });
    }

    /// The objects of length 3 with element pointers that get the approximate root: whole blocks of eight, in a long
    /// slice from the first aligned result on, and none if the results lie among the sources.
    Slice approximatedObjects(Slice slice) const {
        constexpr Index longSlice = 496;
        const Slice none{slice.begin, slice.begin};
        const auto results = denseVector(result);
        // `end` is the view one past the last object. It only supplies addresses and is not read.
        const auto first = view<Kernel::scattered>(src, slice.begin), end = view<Kernel::scattered>(src, slice.end);
        // Two half-open ranges overlap if each begins before the other ends. Results at 100 to 140
        // meet sources at 120 to 160, but not sources that begin at 140. A block reads eight
        // objects before it stores, so with an overlap it could miss results that one-by-one work
        // would already have written over later sources. `std::less` orders even pointers into
        // unrelated arrays.
        for (int j = 0; j < 3; ++j)
            if (std::less<>{}(results.address(slice.begin), end.address(j)) &&
                std::less<>{}(first.address(j), results.address(slice.end)))
                return none;
        // For 1000 objects from 0 on and a head of 3, 997 remain. They hold 124 blocks, so objects
        // 3 to 994 are approximated and the other 8 are not. Shorter slices begin their blocks at
        // once, whatever the alignment.
        const Index head = slice.size() >= longSlice ? alignmentHead(results.address(slice.begin)) : 0;
        return head == endlessHead ? none : Runs({slice.begin + head, slice.end}, 8).whole;
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmL2Norm_v_32f,   (EuclideanNorms<Vector, float,  Standard>));
OKTM_FUNCTION(oktmL2Norm_v_32f_P, (EuclideanNorms<Vector, float,  ElementPointers>));
OKTM_FUNCTION(oktmL2Norm_v_64f,   (EuclideanNorms<Vector, double, Standard>));
OKTM_FUNCTION(oktmL2Norm_v_64f_P, (EuclideanNorms<Vector, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmL2Norm_va_32f,   (EuclideanNorms<Vectors, float,  Standard>),        {1500});
OKTM_ARRAY_FUNCTION(oktmL2Norm_va_32f_L, (EuclideanNorms<Vectors, float,  ObjectPointers>),  {1500});
OKTM_ARRAY_FUNCTION(oktmL2Norm_va_32f_P, (EuclideanNorms<Vectors, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmL2Norm_va_64f,   (EuclideanNorms<Vectors, double, Standard>),        {1500});
OKTM_ARRAY_FUNCTION(oktmL2Norm_va_64f_L, (EuclideanNorms<Vectors, double, ObjectPointers>),  {1500});
OKTM_ARRAY_FUNCTION(oktmL2Norm_va_64f_P, (EuclideanNorms<Vectors, double, ElementPointers>), {1500});
// clang-format on

} // namespace oktm
