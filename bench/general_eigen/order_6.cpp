/*
 * Instantiates the general eigenvalue cases of order 6 for float and double.
 */
#include "general_eigen/problems.h"

namespace bench {

template void defineCase<float, 6>(const std::string& name);
template void defineCase<double, 6>(const std::string& name);

} // namespace bench
