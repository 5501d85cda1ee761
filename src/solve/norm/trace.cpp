/*
 * Adds up the main diagonal of one matrix, or of each matrix in an array, and stores one number
 * per matrix. `run` turns the order into a type, so that `trace` picks its way of adding at
 * compile time. The sequence of additions is part of the result, since rounding and the sign of a
 * zero sum depend on it.
 */
#include "arith/sum.h"
#include "frame/entry.h"

namespace oktm {
namespace {

/// Orders 3 to 6 have no leading +0, and with general strides a grouping of their own.
template <Kernel kind, int N, class View>
auto trace(const View& a, Size<N> n) {
    using T = typename View::Element;
    const auto diagonal = [&](Index k) -> T { return a(k, k); };
    if constexpr (N == anySize) {
        T total = 0;
        // The leading +0 makes the trace of a diagonal of nothing but −0 come out as +0, where the
        // fixed orders give −0.
        repeat(n, [&](Index k) { total += diagonal(k); });
        return total;
    } else if constexpr (kind == Kernel::strided) {
        // Order 5 takes entry 5 − 3 = 2, "34201": elements 3 and 4 first, then 2, 0 and 1. A
        // further fixed order does not compile without an entry here.
        constexpr SumTree groupings[] = {"120", "2310", "34201", "453012"};
        return sum<groupings[N - 3]>(diagonal);
    } else {
        return orderedSum<N>(diagonal);
    }
}

template <template <class, class> class Shape, class T, class Layout>
struct Traces {
    Shape<const T, Layout> src;
    int order;
    T* result;
    Count<isArray<Shape<T, Layout>>> count;

    OktResult check() const {
        return firstFailure(nulls(src, result), counts(count), sizes(order), strides(src), offsets(src));
    }
    auto contiguous() const { return allContiguous(src); }
    Work work() const { return Work{order} * int{count}; }

    template <Kernel kind>
    OktResult run(Slice slice) const {
        return withSize(order, [&](auto n) {
            // Object i writes result i and no other, so slices that do not overlap never share a
            // result.
            return forEachObject(slice,
                                 [&](Index i) { denseVector(result)(i) = trace<kind>(view<kind>(src, i, n), n); });
        });
    }
};

} // namespace

// clang-format off
OKTM_FUNCTION(oktmTrace_m_32f,   (Traces<Matrix, float,  Standard>));
OKTM_FUNCTION(oktmTrace_m_32f_P, (Traces<Matrix, float,  ElementPointers>));
OKTM_FUNCTION(oktmTrace_m_64f,   (Traces<Matrix, double, Standard>));
OKTM_FUNCTION(oktmTrace_m_64f_P, (Traces<Matrix, double, ElementPointers>));

// The parentheses keep the commas between template arguments from splitting the macro's arguments.
OKTM_ARRAY_FUNCTION(oktmTrace_ma_32f,   (Traces<Matrices, float,  Standard>),        {3600});
OKTM_ARRAY_FUNCTION(oktmTrace_ma_32f_L, (Traces<Matrices, float,  ObjectPointers>),  {3600});
OKTM_ARRAY_FUNCTION(oktmTrace_ma_32f_P, (Traces<Matrices, float,  ElementPointers>), {3600});
OKTM_ARRAY_FUNCTION(oktmTrace_ma_64f,   (Traces<Matrices, double, Standard>),        {3600});
OKTM_ARRAY_FUNCTION(oktmTrace_ma_64f_L, (Traces<Matrices, double, ObjectPointers>),  {3600});
OKTM_ARRAY_FUNCTION(oktmTrace_ma_64f_P, (Traces<Matrices, double, ElementPointers>), {3600});
// clang-format on

} // namespace oktm
