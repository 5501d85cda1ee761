// Sees only the declaration of defineCase: its instances are in the files of the orders, one for each.
#include "support/bench.h"

namespace bench {

void defineLayoutsAndLargeOrder();

void define() {
    forEachCase([]<class T, int N>(const std::string& name) { defineCase<T, N>(name); });
    defineLayoutsAndLargeOrder();
}

} // namespace bench
