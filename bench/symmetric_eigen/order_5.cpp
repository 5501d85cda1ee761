/*
 * Instantiates the symmetric eigenproblem comparisons of order 5 for both element types.
 */
#include "symmetric_eigen/problems.h"

namespace bench {

template void defineCase<float, 5>(const std::string& name);
template void defineCase<double, 5>(const std::string& name);

} // namespace bench
