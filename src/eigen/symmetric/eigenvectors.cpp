/*
 * Finds eigenvalues together with eigenvectors, which fill the columns of a second matrix in the
 * order of the values. The arguments are checked, the job is sized, and solveSlice runs under
 * rules fixed at compile time. A singular status does not mean empty outputs: from order 3 up both
 * are written, while order 2 leaves them untouched.
 */
#include "eigen/symmetric/solver.h"

namespace oktm {
namespace {

using namespace symmetric;

template <template <class, class> class Shape, class T, class Layout>
struct Eigenpairs {
    static constexpr bool inArray = isArray<Shape<T, Layout>>;

    Shape<const T, Layout> src;
    T* workBuffer;
    // From order 3 up, a matrix solved alone accumulates its rotations here, so failed convergence
    // leaves partial contents.
    Shape<T, Layout> eigenvectors;
    T* eigenvalues;
    int order;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, workBuffer, eigenvectors, eigenvalues), sizes(order), counts(count),
                            offsets(src, eigenvectors), strides(src, eigenvectors));
    }
    auto contiguous() const { return allContiguous(src, eigenvectors); }
    // Counts order² elements read, order² of vectors and order values: order 3 gives (6 + 1) · 3 =
    // 21 for each matrix.
    Work work() const { return (Work{2} * order + 1) * order * int{count}; }
    Work scratchBytes() const { return workingCopyBytes<T>(order); }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // Layout matters here: float arrays round the right product, except contiguous ones behind
        // object pointers.
        constexpr Rules rules = eigenvectorRules<T, Layout, inArray>(kind);
        return solveSlice<rules, kind>(src, eigenvectors, eigenvalues, workBuffer, order, slice);
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmEigenValuesVectorsSym_m_32f,   (Eigenpairs<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmEigenValuesVectorsSym_m_32f_P, (Eigenpairs<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmEigenValuesVectorsSym_m_64f,   (Eigenpairs<Matrix, double, Standard>));
OKTM_FUNCTION(oktmEigenValuesVectorsSym_m_64f_P, (Eigenpairs<Matrix, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsSym_ma_32f,   (Eigenpairs<Matrices, float,  Standard>),        {700});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsSym_ma_32f_L, (Eigenpairs<Matrices, float,  ObjectPointers>),  {700});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsSym_ma_32f_P, (Eigenpairs<Matrices, float,  ElementPointers>), {700});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsSym_ma_64f,   (Eigenpairs<Matrices, double, Standard>),        {700});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsSym_ma_64f_L, (Eigenpairs<Matrices, double, ObjectPointers>),  {700});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsSym_ma_64f_P, (Eigenpairs<Matrices, double, ElementPointers>), {700});
// clang-format on

} // namespace oktm
