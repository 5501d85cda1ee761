// Orders and shapes without a path of their own.
#include "cholesky_qr/systems.h"

namespace bench {
namespace {

// Orders 10 and 32 run against LAPACK alone, while the 8x3 shape also meets Eigen. That shape is
// measured with QR only, because the constructor of Systems makes just the square matrices
// positive definite, as Cholesky needs.
template <class T>
void compareGeneralPaths() {
    const Systems<T, 10> medium;
    const Systems<T, 32> large;
    const Systems<T, 8, 3> tall;
    const std::string type = pick<T>("32f ", "64f ");
    // The type prefix ends in a space, so the name becomes "32f 10" for float.
    compare("CholeskyDecomp_ma + BackSubst_mava, any order", type + "10", [=] { return medium.cholesky(); },
            {medium.lapackCholesky()});
    compare("CholeskyDecomp_ma + BackSubst_mava, any order", type + "32", [=] { return large.cholesky(); },
            {large.lapackCholesky()});
    compare("QRDecomp_ma + BackSubst_mava, any shape", type + "8x3", [=] { return tall.qr(); },
            {tall.eigenQr(), tall.lapackQr()});
    compare("QRDecomp_ma + BackSubst_mava, any shape", type + "10", [=] { return medium.qr(); }, {medium.lapackQr()});
    compare("QRDecomp_ma + BackSubst_mava, any shape", type + "32", [=] { return large.qr(); }, {large.lapackQr()});
}

} // namespace

void defineGeneralPaths() {
    compareGeneralPaths<float>();
    compareGeneralPaths<double>();
}

} // namespace bench
