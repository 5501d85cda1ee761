#include "support/bench.h"

void bench::define() {
    forEachCase([]<class T, int N>(const std::string& name) {
        const Array<T, N, 1> a, b, c;
        constexpr int object = a.objectStride, element = a.elementStride;
        const auto add = pick<T>(oktmAdd_vava_32f, oktmAdd_vava_64f);
        compare("Add_vava", name,
                [=] {
                    return add(a.data(), object, element, b.data(), object, element, c.data(), object, element, N,
                               batch);
                },
                {loop("Eigen", [=](int i) { c[i] = a[i] + b[i]; })});
    });
}
