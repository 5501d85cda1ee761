// The exported functions of the general eigenproblem. There is one kernel for all strides and orders.
#include "eigen/general/solver.h"

#include <climits>

namespace oktm {
namespace {

using namespace general_eigen;

/// The bytes of a work buffer with so many matrices. Callers' buffers have room for five vectors beside them.
template <class T, int matrices>
Work bufferBytes(int order) {
    // Each product has a Work as its left operand, so none is computed in int first. With order
    // 10, three matrices and double, this is 10 · (30 + 5) · 8 = 2800 bytes.
    return Work{order} * (Work{order} * matrices + 5) * sizeof(T);
}

// The size is computed in Work, compared with INT_MAX and only then narrowed to the int that the
// caller receives. On any failure *sizeBytes keeps its old value, because the store is the last
// step.
template <class T, int matrices>
OktResult queryBufferSize(int order, int* sizeBytes) {
    const OktResult status = firstFailure(nulls(sizeBytes), sizes(order));
    if (status != oktStatusOk)
        return status;
    const Work bytes = bufferBytes<T, matrices>(order);
    // The test must come before the cast, which would otherwise cut off the upper bits. For double
    // with three matrices, order 9458 still passes and order 9459 gives oktStatusBadSize.
    if (bytes.amount > INT_MAX)
        return oktStatusBadSize;
    elementAt(sizeBytes) = static_cast<int>(bytes.amount);
    return oktStatusOk;
}

// An argument list is the matrices, then the rest. `count` stands in the middle of the rest, if it is there at all.

template <class Source, class Destination, int sets>
struct MatrixArguments {
    Source src;
    Destination vectors[sets];
};

// C++ has no arrays of length 0, so the case without destinations needs its own specialization
// that leaves the member out.
template <class Source, class Destination>
struct MatrixArguments<Source, Destination, 0> {
    Source src;
};

template <class T, bool isArray>
struct OtherArguments {
    T *eigenvaluesRe, *eigenvaluesIm;
    int order, count;
    T* workBuffer;
};

// The single-matrix form takes no count from the caller.
template <class T>
struct OtherArguments<T, false> {
    T *eigenvaluesRe, *eigenvaluesIm;
    int order;
    T* workBuffer;
    // Being static, this is no part of the argument list, yet shared code can read this->count in
    // both forms. The value 1 makes the work formulas hold for a single matrix too.
    static constexpr int count = 1;
};

/// What all calls share. `sets` is the number of destinations for eigenvectors.
template <class T, class Layout, template <class, class> class Shape, int sets>
struct Eigenproblems : MatrixArguments<Shape<const T, Layout>, Shape<T, Layout>, sets>,
                       OtherArguments<T, isArray<Shape<T, Layout>>> {
    /// Unlike most families: the order before the count, and offsets before strides.
    OktResult checkWith(const auto&... destinations) const {
        // The order of these checks decides which status a call with several bad arguments gets.
        // The destinations are an empty pack for the solvers that compute eigenvalues only.
        return firstFailure(
            nulls(this->src, this->workBuffer, this->eigenvaluesRe, this->eigenvaluesIm, destinations...),
            sizes(this->order), counts(this->count), offsets(this->src), strides(this->src), offsets(destinations...),
            strides(destinations...));
    }

    /// Each thread gets what the eigenvector query reports. If that fails, so does the attempt to fork.
    Work scratchBytes() const {
        // The query is always made for three matrices, even where sets is 0 or 1. At order 100 in
        // 32f that is 100 · 305 · 4 = 122000 bytes, although the query for eigenvalues alone
        // reports 42000.
        int bytes = 0;
        return queryBufferSize<T, 3>(this->order, &bytes) == oktStatusOk ? bytes : Work::saturated;
    }

    // The last argument is 1, 2 or 3: one matrix for the reduction and one for each set of
    // eigenvectors. It must not exceed the matrix count in the matching buffer query, which is 1
    // for Values and 3 for ValuesAndVectors.
    Workspace<T> workspace() const { return {this->workBuffer, this->order, 1 + sets}; }

    // The eigenvalues of successive matrices follow each other without a gap. For order 4, matrix
    // 2 starts at element 8 of both arrays.
    Spectrum<T> spectrum(Index i) const {
        const Index first = i * this->order;
        return {denseVector(this->eigenvaluesRe).from(first), denseVector(this->eigenvaluesIm).from(first)};
    }
};

template <class T, class Layout, template <class, class> class Shape>
struct Values : Eigenproblems<T, Layout, Shape, 0> {
    OktResult check() const { return this->checkWith(); }
    // This counts elements, not bytes, so it is the same for both precisions: order 10 and count 5
    // give 10 · 11 · 5 = 550.
    Work work() const { return Work{this->order} * (Work{this->order} + 1) * this->count; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // One workspace serves the whole slice, so its matrices have to be solved one after
        // another.
        const Workspace<T> space = this->workspace();
        return forEachObject(slice, [&](Index i) {
            // The shifts are rounded by division here for either type and for arrays too;
            // shiftsFor applies only when eigenvectors are wanted.
            return findEigenvalues<Goal::eigenvalues, Shifts::byDivision>(space, view<kind>(this->src, i, space.n),
                                                                          this->spectrum(i));
        });
    }
};

/// The rounding of the shifts in the eigenvector solvers:
///
///                    32f            64f, one matrix   64f, array
///     both sides     byReciprocal   byDivision        byDivision
///     left           byReciprocal   byDivision        byReciprocal
///     right          byReciprocal   inSingle          inSingle
template <class T>
constexpr Shifts shiftsFor(Sides sides, bool isArray) {
    // This covers the whole 32f column of the table and the left solver's array entry, so only
    // double goes on to the next return.
    if (std::is_same_v<T, float> || (sides == Sides::left && isArray))
        return Shifts::byReciprocal;
    // A single left 64f matrix ends here: it fails the test above, is not Sides::right and so gets
    // byDivision.
    return sides == Sides::right ? Shifts::inSingle : Shifts::byDivision;
}

template <class T, class Layout, template <class, class> class Shape, Sides sides,
          int sets = sides == Sides::both ? 2 : 1>
struct ValuesAndVectors : Eigenproblems<T, Layout, Shape, sets> {
    // With one set, sets − 1 is 0 and the same destination is checked twice, which does not change
    // the result. With two sets these are the elements 0 and 1.
    OktResult check() const { return this->checkWith(this->vectors[0], this->vectors[sets - 1]); }
    // The factor 3 stays even if only one set is wanted: order 10 and count 5 give 10 · 31 · 5 =
    // 1550 in each case.
    Work work() const { return Work{this->order} * (Work{this->order} * 3 + 1) * this->count; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        // The choice has to be a constant expression because it is a template argument of solve.
        constexpr Shifts shifts = shiftsFor<T>(sides, isArray<Shape<T, Layout>>);
        const Workspace<T> space = this->workspace();
        return forEachObject(slice, [&](Index i) {
            // The element type is taken from view itself, since it depends on both the layout and
            // the kernel kind.
            std::array<decltype(view<kind>(this->vectors[0], i, space.n)), sets> destinations;
            for (int set = 0; set < sets; ++set)
                destinations[set] = view<kind>(this->vectors[set], i, space.n);
            return solve<sides, shifts>(space, view<kind>(this->src, i, space.n), this->spectrum(i), destinations);
        });
    }
};

// These aliases fix the sides and leave sets to its default, so that the list below names only
// type, layout and shape.
template <class T, class Layout, template <class, class> class Shape>
using Both = ValuesAndVectors<T, Layout, Shape, Sides::both>;

template <class T, class Layout, template <class, class> class Shape>
using Left = ValuesAndVectors<T, Layout, Shape, Sides::left>;

template <class T, class Layout, template <class, class> class Shape>
using Right = ValuesAndVectors<T, Layout, Shape, Sides::right>;

} // namespace

// clang-format off
OKTM_PLAIN_FUNCTION(oktmEigenValuesGetBufSize_32f,        queryBufferSize<float,  1>);
OKTM_PLAIN_FUNCTION(oktmEigenValuesGetBufSize_64f,        queryBufferSize<double, 1>);
// One query serves the left, right and combined solvers. For order 4 in 64f it reports 4 · 17 · 8
// = 544 bytes, against 288 for eigenvalues alone.
OKTM_PLAIN_FUNCTION(oktmEigenValuesVectorsGetBufSize_32f, queryBufferSize<float,  3>);
OKTM_PLAIN_FUNCTION(oktmEigenValuesVectorsGetBufSize_64f, queryBufferSize<double, 3>);

// The inner parentheses keep the preprocessor from splitting the template arguments at their
// commas.
OKTM_FUNCTION(oktmEigenValues_m_32f,   (Values<float,  Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValues_m_32f_P, (Values<float,  ElementPointers, Matrix>));
OKTM_FUNCTION(oktmEigenValues_m_64f,   (Values<double, Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValues_m_64f_P, (Values<double, ElementPointers, Matrix>));
OKTM_ARRAY_FUNCTION(oktmEigenValues_ma_32f,   (Values<float,  Standard,        Matrices>), {250});
OKTM_ARRAY_FUNCTION(oktmEigenValues_ma_32f_L, (Values<float,  ObjectPointers,  Matrices>), {250});
OKTM_ARRAY_FUNCTION(oktmEigenValues_ma_32f_P, (Values<float,  ElementPointers, Matrices>), {250});
OKTM_ARRAY_FUNCTION(oktmEigenValues_ma_64f,   (Values<double, Standard,        Matrices>), {250});
OKTM_ARRAY_FUNCTION(oktmEigenValues_ma_64f_L, (Values<double, ObjectPointers,  Matrices>), {250});
OKTM_ARRAY_FUNCTION(oktmEigenValues_ma_64f_P, (Values<double, ElementPointers, Matrices>), {250});

// In 32f these round the shifts by reciprocal, while the functions above divide, so the
// eigenvalues of one matrix may differ in their last bits between the two families.
OKTM_FUNCTION(oktmEigenValuesVectors_m_32f,   (Both<float,  Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectors_m_32f_P, (Both<float,  ElementPointers, Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectors_m_64f,   (Both<double, Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectors_m_64f_P, (Both<double, ElementPointers, Matrix>));
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectors_ma_32f,   (Both<float,  Standard,        Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectors_ma_32f_L, (Both<float,  ObjectPointers,  Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectors_ma_32f_P, (Both<float,  ElementPointers, Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectors_ma_64f,   (Both<double, Standard,        Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectors_ma_64f_L, (Both<double, ObjectPointers,  Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectors_ma_64f_P, (Both<double, ElementPointers, Matrices>), {500});

OKTM_FUNCTION(oktmEigenValuesVectorsLeft_m_32f,   (Left<float,  Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectorsLeft_m_32f_P, (Left<float,  ElementPointers, Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectorsLeft_m_64f,   (Left<double, Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectorsLeft_m_64f_P, (Left<double, ElementPointers, Matrix>));
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsLeft_ma_32f,   (Left<float,  Standard,        Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsLeft_ma_32f_L, (Left<float,  ObjectPointers,  Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsLeft_ma_32f_P, (Left<float,  ElementPointers, Matrices>), {500});
// The 64f array functions use byReciprocal and the single-matrix ones above byDivision. An array
// of one matrix therefore need not match the single call bit for bit.
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsLeft_ma_64f,   (Left<double, Standard,        Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsLeft_ma_64f_L, (Left<double, ObjectPointers,  Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsLeft_ma_64f_P, (Left<double, ElementPointers, Matrices>), {500});

OKTM_FUNCTION(oktmEigenValuesVectorsRight_m_32f,   (Right<float,  Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectorsRight_m_32f_P, (Right<float,  ElementPointers, Matrix>));
// In 64f the single and the array functions of this family share inSingle, unlike those of the
// left family.
OKTM_FUNCTION(oktmEigenValuesVectorsRight_m_64f,   (Right<double, Standard,        Matrix>));
OKTM_FUNCTION(oktmEigenValuesVectorsRight_m_64f_P, (Right<double, ElementPointers, Matrix>));
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsRight_ma_32f,   (Right<float,  Standard,        Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsRight_ma_32f_L, (Right<float,  ObjectPointers,  Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsRight_ma_32f_P, (Right<float,  ElementPointers, Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsRight_ma_64f,   (Right<double, Standard,        Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsRight_ma_64f_L, (Right<double, ObjectPointers,  Matrices>), {500});
OKTM_ARRAY_FUNCTION(oktmEigenValuesVectorsRight_ma_64f_P, (Right<double, ElementPointers, Matrices>), {500});
// clang-format on

} // namespace oktm
