// The one 3D function on the library's general frame, and the one that takes its vectors for columns.
#include "frame/entry.h"
#include "geom3d/transform.h"

#include <cmath>

namespace oktm::geom3d {
namespace {

struct HomogeneousTransforms {
    Matrix<const float, Standard> matrix;
    Vectors<const float, Standard> src;
    Vectors<float, Standard> dst;
    int count;

    OktResult check() const { return firstFailure(nulls(matrix, src, dst), counts(count), strides(matrix, src, dst)); }
    auto contiguous() const { return allContiguous(matrix, src, dst); }
    Work work() const { return Work{6} * count; }

    /// A vanishing w does not stop the slice: that vector gets the largest float in all three components.
    template <Kernel kind>
    OktResult run(Slice slice) const {
        using Limits = std::numeric_limits<float>;
        constexpr SumTree grouping = kind == Kernel::contiguous ? "(01)(32)" : "3012";
        const Mat4 columns = loadRows<4>(transposed(view<kind>(matrix, 0, 4)));
        OktResult status = oktStatusOk;
        forEachObject(slice, [&](Index i) {
            const Vec<4> p = combineRows<3, grouping>(columns, view<kind>(src, i));
            if (std::abs(p[3]) > Limits::min()) [[likely]] {
                storeRow(view<kind>(dst, i), truncated<3>(p) * (1 / p[3]));
            } else {
                storeRow(view<kind>(dst, i), Vec<3>::filled(Limits::max()));
                status = oktStatusZeroDivisor;
            }
        });
        return status;
    }
};

} // namespace

OKTM_ARRAY_FUNCTION(oktmAffineTransform3DH_mva_32f, (HomogeneousTransforms), {784});

} // namespace oktm::geom3d
