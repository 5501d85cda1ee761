#include "frame/copy.h"
#include "frame/entry.h"
#include "frame/group.h"
#include "move/band_transpose.h"
#include "move/packed_transpose.h"

#include <utility>

namespace oktm {
namespace {

/// Calls path(Size<width>, Size<height>) where both sides are 3 to 6, and path(Size<anySize>, Size<anySize>) for any
/// other shape.
template <class Path>
OktResult withShape(Index width, Index height, Path&& path) {
    constexpr int least = 3, sides = 4;
    OktResult status = oktStatusOk;
    const bool fixed = [&]<int... k>(std::integer_sequence<int, k...>) {
        constexpr auto sideOf = [](int index, int place) { return least + index / place % sides; };
        return ((width == sideOf(k, sides) && height == sideOf(k, 1) &&
                 (status = path(Size<sideOf(k, sides)>{}, Size<sideOf(k, 1)>{}), true)) ||
                ...);
    }
    (std::make_integer_sequence<int, sides * sides>{});
    return fixed ? status : path(Size<anySize>{width}, Size<anySize>{height});
}

/// Straight-line code: through registers where rows are contiguous, otherwise element by element.
template <int width, int height, Kernel kind>
void transposeFixed(const auto& src, const auto& dst) {
    if constexpr (kind == Kernel::contiguous)
        storeRows(dst, loadRows<width, height>(transposed(src)));
    else
        repeat(Size<width>{}, [&](Index r) { repeat(Size<height>{}, [&](Index c) { dst(r, c) = src(c, r); }); });
}

template <Kernel kind>
void transposeAnyShape(const auto& src, const auto& dst, Index width, Index height) {
    if constexpr (kind == Kernel::contiguous) {
        // Bands of source rows, as in the band transpose: the lines that a band reads stay in the cache until all
        // their elements are used.
        constexpr Index band = 64;
        for (Index r = 0; r < height; r += band)
            for (Index c = 0; c < width; ++c)
                gatherIntoRow(src.column(c).from(r), dst.row(c).from(r), std::min(band, height - r));
    } else {
        copyMatrix(transposed(src), dst, height, width);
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

    /// Whether the kernel hands the shapes that have no path of their own to the band transpose.
    template <Kernel kind>
    static constexpr bool bands = (kind == Kernel::contiguous && std::is_same_v<T, float>);

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withShape(width, height, [&]<int W, int H>([[maybe_unused]] Size<W> w, [[maybe_unused]] Size<H> h) {
            if constexpr (kind == Kernel::scattered)
                return runScattered(slice, w, h);
            else if constexpr (W != anySize)
                return runFixed<W, H, kind>(slice);
            else if constexpr (bands<kind>)
                return runInBands(slice, ofArray && arrayOutgrowsCache(width, height, count));
            else
                return forEachObject(slice, [&](Index i) {
                    transposeAnyShape<kind>(view<kind>(src, i, width), view<kind>(dst, i, height), width, height);
                });
        });
    }

    /// Small shapes go through registers; a matrix of an array whose rows lie back to back, on both sides, goes as one
    /// permutation of its elements. An oblong array that is to be written past the cache takes the bands.
    template <int W, int H, Kernel kind>
    OktResult runFixed(Slice slice) const {
        if constexpr (bands<kind> && ofArray && W != H)
            if (arrayOutgrowsCache(W, H, count))
                return runInBands(slice, true);
        if constexpr (kind == Kernel::contiguous && ofArray)
            if (src.rowStride == W * sizeof(T) && dst.rowStride == H * sizeof(T))
                return forEachObject(slice, [&](Index i) {
                    PackedTranspose<T, W, H>::copy(objectAddress(src, i), objectAddress(dst, i));
                });
        return forEachObject(
            slice, [&](Index i) { transposeFixed<W, H, kind>(view<kind>(src, i, W), view<kind>(dst, i, H)); });
    }

    /// Element pointers: each pair of table entries is read once for a group of objects, whose elements then move one
    /// after another. Where each position's elements lie side by side on both sides, they move in whole registers, a
    /// few cache lines of each position at a time. Where both sides are 3 to 6 that is straight-line code.
    static constexpr int objectsAbreast = ofArray ? 8 : 1, sideBySideAbreast = 512 / sizeof(T);

    OktResult runScattered(Slice slice, auto width, auto height) const {
        const auto objectStep = [](const auto& operand) { return objectOffset(operand, 1) - objectOffset(operand, 0); };
        const Index srcStep = objectStep(src), dstStep = objectStep(dst);
        const auto transposeGroups = [&]<int abreast>(Slice range, Size<abreast>, auto sideBySide) {
            return forEachGroup<abreast>(range, [&]<int objects>(Group<objects> group) {
                repeat(height, [&](Index j) {
                    repeat(width, [&](Index i) {
                        const VectorView<const T> from{
                            addBytes(src.table[j * width + i], objectOffset(src, group.first)), srcStep};
                        const VectorView<T> to{addBytes(dst.table[i * height + j], objectOffset(dst, group.first)),
                                               dstStep};
                        constexpr int lanes = std::min(objects, registerLanes<T>);
                        if constexpr (sideBySide)
                            for (Index l = 0; l < objects; l += lanes)
                                storeRow(denseVector(to.first), loadRow<lanes>(denseVector(from.first), l), l);
                        else
                            repeat(Size<objects>{}, [&](Index l) { to(l) = from(l); });
                    });
                });
            });
        };
        if constexpr (ofArray) {
            if (srcStep == Index{sizeof(T)} && dstStep == Index{sizeof(T)}) {
                const Slice whole{slice.begin, slice.begin + slice.size() / sideBySideAbreast * sideBySideAbreast};
                transposeGroups(whole, Size<sideBySideAbreast>{}, std::true_type{});
                return transposeGroups(Slice{whole.end, slice.end}, Size<objectsAbreast>{}, std::true_type{});
            }
        }
        return transposeGroups(slice, Size<objectsAbreast>{}, std::false_type{});
    }

    OktResult runInBands(Slice slice, bool nonTemporal) const {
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
