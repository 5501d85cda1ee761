/*
 * Times the functions that move elements without arithmetic: transposing, copying, extracting to
 * dense memory and loading identities. Each template sets up its arrays, picks the function of its
 * element type and registers closures with `compare`; nothing runs until `define` has returned.
 * Most operations are measured in three addressings: strides from one base pointer, a table of
 * object pointers and a table of element pointers. The peers are Eigen and, where whole blocks can
 * be moved, memcpy.
 */
#include "support/bench.h"

#include <cstring>

namespace bench {
namespace {

template <class T, int N>
void transposeArrays(const std::string& name) {
    const Array<T, N> a, b;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    using Map = Eigen::Map<Fixed<T, N>>;
    // The functions are picked before the closures are made, so a timed run only calls through a
    // stored pointer.
    const auto standard = pick<T>(oktmTranspose_ma_32f, oktmTranspose_ma_64f);
    const auto byObject = pick<T>(oktmTranspose_ma_32f_L, oktmTranspose_ma_64f_L);
    const auto byElement = pick<T>(oktmTranspose_ma_32f_P, oktmTranspose_ma_64f_P);
    // Strides are in bytes: for double and N = 3 an element takes 8, a row 24 and an object 72.
    compare("Transpose_ma", name,
            [=] { return standard(a.data(), object, row, element, N, N, b.data(), object, row, element, batch); },
            {loop("Eigen", [=](int i) { b[i] = a[i].transpose(); })});
    // Eigen reads the same pointer tables here, so both sides pay for loading an address for each
    // matrix.
    compare(
        "Transpose_ma_L", name,
        [=] { return byObject(a.objectPointers(), 0, row, element, N, N, b.objectPointers(), 0, row, element, batch); },
        {loop("Eigen", [=](int i) { Map(b.objectPointers()[i]) = Map(a.objectPointers()[i]).transpose(); })});
    // The peer's name says that it works on the dense arrays directly and not through the element
    // table.
    compare("Transpose_ma_P", name,
            [=] { return byElement(a.elementPointers(), 0, object, N, N, b.elementPointers(), 0, object, batch); },
            {loop("dense Eigen", [=](int i) { b[i] = a[i].transpose(); })});
}

/// Element pointers as that layout is meant for: one array of a batch's elements for each position.
template <class T, int N>
void transposeStructsOfArrays(const std::string& name) {
    // Each block holds N * N runs of 512 elements, one run for each matrix position.
    const auto a = randomElements<T>(std::size_t{N} * N * batch), b = randomElements<T>(std::size_t{N} * N * batch);
    // The source's positions, then the destination's. The contenders keep the elements as long as they last.
    const auto tables = std::make_shared<std::vector<T*>>();
    // Entry k points to the start of run k, that is 512 * k elements into its block. For N = 3 the
    // source takes entries 0 to 8 and the destination entries 9 to 17, hence the offset of N * N
    // in the calls below.
    for (T* const base : {a.get(), b.get()})
        for (int k = 0; k < N * N; ++k)
            tables->push_back(base + std::size_t{batch} * k);
    const auto transpose = pick<T>(oktmTranspose_ma_32f_P, oktmTranspose_ma_64f_P);
    constexpr int element = sizeof(T);
    // The table holds raw pointers that own nothing, so the pair in each closure is what stops the
    // blocks from being freed when this function returns. The stride between objects is one
    // element, as neighbours in a run belong to successive matrices.
    compare("Transpose_ma_P, struct of arrays", name,
            [=, keep = std::pair(a, b)] {
                return transpose(tables->data(), 0, element, N, N, tables->data() + N * N, 0, element, batch);
            },
            {{"memcpy", [=, keep = std::pair(a, b)] {
                  // This is a real transpose, made by copying whole runs. For N = 3, r = 0 and c =
                  // 1, source entry 1 goes to entry 9 + 3 = 12, the destination's row 1, column 0.
                  for (int r = 0; r < N; ++r)
                      for (int c = 0; c < N; ++c)
                          std::memcpy((*tables)[N * N + c * N + r], (*tables)[r * N + c], std::size_t{element} * batch);
              }}});
}

/// A shape that has no path of its own.
template <class T, int height, int width>
void transposeOblongs() {
    // The source has `height` rows of `width` elements and the destination the reverse, so each
    // needs its own row stride. For float and 3 by 4 these are 16 bytes and 12 bytes, while both
    // objects take 48.
    const Array<T, height, width> a;
    const Array<T, width, height> b;
    const auto transpose = pick<T>(oktmTranspose_ma_32f, oktmTranspose_ma_64f);
    compare("Transpose_ma, general", caseName<T>(height) + "x" + std::to_string(width),
            [=] {
                // The size passed is the source's, width first.
                return transpose(a.data(), a.objectStride, a.rowStride, a.elementStride, width, height, b.data(),
                                 b.objectStride, b.rowStride, b.elementStride, batch);
            },
            {loop("Eigen", [=](int i) { b[i] = a[i].transpose(); })});
}

/// What a call costs, against Eigen's inlined code.
template <class T>
void transposeOneByOne() {
    const Array<T, 3> a, b;
    constexpr int row = a.rowStride, element = a.elementStride;
    const auto transpose = pick<T>(oktmTranspose_m_32f, oktmTranspose_m_64f);
    // One run makes 512 separate calls and merges their statuses, and the table divides the time
    // by 512, so it shows the cost of a single call.
    compare("Transpose_m, one call", caseName<T>(3),
            callForEach([=](int i) { return transpose(a[i].data(), row, element, 3, 3, b[i].data(), row, element); }),
            {loop("Eigen", [=](int i) { b[i] = a[i].transpose(); })});
}

template <class T>
void transposeLarge(int order) {
    // The order is widened before the multiplication, so the element count is computed in
    // std::size_t and not in int.
    const std::size_t size = std::size_t(order) * order;
    const auto a = randomElements<T>(size), b = randomElements<T>(size);
    const int element = sizeof(T), row = order * element;
    const auto transpose = pick<T>(oktmTranspose_m_32f, oktmTranspose_m_64f);
    using Map = Eigen::Map<Fixed<T, Eigen::Dynamic>>;
    // The memcpy peer moves the same number of bytes without rearranging them, which gives a
    // yardstick for the transpose. The byte count is doubled because each element is read once and
    // written once: order 1000 in float makes 8,000,000 bytes, so a run of 1 ms shows as 8.0 GB/s.
    compare("Transpose_m, large", caseName<T>(order),
            [=] { return transpose(a.get(), row, element, order, order, b.get(), row, element); },
            {{"memcpy", [=] { std::memcpy(b.get(), a.get(), size * sizeof(T)); }},
             {"Eigen", [=] { Map(b.get(), order, order) = Map(a.get(), order, order).transpose(); }}},
            {.bytes = 2.0 * size * sizeof(T)});
}

/// Through tables the copies promise an element loop, two elements to a turn; the peers move whole registers.
template <class T, int N>
void copyArrays(const std::string& name) {
    const Array<T, N> a, b;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    using Map = Eigen::Map<Fixed<T, N>>;
    // The two suffix letters name the addressing of the source and of the destination, which agree
    // in all three picks.
    const auto standard = pick<T>(oktmCopy_ma_32f_SS, oktmCopy_ma_64f_SS);
    const auto byObject = pick<T>(oktmCopy_ma_32f_LL, oktmCopy_ma_64f_LL);
    const auto byElement = pick<T>(oktmCopy_ma_32f_PP, oktmCopy_ma_64f_PP);
    // The objects lie back to back, so memcpy can take the batch as one block: for float and N = 4
    // that is 64 * 512 = 32768 bytes.
    compare("Copy_ma_SS", name,
            [=] { return standard(a.data(), object, row, element, b.data(), object, row, element, N, N, batch); },
            {loop("Eigen", [=](int i) { b[i] = a[i]; }),
             {"memcpy", [=] { std::memcpy(b.data(), a.data(), std::size_t{object} * batch); }}});
    compare(
        "Copy_ma_LL", name,
        [=] { return byObject(a.objectPointers(), 0, row, element, b.objectPointers(), 0, row, element, N, N, batch); },
        {loop("Eigen", [=](int i) { Map(b.objectPointers()[i]) = Map(a.objectPointers()[i]); })});
    compare("Copy_ma_PP", name,
            [=] { return byElement(a.elementPointers(), 0, object, b.elementPointers(), 0, object, N, N, batch); },
            {loop("dense Eigen", [=](int i) { b[i] = a[i]; })});
}

/// Into dense memory, as stored and as the transpose.
template <class T, int N>
void extractArrays(const std::string& name) {
    // Only the data pointer of b is handed to the extracting functions, without strides. That
    // works because its matrices are packed row by row with no gaps, which is also how Eigen reads
    // them.
    const Array<T, N> a, b;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    using Map = Eigen::Map<Fixed<T, N>>;
    const auto standard = pick<T>(oktmExtract_ma_32f, oktmExtract_ma_64f);
    const auto byObject = pick<T>(oktmExtract_ma_32f_L, oktmExtract_ma_64f_L);
    const auto byElement = pick<T>(oktmExtract_ma_32f_P, oktmExtract_ma_64f_P);
    const auto transposing = pick<T>(oktmExtract_ta_32f, oktmExtract_ta_64f);
    compare("Extract_ma", name, [=] { return standard(a.data(), object, row, element, b.data(), N, N, batch); },
            {loop("Eigen", [=](int i) { b[i] = a[i]; })});
    compare("Extract_ma_L", name, [=] { return byObject(a.objectPointers(), 0, row, element, b.data(), N, N, batch); },
            {loop("Eigen", [=](int i) { b[i] = Map(a.objectPointers()[i]); })});
    compare("Extract_ma_P", name, [=] { return byElement(a.elementPointers(), 0, object, b.data(), N, N, batch); },
            {loop("dense Eigen", [=](int i) { b[i] = a[i]; })});
    // The arguments match those of the plain extraction; only the function differs, and the peer
    // transposes to produce the same result.
    compare("Extract_ta", name, [=] { return transposing(a.data(), object, row, element, b.data(), N, N, batch); },
            {loop("Eigen", [=](int i) { b[i] = a[i].transpose(); })});
}

template <class T, int N>
void loadIdentities(const std::string& name) {
    // There is no source, so one array is enough. Every contender overwrites it with the same
    // identities, and repeated runs do not disturb each other.
    const Array<T, N> a;
    constexpr int object = a.objectStride, row = a.rowStride, element = a.elementStride;
    using Map = Eigen::Map<Fixed<T, N>>;
    const auto standard = pick<T>(oktmLoadIdentity_ma_32f, oktmLoadIdentity_ma_64f);
    const auto byObject = pick<T>(oktmLoadIdentity_ma_32f_L, oktmLoadIdentity_ma_64f_L);
    const auto byElement = pick<T>(oktmLoadIdentity_ma_32f_P, oktmLoadIdentity_ma_64f_P);
    compare("LoadIdentity_ma", name, [=] { return standard(a.data(), object, row, element, N, N, batch); },
            {loop("Eigen", [=](int i) { a[i].setIdentity(); })});
    compare("LoadIdentity_ma_L", name, [=] { return byObject(a.objectPointers(), 0, row, element, N, N, batch); },
            {loop("Eigen", [=](int i) { Map(a.objectPointers()[i]).setIdentity(); })});
    compare("LoadIdentity_ma_P", name, [=] { return byElement(a.elementPointers(), 0, object, N, N, batch); },
            {loop("dense Eigen", [=](int i) { a[i].setIdentity(); })});
}

} // namespace

void define() {
    // A function template cannot be passed as a value, so a generic lambda carries it;
    // `forEachCase` supplies the type and order explicitly. The order of these calls is also the
    // order of the table's lines.
    forEachCase([]<class T, int N>(const std::string& name) { transposeArrays<T, N>(name); });
    forEachCase([]<class T, int N>(const std::string& name) { transposeStructsOfArrays<T, N>(name); });
    transposeOblongs<float, 3, 4>();
    transposeOblongs<float, 10, 7>();
    transposeOblongs<double, 3, 4>();
    transposeOblongs<double, 10, 7>();
    transposeOneByOne<float>();
    transposeOneByOne<double>();
    // One matrix ranges from 160,000 bytes, for float at 200, to 128,000,000 bytes, for double at
    // 4000.
    for (const int order : {200, 1000, 4000}) {
        transposeLarge<float>(order);
        transposeLarge<double>(order);
    }
    forEachCase([]<class T, int N>(const std::string& name) { copyArrays<T, N>(name); });
    forEachCase([]<class T, int N>(const std::string& name) { extractArrays<T, N>(name); });
    forEachCase([]<class T, int N>(const std::string& name) { loadIdentities<T, N>(name); });
}

} // namespace bench
