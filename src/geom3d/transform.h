// A row vector times a matrix. Each form has its own grouping, which its array form shares.
#pragma once

#include "arith/abreast.h"
#include "arith/sum.h"
#include "frame/parallel.h"
#include "geom3d/value.h"

namespace oktm::geom3d {

/// Term k of v·m is v(k) times row k; beyond the components of v it is the row itself.
template <int N, SumTree grouping>
auto combineRows(const auto& m, const auto& v) {
    return sum<grouping>([&](int k) { return k < N ? v(k) * m[k] : m[k]; });
}

/// The first N components of p.
template <int N>
Vec<N> truncated(Vec<4> p) {
    return {_mm_permute_ps(p.head, N == 2 ? _MM_SHUFFLE(1, 0, 1, 0) : _MM_SHUFFLE(2, 2, 1, 0)), {}};
}

/// One division for each component, and no test of w.
template <int N>
Vec<N> dividedByW(Vec<4> p) {
    return truncated<N>(p) / p[3];
}

/// A point, with z = 0 and w = 1 where it has none, to homogeneous coordinates.
template <int N>
struct Homogeneous {
    static constexpr SumTree grouping = N == 2 ? "031" : N == 3 ? "0312" : "(01)(23)";

    static Vec<4> apply(const Mat4& m, const auto& v) { return combineRows<N, grouping>(m, v); }
};

/// A point to a point.
template <int N>
struct Coordinates {
    static constexpr SumTree grouping = N == 2 ? "031" : "(32)(01)";

    static Vec<4> undivided(const Mat4& m, const auto& v) { return combineRows<N, grouping>(m, v); }
    static Vec<N> apply(const Mat4& m, const auto& v) { return dividedByW<N>(undivided(m, v)); }
};

/// A direction, which is not translated.
template <int N>
struct Direction {
    static Vec<N> apply(const Mat4& m, const auto& v) {
        return orderedSum<N>([&](int k) { return v(k) * truncated<N>(m[k]); });
    }
};

/// dst[i] = map(src[i]). The strides are used as they come: zero, negative or odd.
OktResult mapPoints(const float* src, int srcObjectStride, float* dst, int dstObjectStride, int count,
                    const auto& map) {
    return forEachObject({0, count}, [&](Index i) {
        store(addBytes(dst, i * dstObjectStride), map(denseVector(addBytes(src, i * srcObjectStride))));
    });
}

template <class Form>
OktResult transformOne(const float* matrix, const float* src, float* dst) {
    store(dst, Form::apply(load<Mat4>(matrix), denseVector(src)));
    return oktStatusOk;
}

template <class Form>
OktResult transformArray(const float* matrix, const float* src, int srcObjectStride, float* dst, int dstObjectStride,
                         int count) {
    const Mat4 m = load<Mat4>(matrix);
    return mapPoints(src, srcObjectStride, dst, dstObjectStride, count, [&](auto v) { return Form::apply(m, v); });
}

/// transformArray<Homogeneous<N>>, with two points to a register: one in each half. Each component comes as two
/// broadcasts, which are loads, and a blend, which any floating-point pipe takes; permuting a loaded pair would keep
/// the two shuffle pipes busier than the products and sums do.
template <int N>
OktResult transformArrayInPairs(const float* matrix, const float* src, int srcObjectStride, float* dst,
                                int dstObjectStride, int count) {
    const Mat4 m = load<Mat4>(matrix);
    const auto twice = arrayOf<4>([&](Index k) { return Vec<8>{simd::join(m[k].head, m[k].head), {}}; });
    const auto point = [&](Index i) { return addBytes(src, i * srcObjectStride); };
    const auto result = [&](Index i) { return addBytes(dst, i * dstObjectStride); };
    Index i = 0;
    for (; i + 2 <= count; i += 2) {
        const Vec<8> results = combineRows<N, Homogeneous<N>::grouping>(twice, [&](int k) {
            return Vec<8>{
                _mm256_blend_ps(simd::broadcastFrom(point(i) + k), simd::broadcastFrom(point(i + 1) + k), 0xF0), {}};
        });
        simd::store<4>(result(i), simd::lowHalf(results.head));
        simd::store<4>(result(i + 1), simd::highHalf(results.head));
    }
    if (i < count)
        store(result(i), Homogeneous<N>::apply(m, denseVector(point(i))));
    return oktStatusOk;
}

} // namespace oktm::geom3d
