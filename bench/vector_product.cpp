/*
 * Times matrix-vector products, dot products and cross products against loops over Eigen
 * expressions and, in two of the comparisons, OpenBLAS. define() builds one set of operands for
 * each element type and size that forEachCase supplies and passes it to three comparisons: one
 * matrix for many vectors, one matrix per vector, and vectors alone. Products of run-time order
 * and non-standard shapes follow, with data of their own. Each comparison pairs a library call
 * with contenders that compute the same result from the same operands.
 */
#include "support/bench.h"

#include <Eigen/Geometry>
#include <cblas.h>

namespace bench {
namespace {

/// dst = a·x through OpenBLAS, for a row-major square or its transpose.
template <class T>
void gemv(CBLAS_TRANSPOSE use, int order, const T* a, const T* x, T* dst) {
    // BLAS counts its leading dimension and increments in elements, while the oktm calls below
    // take strides in bytes. With beta 0 the old contents of dst do not enter the result; dst must
    // not overlap a or x.
    pick<T>(cblas_sgemv, cblas_dgemv)(CblasRowMajor, use, order, order, 1, a, order, x, 1, 0, dst, 1);
}

// Operands shared by the comparisons of one case. The constants are byte strides of dense
// row-major data: for float and N = 4, element is 4, vector 16 and matrix 64. vector serves both
// as the row stride of a and as the object stride of x, y and d.
template <class T, int N>
struct Operands {
    static constexpr int element = sizeof(T), vector = N * element, matrix = N * vector;
    Array<T, N> a;
    Array<T, N, 1> x, y, d;
};

// The first matrix of a multiplies every vector, so the library calls take no object stride for a.
template <class T, int N>
void compareOneMatrix(const std::string& name, const Operands<T, N>& o) {
    // Mul_mva and Mul_tva share one argument list, so a single generic builder makes the timed
    // call for either function and either element type. The closures capture by value and so hold
    // no reference to the parameter o.
    const auto multiply = [=](auto function) {
        return [=] {
            return function(o.a.data(), o.vector, o.element, N, N, o.x.data(), o.vector, o.element, N, o.d.data(),
                            o.vector, o.element, batch);
        };
    };
    const Fixed<T, N> a = o.a[0];
    // noalias() lets Eigen write the product straight into d rather than through a temporary,
    // which holds only while d does not overlap x.
    compare("Mul_mva", name, multiply(pick<T>(oktmMul_mva_32f, oktmMul_mva_64f)),
            {loop("Eigen", [=](int i) { o.d[i].noalias() = a * o.x[i]; })});
    compare("Mul_tva", name, multiply(pick<T>(oktmMul_tva_32f, oktmMul_tva_64f)),
            {loop("Eigen", [=](int i) { o.d[i].noalias() = a.transpose() * o.x[i]; })});
    // Computes a·x + y. lazyProduct evaluates the product element by element inside the sum, so
    // Eigen too needs no temporary for it.
    compare("Gaxpy_mva", name,
            [=] {
                return pick<T>(oktmGaxpy_mva_32f, oktmGaxpy_mva_64f)(
                    o.a.data(), o.vector, o.element, N, N, o.x.data(), o.vector, o.element, N, o.y.data(), o.vector,
                    o.element, N, o.d.data(), o.vector, o.element, batch);
            },
            {loop("Eigen", [=](int i) { o.d[i].noalias() = a.lazyProduct(o.x[i]) + o.y[i]; })});
}

template <class T, int N>
void compareMatrixArrays(const std::string& name, const Operands<T, N>& o) {
    // As in compareOneMatrix, but a now has an object stride as well, matrix bytes from one matrix
    // to the next.
    const auto multiply = [=](auto function) {
        return [=] {
            return function(o.a.data(), o.matrix, o.vector, o.element, N, N, o.x.data(), o.vector, o.element, N,
                            o.d.data(), o.vector, o.element, batch);
        };
    };
    // Named because three comparisons use it: the standard layout, _L and _P.
    const Contender eigen = loop("Eigen", [=](int i) { o.d[i].noalias() = o.a[i] * o.x[i]; });
    compare(
        "Mul_mava", name, multiply(pick<T>(oktmMul_mava_32f, oktmMul_mava_64f)),
        {eigen, loop("OpenBLAS", [=](int i) { gemv(CblasNoTrans, N, o.a[i].data(), o.x[i].data(), o.d[i].data()); })});
    compare("Mul_tava", name, multiply(pick<T>(oktmMul_tava_32f, oktmMul_tava_64f)),
            {loop("Eigen", [=](int i) { o.d[i].noalias() = o.a[i].transpose() * o.x[i]; })});
    // Eigen cannot follow these tables, so its loop over the dense objects stands as the yardstick.
    compare("Mul_mava_L", name,
            [=] {
                // In _L the table entries locate the objects, so an offset of 0 takes the place of
                // each object stride while the row and element strides stay.
                return pick<T>(oktmMul_mava_32f_L, oktmMul_mava_64f_L)(o.a.objectPointers(), 0, o.vector, o.element, N,
                                                                       N, o.x.objectPointers(), 0, o.element, N,
                                                                       o.d.objectPointers(), 0, o.element, batch);
            },
            {eigen});
    compare("Mul_mava_P", name,
            [=] {
                // In _P the table has one entry per matrix or vector element, and the only stride
                // left is the step between objects. For float and N = 3 that is 36 bytes for a and
                // 12 for x and d.
                return pick<T>(oktmMul_mava_32f_P, oktmMul_mava_64f_P)(o.a.elementPointers(), 0, o.matrix, N, N,
                                                                       o.x.elementPointers(), 0, o.vector, N,
                                                                       o.d.elementPointers(), 0, o.vector, batch);
            },
            {eigen});
}

template <class T, int N>
void compareVectors(const std::string& name, const Operands<T, N>& o) {
    // The dot products are single numbers, so they are packed densely at the start of d, which has
    // room for N times as many. The library functions accordingly take no stride for them.
    T* const dots = o.d.data();
    compare("DotProduct_vava", name,
            [=] {
                return pick<T>(oktmDotProduct_vava_32f, oktmDotProduct_vava_64f)(
                    o.x.data(), o.vector, o.element, o.y.data(), o.vector, o.element, dots, N, batch);
            },
            {loop("Eigen", [=](int i) { dots[i] = o.x[i].dot(o.y[i]); })});
    // The second operand is one vector: the library call gets no object stride for y, and the
    // Eigen loop fixes y[0] once, outside the timed iterations.
    compare("DotProduct_vav", name,
            [=] {
                return pick<T>(oktmDotProduct_vav_32f, oktmDotProduct_vav_64f)(o.x.data(), o.vector, o.element,
                                                                               o.y.data(), o.element, dots, N, batch);
            },
            {loop("Eigen", [=, y = o.y[0]](int i) { dots[i] = o.x[i].dot(y); })});
    // Eigen's cross() accepts only vectors of three elements here, so the branch has to be
    // discarded at compile time for other N.
    if constexpr (N == 3)
        compare("CrossProduct_vava", name,
                [=] {
                    return pick<T>(oktmCrossProduct_vava_32f,
                                   oktmCrossProduct_vava_64f)(o.x.data(), o.vector, o.element, o.y.data(), o.vector,
                                                              o.element, o.d.data(), o.vector, o.element, batch);
                },
                {loop("Eigen", [=](int i) { o.d[i] = o.x[i].cross(o.y[i]); })});
}

/// One product whose order is known only at run time.
template <class T, CBLAS_TRANSPOSE use>
void compareSingle(int order) {
    using Square = Eigen::Map<Fixed<T, Eigen::Dynamic>>;
    using Column = Eigen::Map<Fixed<T, Eigen::Dynamic, 1>>;
    constexpr int element = sizeof(T);
    constexpr bool plain = use == CblasNoTrans;
    const auto a = randomElements<T>(order * order), x = randomElements<T>(order), d = randomElements<T>(order);
    // The conditional operator needs both sides to have one type, which works because the plain
    // and the transposed function have the same signature.
    const auto multiply = plain ? pick<T>(oktmMul_mv_32f, oktmMul_mv_64f) : pick<T>(oktmMul_tv_32f, oktmMul_tv_64f);
    const auto eigen = [=] {
        if constexpr (plain)
            Column(d.get(), order).noalias() = Square(a.get(), order, order) * Column(x.get(), order);
        else
            Column(d.get(), order).noalias() = Square(a.get(), order, order).transpose() * Column(x.get(), order);
    };
    // Each call computes a single product, hence objects = 1 in place of a whole batch. The rows
    // are dense: order 16 in 64f gives a row stride of 128 bytes.
    compare(plain ? "Mul_mv" : "Mul_tv", caseName<T>(order),
            [=] {
                return multiply(a.get(), order * element, element, order, order, x.get(), element, order, d.get(),
                                element);
            },
            {{"Eigen, dynamic", eigen}, {"OpenBLAS", [=] { gemv(use, order, a.get(), x.get(), d.get()); }}},
            {.objects = 1});
}

/// A shape without a path of its own.
template <class T, int rows, int columns>
void compareOtherShape() {
    const Array<T, rows, columns> a;
    const Array<T, columns, 1> x;
    const Array<T, rows, 1> d;
    compare("Mul_mava, other shapes", caseName<T>(rows) + "x" + std::to_string(columns),
            [=] {
                // Width goes before height: a 3x4 matrix passes 4, 3, reads x vectors of 4
                // elements and writes d vectors of 3.
                return pick<T>(oktmMul_mava_32f, oktmMul_mava_64f)(
                    a.data(), a.objectStride, a.rowStride, a.elementStride, columns, rows, x.data(), x.objectStride,
                    x.elementStride, columns, d.data(), d.objectStride, d.elementStride, batch);
            },
            {loop("Eigen", [=](int i) { d[i].noalias() = a[i] * x[i]; })});
}

template <class T>
void compareAnySizes() {
    for (const int order : {4, 16, 64}) {
        compareSingle<T, CblasNoTrans>(order);
        compareSingle<T, CblasTrans>(order);
    }
    compareOtherShape<T, 3, 4>();
    compareOtherShape<T, 12, 12>();
}

} // namespace

// The operands live for one case only; the closures made from them keep their own copies of the
// Operands object.
void define() {
    forEachCase([]<class T, int N>(const std::string& name) {
        const Operands<T, N> operands;
        compareOneMatrix(name, operands);
        compareMatrixArrays(name, operands);
        compareVectors(name, operands);
    });
    compareAnySizes<float>();
    compareAnySizes<double>();
}

} // namespace bench
