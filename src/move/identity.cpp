#include "arith/row.h"
#include "frame/entry.h"
#include "frame/group.h"

#include <cstring>

namespace oktm {
namespace {

template <class View>
void clear(const View& row, Index length) {
    using T = typename View::Element;
    constexpr Index block = 8, longRow = 25; // from there on the C library's fill repays its call
    Index c = 0;
    if constexpr (View::isContiguous) {
        if (length >= longRow) {
            std::memset(row.address(0), 0, length * sizeof(T));
            return;
        }
        for (; c + block <= length; c += block)
            storeRow(row, Row<T, block>{}, c);
    }
    forEachInPairs(c, length, [&](Index j) { row(j) = 0; });
}

/// Each row is cleared and then given its one. Where elements share memory, the later write stands.
void fillIdentity(const auto& a, Index width, Index height) {
    for (Index r = 0; r < height; ++r) {
        clear(a.row(r), width);
        if (r < width)
            a(r, r) = 1;
    }
}

/// An identity whose rows lie back to back, as one row of N² elements.
template <class T, int N>
Row<T, N * N> packedIdentity() {
    return Row<T, N * N>::of([](int k) { return T(k % (N + 1) == 0); });
}

template <class T, int N>
Rows<T, N> identityRows() {
    Rows<T, N> rows;
    OKTM_UNROLL
    for (int r = 0; r < N; ++r)
        rows[r] = Row<T, N>::of([&](int c) { return T(c == r); });
    return rows;
}

enum CheckOrder { countFirst, offsetsFirst };

template <class T, class Layout, CheckOrder order = countFirst>
struct Identities {
    Matrices<T, Layout> dst;
    int width, height, count;

    OktResult check() const {
        return firstFailure(nulls(dst), sizes(width, height), onlyIf(order == offsetsFirst, offsets(dst)),
                            counts(count), innerStrides(dst), offsets(dst), onlyIf(count >= 2, objectStrides(dst)));
    }
    auto contiguous() const { return allContiguous(dst); }
    bool rowsAdjoin(Index width) const {
        if constexpr (HasRowStride<decltype(dst)>)
            return dst.rowStride == width * Index{sizeof(T)};
        else
            return false;
    }

    /// Square matrices of orders 3 to 6 are written with whole rows of their final values, and those whose rows lie
    /// back to back as one run of registers, two matrices to a turn.
    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(width, kind == Kernel::contiguous && width == height, [&]<int N>(Size<N>) {
            if constexpr (N != anySize && kind == Kernel::contiguous)
                if (rowsAdjoin(N))
                    return forEachGroup<2>(slice, [&]<int objects>(Group<objects> group) {
                        repeat(Size<objects>{},
                               [&](Index l) { packedIdentity<T, N>().store(objectAddress(dst, group.first + l)); });
                    });
            return forEachObject(slice, [&](Index i) {
                if constexpr (N == anySize)
                    fillIdentity(view<kind>(dst, i, width), width, height);
                else
                    storeRows(view<kind>(dst, i, N), identityRows<T, N>());
            });
        });
    }
};

} // namespace

// clang-format off
OKTM_PLAIN_FUNCTION(oktmLoadIdentity_ma_32f,   perform<Identities<float,  Standard>>);
OKTM_PLAIN_FUNCTION(oktmLoadIdentity_ma_32f_L, perform<Identities<float,  ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmLoadIdentity_ma_32f_P, perform<Identities<float,  ElementPointers, offsetsFirst>>);
OKTM_PLAIN_FUNCTION(oktmLoadIdentity_ma_64f,   perform<Identities<double, Standard>>);
OKTM_PLAIN_FUNCTION(oktmLoadIdentity_ma_64f_L, perform<Identities<double, ObjectPointers>>);
OKTM_PLAIN_FUNCTION(oktmLoadIdentity_ma_64f_P, perform<Identities<double, ElementPointers>>);
// clang-format on

} // namespace oktm
