#include "support/bench.h"

#include <cstring>

namespace bench {
namespace {

template <class T, int N>
void transposeArrays(const std::string& name) {
    const Array<T, N> a, b;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    const Contender eigen = loop("Eigen", [=](int i) { b[i] = a[i].transpose(); });
    const auto standard = pick<T>(oktmTranspose_ma_32f, oktmTranspose_ma_64f);
    const auto byObject = pick<T>(oktmTranspose_ma_32f_L, oktmTranspose_ma_64f_L);
    compare("Transpose_ma", name,
            [=] { return standard(a.data(), object, row, element, N, N, b.data(), object, row, element, batch); },
            {eigen});
    compare(
        "Transpose_ma _L", name,
        [=] { return byObject(a.objectPointers(), 0, row, element, N, N, b.objectPointers(), 0, row, element, batch); },
        {eigen});
}

template <class T>
void transposeLarge(int order) {
    const std::size_t size = std::size_t(order) * order;
    const auto a = randomElements<T>(size), b = randomElements<T>(size);
    const int element = sizeof(T), row = order * element;
    const auto transpose = pick<T>(oktmTranspose_m_32f, oktmTranspose_m_64f);
    using Map = Eigen::Map<Fixed<T, Eigen::Dynamic>>;
    compare("Transpose_m, large", caseName<T>(order),
            [=] { return transpose(a.get(), row, element, order, order, b.get(), row, element); },
            {{"memcpy", [=] { std::memcpy(b.get(), a.get(), size * sizeof(T)); }},
             {"Eigen", [=] { Map(b.get(), order, order) = Map(a.get(), order, order).transpose(); }}},
            {.bytes = 2.0 * size * sizeof(T)});
}

} // namespace

void define() {
    forEachCase([]<class T, int N>(const std::string& name) { transposeArrays<T, N>(name); });
    for (const int order : {200, 1000, 4000}) {
        transposeLarge<float>(order);
        transposeLarge<double>(order);
    }
}

} // namespace bench
