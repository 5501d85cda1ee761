// The general path, on an order without a path of its own.
#include "lu/comparisons.h"

namespace bench {

void defineGeneralPath() {
    const std::string general = ", general path";
    defineSolving<double, 8>(caseName<double>(8), general);
    defineInversion<double, 8>(caseName<double>(8), general);
    defineMeasures<double, 8>(caseName<double>(8), general);
}

} // namespace bench
