// One matrix times a vector, or times each vector of an array.
#include "product/vector/product.h"

namespace oktm::vector_product {

using namespace grouped;

template <class T, class Layout, const Groupings& groupings>
using Mv = MatrixVectorProducts<T, Layout, Matrix, Vector, Use::plain, groupings>;

// Transposing swaps rows() and columns(): with width1 = 3 and height1 = 4, length2 must be 4 and
// the result has 3 elements.
template <class T, class Layout, const Groupings& groupings>
using Tv = MatrixVectorProducts<T, Layout, Matrix, Vector, Use::transposed, groupings>;

// At orders 3 to 6 the one matrix is loaded before the loop over the vectors. It also counts once
// in work(): order 3 with 100 vectors gives 9 + 300 + 300 = 609.
template <class T, class Layout, const Groupings& groupings>
using Mva = MatrixVectorProducts<T, Layout, Matrix, Vectors, Use::plain, groupings>;

template <class T, class Layout, const Groupings& groupings>
using Tva = MatrixVectorProducts<T, Layout, Matrix, Vectors, Use::transposed, groupings>;

// Binds order 4 to inPairs where the general path takes alongRows, so aligned and unaligned
// vectors may differ in the last bits of their results.
OKTM_KERNEL static void q7_ownmMul_mva_32f_4x4(Slice slice, auto... operands) {
    multiplySquares<4, inPairs, Kernel::contiguous, Use::plain>(slice, operands...);
}

/// oktmMul_mva_32f never pairs its vectors, and has a routine of its own for aligned ones at order 4.
struct Mva32 : MatrixVectorProducts<float, Standard, Matrix, Vectors, Use::plain, alongRows, Walk::rowByRow> {
    template <Kernel kind>
    OktResult run(Slice slice) const {
        // length2 needs no test of its own, since check() refuses one that differs from width1.
        // The alignment of src1 plays no part in the choice.
        if (kind != Kernel::contiguous || width1 != 4 || height1 != 4 || !areAligned(src2, dst))
            return MatrixVectorProducts::run<kind>(slice);
        q7_ownmMul_mva_32f_4x4(slice, dst, src1, src2);
        return oktStatusOk;
    }
};

// clang-format off
OKTM_FUNCTION(oktmMul_mv_32f,   (Mv<float,  Standard,        fourInPairs>));
OKTM_FUNCTION(oktmMul_mv_32f_P, (Mv<float,  ElementPointers, inOrder>));
OKTM_FUNCTION(oktmMul_mv_64f,   (Mv<double, Standard,        inPairs>));
OKTM_FUNCTION(oktmMul_mv_64f_P, (Mv<double, ElementPointers, inOrder>));
OKTM_FUNCTION(oktmMul_tv_32f,   (Tv<float,  Standard,        fourInPairs>));
OKTM_FUNCTION(oktmMul_tv_32f_P, (Tv<float,  ElementPointers, inOrder>));
// Doubles are summed in order here but in pairs by oktmMul_mv_64f, so transposing the matrix
// beforehand may give other last bits. The terms 1e16, 1, −1e16, 1 come to 1 in order and to 0 as
// (01)(23).
OKTM_FUNCTION(oktmMul_tv_64f,   (Tv<double, Standard,        inOrder>));
OKTM_FUNCTION(oktmMul_tv_64f_P, (Tv<double, ElementPointers, inOrder>));
// clang-format on

// clang-format off
OKTM_ARRAY_FUNCTION(oktmMul_mva_32f,   (Mva32),                                        {2500, 1440});
// Braces do not shield a comma from the preprocessor as parentheses do, so {3600, 1440} reaches
// the macro as two arguments.
OKTM_ARRAY_FUNCTION(oktmMul_mva_32f_L, (Mva<float,    ObjectPointers,  asEightLanes>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_32f_P, (Mva<float,    ElementPointers, inOrder>),      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_64f,   (Mva<double,   Standard,        inPairs>),      {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_64f_L, (Mva<double,   ObjectPointers,  inPairs>),      {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_mva_64f_P, (Mva<double,   ElementPointers, inOrder>),      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_32f,   (Tva<float,    Standard,        downColumns>),  {2500, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_32f_L, (Tva<float,    ObjectPointers,  asEightLanes>), {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_32f_P, (Tva<float,    ElementPointers, inOrder>),      {1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_64f,   (Tva<double,   Standard,        inOrder>),      {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_64f_L, (Tva<double,   ObjectPointers,  asFourLanes>),  {3600, 1440});
OKTM_ARRAY_FUNCTION(oktmMul_tva_64f_P, (Tva<double,   ElementPointers, inOrder>),      {1440});
// clang-format on

} // namespace oktm::vector_product
