// Orders without a path of their own.
#include "symmetric_eigen/problems.h"

namespace bench {
namespace {

template <class T, int N>
void compareLarger() {
    const Problems<T, N> p;
    compare("EigenValuesVectorsSym_ma, any order", caseName<T>(N), [=] { return p.eigenpairs(); }, {p.lapack()});
}

} // namespace

void defineLargerOrders() {
    compareLarger<float, 10>();
    compareLarger<double, 10>();
    compareLarger<float, 20>();
    compareLarger<double, 20>();
}

} // namespace bench
