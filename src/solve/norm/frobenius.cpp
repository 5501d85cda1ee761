/*
 * Computes the Frobenius norm of one matrix or of each matrix in an array: the root of the sum of
 * all squared elements. `run` goes by layout, type and kernel kind to a member that picks a
 * summation for the matrix size. That summation is passed as a callable to `each`, for one matrix
 * at a time, or to `eachSquare`, for fixed orders and possibly several abreast. Both hand the sums
 * to `storeNorms`, except for packed groups, which take the root and store it themselves.
 */
#include "solve/norm/frobenius_general.h"
#include "solve/norm/frobenius_square.h"

namespace oktm {
namespace {

/// Which of the sums serves a matrix depends on nearly everything about the call. Each member below `run` is the
/// choice of one kind of kernel.
template <template <class, class> class Shape, class T, class Layout>
struct FrobeniusNorms {
    static constexpr bool inArray = isArray<Shape<T, Layout>>, isFloat = std::is_same_v<T, float>;
    static constexpr bool hasObjectPointers = std::is_same_v<Layout, ObjectPointers>;
    static constexpr int lanes = registerLanes<T>;

    Shape<const T, Layout> src;
    // `width` counts the elements of a row and `height` the rows.
    int width, height;
    T* result;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, result), counts(count), sizes(width, height), strides(src), offsets(src));
    }
    auto contiguous() const { return allContiguous(src); }
    Work work() const { return Work{width} * height * int{count}; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // Element pointers must be sorted out first, because the branches below lead to members
        // that read `src.rowStride` or sum by rows.
        if constexpr (kind == Kernel::scattered)
            return withElementPointers(slice);
        else if constexpr (!inArray && isFloat)
            return ofOneFloatMatrix<kind>(slice);
        else if constexpr (!inArray)
            return each<kind>(slice, [&](const auto& a) {
                // The false in the shape has the matrix treated as separate rows, even if its rows
                // happen to follow each other without a gap.
                return sumByStretches<Lanes{4, 4}, false>(a, {width, height, false});
            });
        else if constexpr (kind == Kernel::contiguous && !hasObjectPointers)
            return ofContiguousArray(slice);
        else
            return byWidth<kind>(slice);
    }

    OktResult withElementPointers(Slice slice) const {
        constexpr Kernel kind = Kernel::scattered;
        // Only arrays have a special case for 3 by 3, since it fills the lanes with one matrix
        // each. A single matrix of that size takes the sum by pairs below.
        if constexpr (inArray)
            if (width == 3 && height == 3)
                return eachSquare<kind, 3, lanes>(slice, [](const auto& q) { return q.template all<"012345678">(); });
        // Widened before the multiplication: 50000 by 50000 elements are more than an int can
        // hold.
        const Index elements = Index{width} * height;
        return each<kind>(slice, [&](const auto& a) {
            if constexpr (isFloat)
                return sumByPairs<Lanes{8}>(a, elements);
            else if constexpr (inArray)
                return sumByPairs<Lanes{4, 2}>(a, elements);
            else
                return src.pointerOffset == 0 ? sumByPairs<Lanes{4, 2, 16}>(a, elements)
                                              : sumByPairs<Lanes{4}>(a, elements);
        });
    }

    template <Kernel kind>
    OktResult ofOneFloatMatrix(Slice slice) const {
        const auto smallSum = [](const auto& q) {
            return kind == Kernel::contiguous ? contiguousFloatSum(q) : stridedFloatSum(q);
        };
        // Anything that is not square becomes `anySize` and ends in the default case, as do
        // squares of other orders, such as 6.
        switch (width == height ? width : anySize) {
        case 2: return eachSquare<kind, 2, 1>(slice, smallSum);
        case 3: return eachSquare<kind, 3, 1>(slice, smallSum);
        case 4: return eachSquare<kind, 4, 1>(slice, smallSum);
        case 5: return eachSquare<kind, 5, 1>(slice, smallSum);
        default:
            return each<kind>(slice, [&](const auto& a) {
                // A matrix whose address is not a multiple of the size of a float is gathered, and
                // as separate rows, whatever its strides. This must come before the contiguous sum
                // is considered.
                if (addressOf(a) % sizeof(float) != 0)
                    return gatheredSum(a, {width, height, false});
                if constexpr (kind == Kernel::contiguous)
                    return contiguousSum(a, shape());
                else
                    return gatheredSum(a, shape());
            });
        }
    }

    OktResult ofContiguousArray(Slice slice) const {
        constexpr Kernel kind = Kernel::contiguous;
        // The condition lets only square matrices reach the fixed orders. A 4 by 6 matrix arrives
        // with `anySize` and gets `contiguousSum`.
        return withSize(width, width == height, [&]<int N>(Size<N>) {
            if constexpr (N == anySize) {
                return each<kind>(slice, [&](const auto& a) { return contiguousSum(a, shape()); });
            } else if constexpr (!isFloat && N == 3) {
                // Of 5 matrices, 4 are summed as members of pairs and the last by a sum of its
                // own, so the position in the slice decides which sum a matrix gets.
                const Runs runs(slice, 2);
                eachSquare<kind, N, lanes>(runs.whole, [](const auto& q) { return doubleArraySum(q); });
                return eachSquare<kind, N, 1>(runs.rest, [](const auto& q) { return unpairedDoubleSum(q); });
            } else if constexpr (!isFloat) {
                return eachSquare<kind, N, lanes>(slice, [](const auto& q) { return doubleArraySum(q); });
            } else if constexpr (N <= 4) {
                // As with the pairs above, in runs of four: of 11 matrices, 8 get `floatRunSum`
                // and 3 the sum that single matrices use.
                const Runs runs(slice, 4);
                eachSquare<kind, N, lanes>(runs.whole, [](const auto& q) { return floatRunSum(q); });
                return eachSquare<kind, N, 1>(runs.rest, [](const auto& q) { return contiguousFloatSum(q); });
            } else if constexpr (N == 5) {
                return eachSquare<kind, N, lanes>(slice, [](const auto& q) { return contiguousFloatSum(q); });
            } else if ((reinterpret_cast<std::uintptr_t>(src.data) | src.rowStride | src.objectStride) % 16 == 0) {
                // The bitwise or has its low four bits clear only if the address and both strides
                // do, so one test shows that each row of every matrix starts at a 16-byte
                // boundary. Packed rows of six floats are 24 bytes apart and fail it; rows 32
                // bytes apart with matrices 192 apart pass if the data is aligned.
                return eachSquare<kind, N, lanes>(slice, [](const auto& q) { return floatOrder6Sum<true>(q); });
            } else {
                return eachSquare<kind, N, lanes>(slice, [](const auto& q) { return floatOrder6Sum<false>(q); });
            }
        });
    }

    /// Arrays with general strides or object pointers.
    template <Kernel kind>
    OktResult byWidth(Slice slice) const {
        // Just strided double matrices behind object pointers sum rows of three in pairs.
        constexpr bool hasRowPairs = kind == Kernel::strided && hasObjectPointers && !isFloat;
        constexpr bool aligned = kind == Kernel::contiguous;
        constexpr Lanes wide = isFloat ? Lanes{8, 2} : aligned ? Lanes{4, 8} : Lanes{4, 2, 16};
        // Width 3 is let through as a fixed width only if it has a sum of its own. A matrix 3 wide
        // and 5 high goes to `sumByRowPairs` with `hasRowPairs` and otherwise to `sumByStretches`;
        // 3 by 3 always reaches `stridedOrder3Sum`.
        return withSize(width, width != 3 || height == 3 || hasRowPairs, [&]<int W>(Size<W>) {
            if constexpr (W == anySize)
                return each<kind>(slice, [&](const auto& a) { return sumByStretches<wide, aligned>(a, shape()); });
            else if constexpr (W > 3)
                return ofNarrowMatrices<kind, W>(slice);
            else if (hasRowPairs && height != 3)
                return each<kind>(slice, [&](const auto& a) { return sumByRowPairs(std::array{a}, shape()); });
            else
                return eachSquare<kind, 3, lanes>(slice, [](const auto& q) { return stridedOrder3Sum(q); });
        });
    }

    /// Widths 4 to 6. Only contiguous rows form blocks, and dense rows of four have two exceptions.
    template <Kernel kind, int W>
    OktResult ofNarrowMatrices(Slice slice) const {
        constexpr bool isContiguous = kind == Kernel::contiguous;
        // Zero rows mean that no blocks are formed, so strided matrices use `dense` or `separate`
        // throughout.
        constexpr int blockRows = isContiguous ? lanes : 0;
        constexpr SumTree separate = separateRowGroupings[W - 3], inBlock = denseRowGroupings[W - 3];
        constexpr SumTree dense = W == 4 && isContiguous && isFloat                          ? "(01)(23)s"
                                  : W == 4 && !isContiguous && !isFloat && hasObjectPointers ? "3s012"
                                                                                             : inBlock;
        constexpr int groupWidth = isContiguous ? lanes : 1;
        // Whether the rows are dense is the same for the whole call, so it is worked out once,
        // when the closure is made.
        return storeNorms<groupWidth>(result, slice, [&, denseRows = shape().denseRows](auto group) {
            const auto matrices = views<kind>(src, group, W);
            return denseRows ? sumByRows<W, dense, blockRows, inBlock>(matrices, height)
                             : sumByRows<W, separate, blockRows>(matrices, height);
        });
    }

    // Strides are in bytes. Five adjacent floats take 20 bytes, so a row stride of 20 makes the
    // rows dense, and one of 32 leaves a gap after each row.
    MatrixShape shape() const { return {width, height, src.rowStride == Index{src.elementStride} * width}; }

    template <Kernel kind>
    OktResult each(Slice slice, const auto& sumOf) const {
        return storeNorms<1>(result, slice, [&](Group<1> one) { return sumOf(view<kind>(src, one.first, width)); });
    }

    template <Kernel kind, int N, int groupWidth>
    OktResult eachSquare(Slice slice, const auto& sumOf) const {
        // At order 3 in float, matrices are packed if rows are 12 bytes apart and matrices 36. The
        // packed groups are then done first and `slice` shrinks to what is left; otherwise it
        // stays whole.
        if constexpr (groupWidth > 1 && kind == Kernel::contiguous && !hasObjectPointers)
            if (src.rowStride == N * sizeof(T) && src.objectStride == N * N * sizeof(T))
                slice = packedGroups<N>(slice, sumOf);
        // Uses the same `sumOf` as the packed groups, so both routes add the squares in the same
        // grouping.
        return storeNorms<groupWidth>(result, slice,
                                      [&](auto group) { return sumOf(squaresOf<N>(views<kind>(src, group, N))); });
    }

    /// Does the whole groups of matrices that lie back to back, and returns the rest of the slice. With run-time
    /// strides the addresses of a group's rows overflow the registers, and cost nearly as much as the sums.
    template <int N>
    Slice packedGroups(Slice slice, const auto& sumOf) const {
        // A slice with fewer matrices than `lanes` has no whole group: the loop does nothing and
        // the caller gets all of it back.
        const Runs runs(slice, lanes);
        for (Group<lanes> group{runs.whole.begin}; group.first < runs.whole.end; group.first += lanes) {
            // The offset counts elements, not bytes: matrix 5 of order 3 begins at element 45.
            // `PackedMatrix` carries nothing but this address, as its strides follow from N.
            const auto matrix = [&](Index l) {
                return PackedMatrix<T, N>{denseVector(src.data).address((group.first + l) * N * N)};
            };
            // All matrices of the group are loaded and summed before the first result is stored.
            storeResults(result, group, squareRoot(sumOf(squaresOf<N>(arrayOf<lanes>(matrix)))));
        }
        return runs.rest;
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmFrobNorm_m_32f,   (FrobeniusNorms<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmFrobNorm_m_32f_P, (FrobeniusNorms<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmFrobNorm_m_64f,   (FrobeniusNorms<Matrix, double, Standard>));
OKTM_FUNCTION(oktmFrobNorm_m_64f_P, (FrobeniusNorms<Matrix, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmFrobNorm_ma_32f,   (FrobeniusNorms<Matrices, float,  Standard>),        {2500, 1800});
OKTM_ARRAY_FUNCTION(oktmFrobNorm_ma_32f_L, (FrobeniusNorms<Matrices, float,  ObjectPointers>),  {1600});
OKTM_ARRAY_FUNCTION(oktmFrobNorm_ma_32f_P, (FrobeniusNorms<Matrices, float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmFrobNorm_ma_64f,   (FrobeniusNorms<Matrices, double, Standard>),        {1800, 1500});
OKTM_ARRAY_FUNCTION(oktmFrobNorm_ma_64f_L, (FrobeniusNorms<Matrices, double, ObjectPointers>),  {1600});
OKTM_ARRAY_FUNCTION(oktmFrobNorm_ma_64f_P, (FrobeniusNorms<Matrices, double, ElementPointers>), {2500});
// clang-format on

} // namespace oktm
