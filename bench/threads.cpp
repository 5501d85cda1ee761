// Teams against one thread. This is a program of its own because idle workers spin, which would slow other timings.
#include "support/bench.h"

#include <omp.h>

#include <cstring>

namespace bench {
namespace {

constexpr int million = 1'000'000;

/// A call on the first `count` objects of its arrays.
using Job = std::function<OktResult(int count)>;

template <class T, int N>
Job products(int capacity) {
    const Array<T, N> a(capacity), b(capacity), c(capacity);
    return [=](int count) {
        constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
        return pick<T>(oktmMul_mama_32f, oktmMul_mama_64f)(a.data(), object, row, element, N, N, b.data(), object, row,
                                                           element, N, N, c.data(), object, row, element, count);
    };
}

/// Symmetric matrices with a dominant diagonal: neither inversion nor the eigen solver finds them singular.
Array<double, 4> regularMatrices(int count) {
    const Array<double, 4> a(count);
    for (int i = 0; i < count; ++i)
        a[i] = (a[i] + a[i].transpose()).eval() / 2 + 5 * Fixed<double, 4>::Identity();
    return a;
}

Job inverses(int capacity) {
    const Array<double, 4> a = regularMatrices(capacity), inverse(capacity), work(2);
    return [=](int count) {
        constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
        return oktmInvert_ma_64f(a.data(), object, row, element, work.data(), inverse.data(), object, row, element, 4,
                                 count);
    };
}

Job eigenpairs(int capacity) {
    const Array<double, 4> a = regularMatrices(capacity), vectors(capacity), work(1);
    const Array<double, 4, 1> values(capacity);
    return [=](int count) {
        constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
        return oktmEigenValuesVectorsSym_ma_64f(a.data(), object, row, element, work.data(), vectors.data(), object,
                                                row, element, values.data(), 4, count);
    };
}

/// What the memory alone allows: each thread copies its share of as many bytes as a million 4x4 doubles take.
Job copies(int capacity) {
    const Array<double, 4> from(capacity), to(capacity);
    return [=](int count) {
#pragma omp parallel
        {
            const int share = count / omp_get_num_threads(), first = share * omp_get_thread_num();
            std::memcpy(to[first].data(), from[first].data(), std::size_t{from.objectStride} * share);
        }
        return oktStatusOk;
    };
}

/// What the memory allows for the traffic of the products: each thread adds its share of two arrays into a third, each
/// as large as a million 4x4 matrices. The products take about as long where memory is what limits them.
template <class T>
Job sums(int capacity) {
    const Array<T, 4> a(capacity), b(capacity), c(capacity);
    return [=](int count) {
#pragma omp parallel
        {
            const int share = count / omp_get_num_threads(), first = share * omp_get_thread_num();
            const T *const x = a[first].data(), *const y = b[first].data();
            T* const z = c[first].data();
            for (std::size_t k = 0; k < std::size_t{a.size} * share; ++k)
                z[k] = x[k] + y[k];
        }
        return oktStatusOk;
    };
}

void compareTeam(const std::string& operation, const std::string& name, const Job& job, int count, int threads) {
    const auto alone = [=] {
        omp_set_num_threads(1);
        job(count);
    };
    compare(operation, name, [=] { return job(count); }, {{"one thread", alone}},
            {.threads = threads, .objects = count});
}

void compareTeamSizes(const std::string& operation, const Job& job, int count) {
    for (const int threads : {2, 4, 8})
        compareTeam(operation, std::to_string(threads) + " threads", job, count, threads);
}

/// From the smallest count that forks upwards, to show where a team begins to pay.
void compareCounts(const std::string& operation, const Job& job, std::initializer_list<int> counts) {
    for (const int count : counts)
        compareTeam(operation + " on 8 threads, by count", std::to_string(count), job, count, 8);
}

} // namespace

void define() {
    const Job floats = products<float, 4>(million), inverse = inverses(million), eigen = eigenpairs(20'000);
    compareTeamSizes("Mul_mama, a million 32f 4x4", floats, million);
    compareTeamSizes("Mul_mama, a million 64f 4x4", products<double, 4>(million), million);
    compareTeamSizes("Mul_mama, 50,000 32f 4x4", floats, 50'000);
    compareTeamSizes("Invert_ma, a million 64f 4x4", inverse, million);
    compareTeamSizes("EigenValuesVectorsSym_ma, 20,000 64f 4x4", eigen, 20'000);
    compareTeamSizes("memcpy, a million 64f 4x4", copies(million), million);
    compareTeamSizes("a + b, a million 32f 4x4", sums<float>(million), million);
    compareTeamSizes("a + b, a million 64f 4x4", sums<double>(million), million);

    compareCounts("Mul_mama 32f 3x3", products<float, 3>(30'000), {93, 300, 1000, 3000, 10'000, 30'000});
    compareCounts("Invert_ma 64f 4x4", inverse, {120, 300, 1000, 3000, 10'000});
    compareCounts("EigenValuesVectorsSym_ma 64f 4x4", eigen, {20, 30, 100, 300, 1000});
}

} // namespace bench
