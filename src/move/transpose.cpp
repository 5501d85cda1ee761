#include "frame/copy.h"
#include "frame/entry.h"
#include "move/band_transpose.h"
#include "move/packed_transpose.h"

namespace oktm {
namespace {

/// Straight-line code: through registers where rows are contiguous, otherwise element by element.
template <int N, Kernel kind>
void transposeSquare(const auto& src, const auto& dst) {
    if constexpr (kind == Kernel::contiguous)
        storeRows(dst, loadRows<N>(transposed(src)));
    else
        repeat(Size<N>{}, [&](Index r) { repeat(Size<N>{}, [&](Index c) { dst(r, c) = src(c, r); }); });
}

template <Kernel kind>
void transposeAnyShape(const auto& src, const auto& dst, Index width, Index height) {
    if constexpr (kind == Kernel::contiguous) {
        for (Index c = 0; c < width; ++c)
            gatherIntoRow(src.column(c), dst.row(c), height);
    } else if constexpr (kind == Kernel::strided) {
        copyMatrix(transposed(src), dst, height, width);
    } else {
        copyMatrix(src, transposed(dst), width, height);
    }
}

template <class T, template <class, class> class Shape, class Layout>
struct Transposes {
    static constexpr bool ofArray = isArray<Shape<T, Layout>>;
    Shape<const T, Layout> src;
    int width, height; ///< of the source
    Shape<T, Layout> dst;
    Count<ofArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, dst), counts(count), sizes(width, height), strides(src, dst), offsets(src, dst));
    }
    auto contiguous() const { return allContiguous(src, dst); }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(width, width == height, [&]<int N>(Size<N>) {
            if constexpr (N != anySize)
                return runSquares<N, kind>(slice);
            else if constexpr (kind == Kernel::contiguous && std::is_same_v<T, float>)
                return runInBands(slice);
            else
                return forEachObject(slice, [&](Index i) {
                    transposeAnyShape<kind>(view<kind>(src, i, width), view<kind>(dst, i, height), width, height);
                });
        });
    }

    template <int N, Kernel kind>
    OktResult runSquares(Slice slice) const {
        if constexpr (kind == Kernel::contiguous && ofArray)
            if (src.rowStride == N * sizeof(T) && dst.rowStride == N * sizeof(T))
                return forEachObject(
                    slice, [&](Index i) { PackedTranspose<T, N>::copy(objectAddress(src, i), objectAddress(dst, i)); });
        return forEachObject(slice,
                             [&](Index i) { transposeSquare<N, kind>(view<kind>(src, i, N), view<kind>(dst, i, N)); });
    }

    OktResult runInBands(Slice slice) const {
        const bool nonTemporal = ofArray && arrayOutgrowsCache(width, height, count);
        return forEachObject(slice, [&](Index i) {
            q7_ownm_Transpose_32s(view<Kernel::contiguous>(src, i, width), view<Kernel::contiguous>(dst, i, height),
                                  width, height, nonTemporal);
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmTranspose_m_32f,    (Transposes<float,  Matrix,   Standard>));
OKTM_FUNCTION(oktmTranspose_m_32f_P,  (Transposes<float,  Matrix,   ElementPointers>));
OKTM_FUNCTION(oktmTranspose_m_64f,    (Transposes<double, Matrix,   Standard>));
OKTM_FUNCTION(oktmTranspose_m_64f_P,  (Transposes<double, Matrix,   ElementPointers>));
OKTM_FUNCTION(oktmTranspose_ma_32f,   (Transposes<float,  Matrices, Standard>));
OKTM_FUNCTION(oktmTranspose_ma_32f_L, (Transposes<float,  Matrices, ObjectPointers>));
OKTM_FUNCTION(oktmTranspose_ma_32f_P, (Transposes<float,  Matrices, ElementPointers>));
OKTM_FUNCTION(oktmTranspose_ma_64f,   (Transposes<double, Matrices, Standard>));
OKTM_FUNCTION(oktmTranspose_ma_64f_L, (Transposes<double, Matrices, ObjectPointers>));
OKTM_FUNCTION(oktmTranspose_ma_64f_P, (Transposes<double, Matrices, ElementPointers>));
// clang-format on

} // namespace oktm
