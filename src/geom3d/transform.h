// A row vector times a matrix. Each form has its own grouping, which its array form shares.
#pragma once

#include "arith/sum.h"
#include "frame/parallel.h"
#include "geom3d/value.h"

namespace oktm::geom3d {

/// Term k of v·m is v(k) times row k; beyond the components of v it is the row itself.
template <int N, SumTree grouping>
Vec<4> combineRows(const Mat4& m, const auto& v) {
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
    static Vec<4> apply(const Mat4& m, const auto& v) {
        return combineRows < N, N == 2 ? SumTree("031") : N == 3 ? SumTree("0312") : SumTree("(01)(23)") > (m, v);
    }
};

/// A point to a point.
template <int N>
struct Coordinates {
    static Vec<4> undivided(const Mat4& m, const auto& v) {
        return combineRows < N, N == 2 ? SumTree("031") : SumTree("(32)(01)") > (m, v);
    }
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

} // namespace oktm::geom3d
