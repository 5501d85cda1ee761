#include "arith/row.h"
#include "frame/entry.h"

namespace oktm {
namespace {

template <class T, class Layout>
struct VectorSums {
    Vectors<const T, Layout> src1, src2;
    Vectors<T, Layout> dst;
    int length, count;

    OktResult check() const {
        return firstFailure(nulls(src1, src2, dst), counts(count), sizes(length), strides(src1, src2, dst),
                            offsets(src1, src2, dst));
    }
    auto contiguous() const { return allContiguous(src1, src2, dst); }
    Work work() const { return Work{3} * length * count; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(length, [&]<int N>(Size<N> n) {
            return forEachObject(slice, [&](Index i) {
                const auto a = view<kind>(src1, i), b = view<kind>(src2, i);
                const auto d = view<kind>(dst, i);
                if constexpr (N != anySize && kind == Kernel::contiguous)
                    storeRow(d, loadRow<N>(a) + loadRow<N>(b));
                else
                    repeat(n, [&](Index j) { d(j) = a(j) + b(j); });
            });
        });
    }
};

} // namespace

// clang-format off
OKTM_ARRAY_FUNCTION(oktmAdd_vava_32f,   (VectorSums<float,  Standard>),        {4800});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_32f_L, (VectorSums<float,  ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_32f_P, (VectorSums<float,  ElementPointers>), {1500});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_64f,   (VectorSums<double, Standard>),        {1400});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_64f_L, (VectorSums<double, ObjectPointers>),  {2500});
OKTM_ARRAY_FUNCTION(oktmAdd_vava_64f_P, (VectorSums<double, ElementPointers>), {1500});
// clang-format on

} // namespace oktm
