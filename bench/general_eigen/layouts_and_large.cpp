// The pointer layouts, and an order without a path of its own.
#include "general_eigen/problems.h"

namespace bench {
namespace {

// Both layouts are measured for float of order 4 only, against the same Eigen loop over dense
// matrices. Each closure copies p; the copies share the work buffer through its shared_ptr and
// keep it alive.
void comparePointerLayouts() {
    const Problems<float, 4> p;
    const auto objectPointers = [p] {
        return oktmEigenValuesVectorsRight_ma_32f_L(p.a.objectPointers(), 0, p.row, p.element, p.right.objectPointers(),
                                                    0, p.row, p.element, p.re.data(), p.im.data(), 4, batch,
                                                    p.work.get());
    };
    // With element pointers the only stride is the one between matrices, p.object.
    const auto elementPointers = [p] {
        return oktmEigenValuesVectorsRight_ma_32f_P(p.a.elementPointers(), 0, p.object, p.right.elementPointers(), 0,
                                                    p.object, p.re.data(), p.im.data(), 4, batch, p.work.get());
    };
    compare("EigenValuesVectorsRight_ma_L", caseName<float>(4), objectPointers, {eigenLoop<true>(p)});
    compare("EigenValuesVectorsRight_ma_P", caseName<float>(4), elementPointers, {eigenLoop<true>(p)});
}

// LAPACK is the only opponent here. The job letters match the work: 'N' computes no vectors, 'V',
// 'V' both the left and the right ones.
template <class T, int N>
void compareLargeOrder() {
    const Problems<T, N> p;
    compare("EigenValues_ma, large", caseName<T>(N), values(p), {lapackLoop(p, 'N', 'N')});
    compare("EigenValuesVectors_ma, large", caseName<T>(N), bothVectors(p), {lapackLoop(p, 'V', 'V')});
}

} // namespace

void defineLayoutsAndLargeOrder() {
    comparePointerLayouts();
    compareLargeOrder<float, 20>();
    compareLargeOrder<double, 20>();
}

} // namespace bench
