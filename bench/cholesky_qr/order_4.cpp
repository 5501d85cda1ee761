/*
 * Instantiates the order-4 Cholesky and QR cases for float and double.
 */
#include "cholesky_qr/systems.h"

namespace bench {

template void defineCase<float, 4>(const std::string& name);
template void defineCase<double, 4>(const std::string& name);

} // namespace bench
