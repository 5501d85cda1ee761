// The call of all inversion functions, and which method serves which of them:
//
//                  contiguous 32f     contiguous 64f    general strides, element pointers
//     order 3      cyclic (*)         cyclic            shared minors
//     order 4      4×4 by lanes       4×4 by lanes      shared minors
//     orders 5, 6  Schur complement   shared minors     shared minors
//     others       elimination of every minor
//
// (*) but shared minors for arrays in the standard layout.
#pragma once

#include "frame/group.h"
#include "solve/inverse/cofactors.h"
#include "solve/inverse/general.h"
#include "solve/inverse/inverse4x4_pair.h"
#include "solve/inverse/schur.h"

namespace oktm {

// Shape, element type and layout are fixed by the entry point, the order only by the call. run
// makes the order a constant where a closed form exists and hands the slice to one of three paths:
// general elimination, groups abreast, or contiguous 4×4.
template <template <class, class> class Shape, class T, class Layout>
struct Inversions {
    static constexpr bool inArray = isArray<Shape<T, Layout>>, isFloat = std::is_same_v<T, float>;
    // Two choices hang on this: order 3 takes shared minors even when contiguous, and order 4 may
    // tie neighbouring matrices together on failure.
    static constexpr bool isStandardFloatArray = inArray && isFloat && std::is_same_v<Layout, Standard>;

    Shape<const T, Layout> src;
    T* workBuffer;
    Shape<T, Layout> dst;
    int order;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, workBuffer, dst), counts(count), sizes(order), strides(src, dst),
                            offsets(src, dst));
    }
    auto contiguous() const { return allContiguous(src, dst); }
    /// Order 1 never forks.
    Work work() const { return order == 1 ? 0 : Work{2} * order * int{count}; }
    // The order alone sets the size, since invertGeneral builds one Elimination on workBuffer and
    // reuses it for each matrix of its slice.
    Work scratchBytes() const { return eliminationBytes<T>(order); }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // Order 4 leaves for its own path only when contiguous; scattered, it goes on to
        // invertAbreast like 3, 5 and 6.
        return withSize(order, [&]<int N>(Size<N> n) {
            if constexpr (N == anySize)
                return invertGeneral<kind>(slice, n);
            else if constexpr (N == 4 && kind == Kernel::contiguous)
                return invertContiguous4x4(slice);
            else
                return invertAbreast<kind, N>(slice);
        });
    }

    template <Kernel kind>
    OktResult invertEach(Slice slice, const auto& invert) const {
        return forEachObject(slice,
                             [&](Index i) { return invert(view<kind>(src, i, order), view<kind>(dst, i, order)); });
    }

    template <Kernel kind>
    OktResult invertGeneral(Slice slice, Index n) const {
        // A single number needs no minors, so this returns before workBuffer is touched.
        if (n == 1)
            return invertEach<kind>(slice, [](const auto& a, const auto& d) { return invertNumber(a, d); });
        // Only scattered arrays are judged by the last element; a single matrix, or a contiguous
        // array, is judged by its determinant.
        constexpr FinalTest test =
            inArray && kind == Kernel::scattered ? FinalTest::lastElement : FinalTest::determinant;
        const Elimination<T> elimination(workBuffer, n);
        return invertEach<kind>(
            slice, [&](const auto& a, const auto& d) { return invertByMinorsKernel(a, d, n, elimination, test); });
    }

    template <Kernel kind, int N>
    OktResult invertAbreast(Slice slice) const {
        constexpr int width = inArray ? registerLanes<T> : 1;
        const auto attempt = [&](auto group) {
            return invertGroup<kind, N>(views<kind>(src, group, N), views<kind>(dst, group, N));
        };
        // From a full group, false means only that some matrix needs a closer look. From a group
        // of one it means singular, so only there does it become a status.
        return forEachGroup<width>(slice, attempt,
                                   [&](Index i) { return attempt(groupAt<1>(i)) ? oktStatusOk : oktStatusSingular; });
    }

    /// One matrix fails if it is singular. Several fail, with nothing written, if one of them needs a closer look.
    template <Kernel kind, int N>
    static bool invertGroup(const auto& a, const auto& d) {
        constexpr Sharing sharing = inArray ? Sharing::array : Sharing::single;
        // This test comes first, so the branches below see contiguous data only. Order 4 never
        // reaches them, which is why the last branch of each type can be order 6.
        if constexpr (kind != Kernel::contiguous || (N == 3 && isStandardFloatArray))
            return invertByCofactors<SharedMinors<sharing, N>>(a, d);
        else if constexpr (isFloat && N == 3)
            return q7_ownoktmInvert_m_32f_3x3(a, d);
        else if constexpr (isFloat && N == 5)
            return q7_ownoktmInvert_m_32f_5x5(a, d);
        else if constexpr (isFloat)
            return q7_ownoktmInvert_m_32f_6x6(a, d);
        else if constexpr (N == 3)
            return q7_ownoktmInvert_m_64f_3x3(a, d);
        else if constexpr (N == 5)
            return q7_ownoktmInvert_m_64f_5x5_PX(a, d);
        else
            return q7_ownoktmInvert_m_64f_6x6_PX(a, d);
    }

    OktResult invertContiguous4x4(Slice slice) const {
        constexpr Kernel kind = Kernel::contiguous;
        if constexpr (!isFloat)
            return invertEach<kind>(slice,
                                    [](const auto& a, const auto& d) { return q7_ownoktmInvert_m_64f_4x4(a, d); });
        else if constexpr (inArray)
            return invertInPairs(slice);
        else
            return q7_ownoktmInvert_m_32f_4x4(view<kind>(src, 0, 4), view<kind>(dst, 0, 4));
    }

    /// Whether the objects, counted from the start of the slice, form pairs that are written together or not at all.
    bool pairsFailTogether() const {
        if constexpr (isStandardFloatArray) {
            constexpr int rowBytes = 4 * sizeof(float);
            const auto isPacked = [](const auto& a) {
                // Both remainders being zero puts each matrix, and with 16-byte rows each row, on
                // a 16-byte boundary. An object stride of 80 passes although it leaves gaps; 72
                // does not, as 72 % 16 = 8.
                return reinterpret_cast<std::uintptr_t>(a.data) % rowBytes == 0 && a.objectStride % rowBytes == 0 &&
                       a.rowStride == rowBytes;
            };
            return isPacked(src) && isPacked(dst);
        } else {
            return false;
        }
    }

    OktResult invertInPairs(Slice slice) const {
        constexpr Kernel kind = Kernel::contiguous;
        const auto together = [&](auto pair) {
            // False comes before anything is stored, when either determinant lies outside 2^-63 to
            // 2^63 in magnitude or is NaN. A determinant of 1e-20 is enough, so it does not yet
            // mean singular.
            return q7_ownoktmInvert_m_32f_4x4_loop2(views<kind>(src, pair, 4), views<kind>(dst, pair, 4));
        };
        return forEachGroup<2>(slice, together, [&](Index i) -> OktResult {
            // Pairs count from the start of the slice, not of the array: in a slice from 10 to 15,
            // matrices 10 and 12 lead, and 14 has no partner.
            const bool leadsPair = (i - slice.begin) % 2 == 0 && i + 1 < slice.end;
            // The partner must be tested before matrix i is stored, or a singular partner would
            // leave half a pair written. The adjugate this costs is computed only after the cheap
            // conditions hold.
            if (leadsPair && pairsFailTogether() && isSingular4x4(view<kind>(src, i + 1, 4)))
                return oktStatusSingular;
            return q7_ownoktmInvert_m_32f_4x4(view<kind>(src, i, 4), view<kind>(dst, i, 4));
        });
    }
};

} // namespace oktm
