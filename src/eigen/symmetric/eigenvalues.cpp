/*
 * Finds the eigenvalues of symmetric matrices, alone or in arrays, in float or double. Each entry
 * point at the end binds a shape, an element type and a memory layout to one struct of arguments,
 * whose methods check them, size the job and hand a slice to solveSlice. The source is only read,
 * since the reduction works on a copy.
 */
#include "eigen/symmetric/solver.h"

namespace oktm {
namespace {

using namespace symmetric;

template <template <class, class> class Shape, class T, class Layout>
struct Eigenvalues {
    static constexpr bool inArray = isArray<Shape<T, Layout>>;

    Shape<const T, Layout> src;
    T* workBuffer;
    // Packed without a stride: the values of matrix i start at i · order.
    T* eigenvalues;
    int order;
    Count<inArray> count;

    OktResult check() const {
        return firstFailure(nulls(src, workBuffer, eigenvalues), sizes(order), counts(count), offsets(src),
                            strides(src));
    }
    auto contiguous() const { return allContiguous(src); }
    Work work() const { return (Work{order} + 1) * order * int{count}; }
    // Free of count, because the matrices of a slice that are solved alone reuse one copy in turn.
    Work scratchBytes() const { return workingCopyBytes<T>(order); }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // The kind also picks the rules: a single float matrix may take roots in double when
        // contiguous, but not when strided.
        return solveSlice<eigenvalueRules<T, inArray>(kind), kind>(src, NoVectors{}, eigenvalues, workBuffer, order,
                                                                   slice);
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmEigenValuesSym_m_32f,   (Eigenvalues<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmEigenValuesSym_m_32f_P, (Eigenvalues<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmEigenValuesSym_m_64f,   (Eigenvalues<Matrix, double, Standard>));
OKTM_FUNCTION(oktmEigenValuesSym_m_64f_P, (Eigenvalues<Matrix, double, ElementPointers>));

OKTM_ARRAY_FUNCTION(oktmEigenValuesSym_ma_32f,   (Eigenvalues<Matrices, float,  Standard>),        {1000});
OKTM_ARRAY_FUNCTION(oktmEigenValuesSym_ma_32f_L, (Eigenvalues<Matrices, float,  ObjectPointers>),  {1000});
OKTM_ARRAY_FUNCTION(oktmEigenValuesSym_ma_32f_P, (Eigenvalues<Matrices, float,  ElementPointers>), {1000});
OKTM_ARRAY_FUNCTION(oktmEigenValuesSym_ma_64f,   (Eigenvalues<Matrices, double, Standard>),        {1000});
OKTM_ARRAY_FUNCTION(oktmEigenValuesSym_ma_64f_L, (Eigenvalues<Matrices, double, ObjectPointers>),  {1000});
OKTM_ARRAY_FUNCTION(oktmEigenValuesSym_ma_64f_P, (Eigenvalues<Matrices, double, ElementPointers>), {1000});
// clang-format on

} // namespace oktm
