/*
 * Times products of square matrices against Eigen and OpenBLAS, in batches of 512 and one at a
 * time. The entry point at the bottom only registers cases: each helper sets up its operands,
 * wraps the calls in closures and hands these to `compare`, and the timing starts after `define`
 * has returned. The product function travels as an argument, already chosen for the element type,
 * so one helper serves the plain and the transposed forms. The contenders of a comparison
 * overwrite the same destination, so no result outlasts the next run.
 */
#include "support/bench.h"

#include <cblas.h>

namespace bench {
namespace {

/// The twins of one array function: BY_TYPE(mama, _L).
#define BY_TYPE(form, layout) pick<T>(oktmMul_##form##_32f##layout, oktmMul_##form##_64f##layout)

// Calls the single or the double routine with a factor of 1 for the product and 0 for the old c,
// so c is overwritten and not added to. The matrices are dense and square, hence the order is also
// each leading dimension, counted in elements and not in bytes.
template <class T>
void gemm(CBLAS_TRANSPOSE left, CBLAS_TRANSPOSE right, int order, const T* a, const T* b, T* c) {
    pick<T>(cblas_sgemm, cblas_dgemm)(CblasRowMajor, left, right, order, order, order, 1, a, order, b, order, 0, c,
                                      order);
}

// Returns a lazy transpose expression by value, or the argument itself by reference. A temporary
// map passed in must therefore be consumed within the same full expression, as both callers do.
template <CBLAS_TRANSPOSE use>
decltype(auto) used(const auto& matrix) {
    if constexpr (use == CblasTrans)
        return matrix.transpose();
    else
        return matrix;
}

/// A call of a function on two dense arrays.
template <class T, int N>
auto onArrays(auto multiply, Array<T, N> a, Array<T, N> b, Array<T, N> c) {
    return [=] {
        // All three arrays have one type, so one set of byte strides serves them all. For float
        // and N = 4 these are 64, 16 and 4.
        constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
        return multiply(a.data(), object, row, element, N, N, b.data(), object, row, element, N, N, c.data(), object,
                        row, element, batch);
    };
}

template <class T, int N, CBLAS_TRANSPOSE left, CBLAS_TRANSPOSE right>
void compareArrays(const std::string& operation, auto multiply) {
    // The constructor allocates and fills the elements here, outside the timed code. Being const
    // protects only the pointers: c[i] still yields a writable matrix.
    const Array<T, N> a, b, c;
    compare(operation, caseName<T>(N), onArrays(multiply, a, b, c),
            {loop("Eigen", [=](int i) { c[i].noalias() = used<left>(a[i]) * used<right>(b[i]); }),
             loop("OpenBLAS", [=](int i) { gemm(left, right, N, a[i].data(), b[i].data(), c[i].data()); })});
}

/// One factor is a single matrix.
template <class T, int N>
void compareSharedFactor(const std::string& name) {
    const Array<T, N> a, b, c;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    // The single factor has no object stride, so our call reads the matrix at b.data(), which is
    // b[0]. Eigen gets a copy of that same matrix in its closure.
    compare("Mul_mam", name,
            [=] {
                return BY_TYPE(mam, )(a.data(), object, row, element, N, N, b.data(), row, element, N, N, c.data(),
                                      object, row, element, batch);
            },
            {loop("Eigen", [=, right = b[0]](int i) { c[i].noalias() = a[i] * right; })});
    compare("Mul_mma", name,
            [=] {
                return BY_TYPE(mma, )(a.data(), row, element, N, N, b.data(), object, row, element, N, N, c.data(),
                                      object, row, element, batch);
            },
            {loop("Eigen", [=, left = a[0]](int i) { c[i].noalias() = left * b[i]; })});
}

/// The same dense arrays through tables. The peer needs none.
template <class T, int N>
void compareTables(const std::string& name) {
    const Array<T, N> a, b, c;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    const Contender eigen = loop("Eigen", [=](int i) { c[i].noalias() = a[i] * b[i]; });
    // Each table entry points to the first element of one matrix, so the strides inside a matrix
    // stay and the object stride goes.
    compare("Mul_mama_L", name,
            [=] {
                return BY_TYPE(mama, _L)(a.objectPointers(), 0, row, element, N, N, b.objectPointers(), 0, row, element,
                                         N, N, c.objectPointers(), 0, row, element, batch);
            },
            {eigen});
    // Here the table has one entry for each of the N * N positions, pointing into the first
    // matrix, and the object stride leads from there to the same position in the next one.
    compare("Mul_mama_P", name,
            [=] {
                return BY_TYPE(mama, _P)(a.elementPointers(), 0, object, N, N, b.elementPointers(), 0, object, N, N,
                                         c.elementPointers(), 0, object, batch);
            },
            {eigen});

    // Each element of all objects is one run, and the runs start in different cache sets.
    using Runs = Array<T, batch + 16, 1>;
    // Object i of these arrays is the run of matrix position i, which is why their object pointers
    // serve as element pointers below. Without the 16 spare elements, runs of 512 doubles would
    // start exactly 4096 bytes apart; with them the distance is 4224 bytes.
    const Runs x(N * N), y(N * N), z(N * N);
    compare("Mul_mama_P, struct of arrays", name,
            [=] {
                return BY_TYPE(mama, _P)(x.objectPointers(), 0, element, N, N, y.objectPointers(), 0, element, N, N,
                                         z.objectPointers(), 0, element, batch);
            },
            {eigen});
}

template <class T, CBLAS_TRANSPOSE left, CBLAS_TRANSPOSE right>
void compareSingle(const std::string& operation, auto multiply, int order) {
    using Dynamic = Eigen::Map<Eigen::Matrix<T, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>;
    // The closures below copy these shared pointers, which keeps the memory alive after this
    // function returns.
    const auto a = randomElements<T>(order * order), b = randomElements<T>(order * order),
               c = randomElements<T>(order * order);
    const int element = sizeof(T), row = order * element;
    const auto eigen = [=] {
        Dynamic(c.get(), order, order).noalias() =
            used<left>(Dynamic(a.get(), order, order)) * used<right>(Dynamic(b.get(), order, order));
    };
    // One run makes one product, so the object count is set to 1; the default would divide the
    // printed time by 512.
    compare(operation, caseName<T>(order),
            [=] {
                return multiply(a.get(), row, element, order, order, b.get(), row, element, order, order, c.get(), row,
                                element);
            },
            {{"Eigen", eigen}, {"OpenBLAS", [=] { gemm(left, right, order, a.get(), b.get(), c.get()); }}},
            {.objects = 1});
}

template <class T>
void compareOtherSizes() {
    for (const int order : {4, 16, 64}) {
        compareSingle<T, CblasNoTrans, CblasNoTrans>("Mul_mm", BY_TYPE(mm, ), order);
        compareSingle<T, CblasNoTrans, CblasTrans>("Mul_mt", BY_TYPE(mt, ), order);
        compareSingle<T, CblasTrans, CblasTrans>("Mul_tt", BY_TYPE(tt, ), order);
    }
    // These orders lie outside the 3 to 6 of `forEachCase`. Their own operation name gives them a
    // table line, and thus a mean, of their own.
    compareArrays<T, 2, CblasNoTrans, CblasNoTrans>("Mul_mama, other orders", BY_TYPE(mama, ));
    compareArrays<T, 7, CblasNoTrans, CblasNoTrans>("Mul_mama, other orders", BY_TYPE(mama, ));
    compareArrays<T, 8, CblasNoTrans, CblasNoTrans>("Mul_mama, other orders", BY_TYPE(mama, ));
    compareArrays<T, 9, CblasNoTrans, CblasNoTrans>("Mul_mama, other orders", BY_TYPE(mama, ));
    compareArrays<T, 12, CblasNoTrans, CblasNoTrans>("Mul_mama, other orders", BY_TYPE(mama, ));
}

} // namespace

void define() {
    forEachCase([]<class T, int N>(const std::string& name) {
        compareArrays<T, N, CblasNoTrans, CblasNoTrans>("Mul_mama", BY_TYPE(mama, ));
        compareArrays<T, N, CblasNoTrans, CblasTrans>("Mul_mata", BY_TYPE(mata, ));
        compareArrays<T, N, CblasTrans, CblasNoTrans>("Mul_tama", BY_TYPE(tama, ));
        compareSharedFactor<T, N>(name);
        compareTables<T, N>(name);
    });
    compareOtherSizes<float>();
    compareOtherSizes<double>();
}

} // namespace bench
