/*
 * Measures oktm's sums, differences, scalings and linear combinations of small vectors and
 * matrices against the same expressions in Eigen. define() runs the vector, matrix and layout
 * cases for each type and order that forEachCase supplies, then a few other sizes for float and
 * double. A comparison pairs a closure that calls oktm with addresses and byte strides with a loop
 * whose step handles the object of index i. The last comparison differs: it sets a scaling of 256
 * MiB against memcpy.
 */
#include "support/bench.h"

#include <cstring>

namespace bench {
namespace {

// The operand letters in the case names follow the arguments: va is an array of vectors with an
// object stride, v one vector, c one constant and ca an array with a constant for each vector.
template <class T, int N>
void defineVectorCases(const std::string& name) {
    const Array<T, N, 1> a, b, d;
    const Array<T, 1, 1> constants;
    constexpr int object = a.objectStride, element = a.elementStride;
    // The single constants are the first two entries of the array that the vaca cases use, so the
    // batch must hold at least two objects.
    const T scale = constants[0](0), scale2 = constants[1](0);
    // A copy of the first vector of b. The oktm calls for a single vector get b.data() without an
    // object stride and so read the same values.
    const Fixed<T, N, 1> single = b[0];
    // clang-format off
    compare("Add_vava", name, [=] {
        return pick<T>(oktmAdd_vava_32f, oktmAdd_vava_64f)(
            a.data(), object, element, b.data(), object, element, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = a[i] + b[i]; })});
    compare("Add_vav", name, [=] {
        return pick<T>(oktmAdd_vav_32f, oktmAdd_vav_64f)(
            a.data(), object, element, b.data(), element, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = a[i] + single; })});
    // Eigen adds a scalar only to arrays, not to matrices, hence array() in the step.
    compare("Add_vac", name, [=] {
        return pick<T>(oktmAdd_vac_32f, oktmAdd_vac_64f)(
            a.data(), object, element, scale, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = a[i].array() + scale; })});
    // The constants are one element apart, so their stride is the element stride: constant i
    // belongs to vector i.
    compare("Add_vaca", name, [=] {
        return pick<T>(oktmAdd_vaca_32f, oktmAdd_vaca_64f)(
            a.data(), object, element, constants.data(), element, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = a[i].array() + constants[i](0); })});
    compare("Mul_vaca", name, [=] {
        return pick<T>(oktmMul_vaca_32f, oktmMul_vaca_64f)(
            a.data(), object, element, constants.data(), element, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = a[i] * constants[i](0); })});
    compare("LComb_vava", name, [=] {
        return pick<T>(oktmLComb_vava_32f, oktmLComb_vava_64f)(
            a.data(), object, element, b.data(), object, element, scale, scale2, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = scale * a[i] + scale2 * b[i]; })});
    compare("Saxpy_vava", name, [=] {
        return pick<T>(oktmSaxpy_vava_32f, oktmSaxpy_vava_64f)(
            a.data(), object, element, b.data(), object, element, scale, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = scale * a[i] + b[i]; })});
    // The scale applies to the first operand, here the array a. With scale 2, a = 3 and b = 5 the
    // result is 2 * 3 + 5 = 11.
    compare("Saxpy_vav", name, [=] {
        return pick<T>(oktmSaxpy_vav_32f, oktmSaxpy_vav_64f)(
            a.data(), object, element, b.data(), element, scale, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = scale * a[i] + single; })});
    // The roles are swapped: the single vector comes first and is scaled, then a is added. The
    // numbers above give 2 * 5 + 3 = 13, so the argument order matters.
    compare("Saxpy_vva", name, [=] {
        return pick<T>(oktmSaxpy_vva_32f, oktmSaxpy_vva_64f)(
            b.data(), element, a.data(), object, element, scale, d.data(), object, element, N, batch);
    }, {loop("Eigen", [=](int i) { d[i] = scale * single + a[i]; })});
    // clang-format on
}

template <class T, int N>
void defineMatrixCases(const std::string& name) {
    const Array<T, N> a, b, d;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    // Both the scale and the single matrix come from the start of b, which is where oktm reads
    // them when it gets b.data() without an object stride.
    const T scale = b[0](0);
    const Fixed<T, N> single = b[0];
    // The helpers capture by reference because they are called only within this function, while
    // the closure handed to compare copies what it uses. Both function variants are passed in, as
    // pick chooses by T.
    const auto twoArrays = [&](const char* operation, auto for32f, auto for64f, auto step) {
        const auto ours = [=] {
            return pick<T>(for32f, for64f)(a.data(), object, row, element, b.data(), object, row, element, d.data(),
                                           object, row, element, N, N, batch);
        };
        compare(operation, name, ours, {loop("Eigen", step)});
    };
    // Here b has no object stride, so its first matrix is combined with each matrix of a.
    const auto oneArray = [&](const char* operation, auto for32f, auto for64f, auto step) {
        const auto ours = [=] {
            return pick<T>(for32f, for64f)(a.data(), object, row, element, b.data(), row, element, d.data(), object,
                                           row, element, N, N, batch);
        };
        compare(operation, name, ours, {loop("Eigen", step)});
    };
    const auto scaled = [&](const char* operation, auto for32f, auto for64f, auto step) {
        const auto ours = [=] {
            return pick<T>(for32f, for64f)(a.data(), object, row, element, scale, d.data(), object, row, element, N, N,
                                           batch);
        };
        compare(operation, name, ours, {loop("Eigen", step)});
    };
    // clang-format off
    twoArrays("Add_mama", oktmAdd_mama_32f, oktmAdd_mama_64f, [=](int i) { d[i] = a[i] + b[i]; });
    twoArrays("Sub_mama", oktmSub_mama_32f, oktmSub_mama_64f, [=](int i) { d[i] = a[i] - b[i]; });
    // A t in the name stands for a transposed operand: the first in tama, the second in mata, both
    // in tata. The matrices are square, so the sizes N, N hold for either orientation, and d is a
    // separate array, so no step overwrites what it still has to read.
    twoArrays("Add_tama", oktmAdd_tama_32f, oktmAdd_tama_64f, [=](int i) { d[i] = a[i].transpose() + b[i]; });
    twoArrays("Sub_mata", oktmSub_mata_32f, oktmSub_mata_64f, [=](int i) { d[i] = a[i] - b[i].transpose(); });
    // Transposing the difference once gives the same result as subtracting two transposes.
    twoArrays("Sub_tata", oktmSub_tata_32f, oktmSub_tata_64f, [=](int i) { d[i] = (a[i] - b[i]).transpose(); });
    oneArray ("Add_mam",  oktmAdd_mam_32f,  oktmAdd_mam_64f,  [=](int i) { d[i] = a[i] + single; });
    oneArray ("Sub_mat",  oktmSub_mat_32f,  oktmSub_mat_64f,  [=](int i) { d[i] = a[i] - single.transpose(); });
    oneArray ("Sub_tam",  oktmSub_tam_32f,  oktmSub_tam_64f,  [=](int i) { d[i] = a[i].transpose() - single; });
    scaled   ("Mul_mac",  oktmMul_mac_32f,  oktmMul_mac_64f,  [=](int i) { d[i] = scale * a[i]; });
    scaled   ("Mul_tac",  oktmMul_tac_32f,  oktmMul_tac_64f,  [=](int i) { d[i] = scale * a[i].transpose(); });
    // clang-format on
}

/// Layouts other than the dense one. Eigen gets the same tables and run-time strides.
template <class T, int N>
void defineLayoutCases(const std::string& name) {
    const Array<T, N> a, b, d;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    // Looks the address up in the pointer table on each access, so that Eigen pays for the same
    // indirection as oktm.
    const auto pointedAt = [](const Array<T, N>& x, int i) { return Eigen::Map<Fixed<T, N>>(x.objectPointers()[i]); };
    const auto addAtElementPointers = pick<T>(oktmAdd_mama_32f_P, oktmAdd_mama_64f_P);
    const Contender denseEigen = loop("dense Eigen", [=](int i) { d[i] = a[i] + b[i]; });
    // Treats the storage as N * N planes of batch elements each, which fills it exactly. Element k
    // of object i is then at k * batch + i, so neighbouring objects are one element apart. The
    // values are random, so regrouping them does no harm.
    const auto planesOf = [](const Array<T, N>& x) {
        std::array<T*, N * N> planes;
        for (int k = 0; k < N * N; ++k)
            planes[k] = x.data() + k * batch;
        return planes;
    };
    using Strides = Eigen::Stride<Eigen::Dynamic, Eigen::Dynamic>;
    // Eigen counts strides in elements, oktm in bytes. A matrix with doubled strides spreads over
    // two dense ones: for N = 3 its last element is at 2 * 6 + 2 * 2 = 16, within the 18 elements
    // of the pair. Object i therefore starts at x[2 * i].
    const auto everyOther = [strides = Strides(2 * N, 2)](const Array<T, N>& x, int i) {
        return Eigen::Map<Fixed<T, N>, Eigen::Unaligned, Strides>(x[2 * i].data(), strides);
    };
    // clang-format off
    compare("Add_mama_L", name, [=] {
        return pick<T>(oktmAdd_mama_32f_L, oktmAdd_mama_64f_L)(a.objectPointers(), 0, row, element,
            b.objectPointers(), 0, row, element, d.objectPointers(), 0, row, element, N, N, batch);
    }, {loop("Eigen", [=](int i) { pointedAt(d, i) = pointedAt(a, i) + pointedAt(b, i); })});
    // The pointers lead to the elements of the first matrix, and the object stride leads on to the
    // following matrices.
    compare("Add_mama_P, structs", name, [=] {
        return addAtElementPointers(a.elementPointers(), 0, object, b.elementPointers(), 0, object,
                                    d.elementPointers(), 0, object, N, N, batch);
    }, {denseEigen});
    // The pointer tables are captured by value, so the closure owns the arrays whose addresses it
    // passes.
    compare("Add_mama_P, planes", name, [=, x = planesOf(a), y = planesOf(b), z = planesOf(d)] {
        return addAtElementPointers(x.data(), 0, element, y.data(), 0, element, z.data(), 0, element, N, N, batch);
    }, {denseEigen});
    // Doubled strides leave room for only half the batch. The count is halved in the call, in
    // Eigen's loop and in the options, and the three must agree.
    compare("Add_mama, strided", name, [=] {
        return pick<T>(oktmAdd_mama_32f, oktmAdd_mama_64f)(a.data(), 2 * object, 2 * row, 2 * element,
            b.data(), 2 * object, 2 * row, 2 * element, d.data(), 2 * object, 2 * row, 2 * element, N, N, batch / 2);
    }, {loop("Eigen", [=](int i) { everyOther(d, i) = everyOther(a, i) + everyOther(b, i); }, batch / 2)},
    {.objects = batch / 2});
    // clang-format on
}

/// One call, a general shape, and a batch far larger than the caches.
template <class T>
void defineOtherSizes() {
    constexpr int element = sizeof(T);
    const auto addSingle = pick<T>(oktmAdd_mm_32f, oktmAdd_mm_64f);
    const Array<T, 3> a, b, d;
    // Each object costs a call of its own, so the overhead of calling is part of the result.
    const auto addEach = callForEach([=](int i) {
        return addSingle(a[i].data(), 3 * element, element, b[i].data(), 3 * element, element, d[i].data(), 3 * element,
                         element, 3, 3);
    });
    compare("Add_mm, one call", caseName<T>(3), addEach, {loop("Eigen", [=](int i) { d[i] = a[i] + b[i]; })});

    const Array<T, 12> x, y, z;
    // Adds the 10x10 corners of 12x12 matrices. The strides stay those of the full matrix while
    // the sizes are 10: for float a row is 48 bytes long, of which 40 are used and 8 skipped.
    const auto addCorners = [=] {
        constexpr int object = x.objectStride, row = x.rowStride;
        return pick<T>(oktmAdd_mama_32f, oktmAdd_mama_64f)(x.data(), object, row, element, y.data(), object, row,
                                                           element, z.data(), object, row, element, 10, 10, batch);
    };
    const auto corner = [](const Array<T, 12>& whole, int i) { return whole[i].topLeftCorner(10, 10); };
    compare("Add_mama, padded", caseName<T>(10), addCorners,
            {loop("Eigen", [=](int i) { corner(z, i) = corner(x, i) + corner(y, i); })});

    // The size fits an int and divides evenly: 4194304 float matrices of 64 bytes, or 2097152
    // double matrices of 128 bytes.
    constexpr int bytes = 256 << 20, count = bytes / Array<T, 4>::objectStride;
    const auto from = randomElements<T>(bytes / element), to = randomElements<T>(bytes / element);
    const auto scaleAll = [=] {
        return pick<T>(oktmMul_mac_32f, oktmMul_mac_64f)(from.get(), 16 * element, 4 * element, element, 3, to.get(),
                                                         16 * element, 4 * element, element, 4, 4, count);
    };
    // memcpy moves the same bytes without arithmetic, which shows what the memory traffic alone
    // costs. The options count the bytes twice, once read and once written.
    compare("Mul_mac, 256 MiB", caseName<T>(4), scaleAll,
            {{"memcpy", [=] { std::memcpy(to.get(), from.get(), bytes); }}}, {.bytes = 2.0 * bytes, .objects = count});
}

} // namespace

void define() {
    forEachCase([]<class T, int N>(const std::string& name) {
        defineVectorCases<T, N>(name);
        defineMatrixCases<T, N>(name);
        defineLayoutCases<T, N>(name);
    });
    defineOtherSizes<float>();
    defineOtherSizes<double>();
}

} // namespace bench
