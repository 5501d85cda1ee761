// The processor's 12-bit estimates of 1/x and 1/√x, and the Newton steps that bring them to about 22 bits.
//
// The estimates differ between processor models, so results that pass through them are reproducible on one model only.
// They take a subnormal argument for zero and flush a subnormal result to zero.
#pragma once

#include "arith/lanewise.h"

#include <immintrin.h>

namespace oktm {

inline float reciprocalEstimate(float x) { return _mm_rcp_ss(_mm_set1_ps(x))[0]; }
inline __m128 reciprocalEstimate(__m128 x) { return _mm_rcp_ps(x); }
inline __m256 reciprocalEstimate(__m256 x) { return _mm256_rcp_ps(x); }

inline float reciprocalRootEstimate(float x) { return _mm_rsqrt_ss(_mm_set1_ps(x))[0]; }
inline __m128 reciprocalRootEstimate(__m128 x) { return _mm_rsqrt_ps(x); }
inline __m256 reciprocalRootEstimate(__m256 x) { return _mm256_rsqrt_ps(x); }

/// 1/x as (r + r) − (r·x)·r from the estimate r. For a float or a register of floats.
template <class Floats>
Floats refinedReciprocal(Floats x) {
    const Floats r = reciprocalEstimate(x);
    return (r + r) - (r * x) * r;
}

/// 1/x as (r + r) − x·(r·r). The square stays in range only for 2^-63 ≤ |x| ≤ 2^63.
template <class Floats>
Floats refinedReciprocalBySquare(Floats x) {
    const Floats r = reciprocalEstimate(x);
    return (r + r) - x * (r * r);
}

/// 1/√x as (r·−½)·((x·r)·r − 3) from the estimate r.
template <class Floats>
Floats refinedReciprocalRoot(Floats x) {
    const Floats r = reciprocalRootEstimate(x);
    return (r * -0.5F) * ((x * r) * r - 3.0F);
}

/// 1/√x for x in the normal range: refined from the estimate in single precision, exact in double.
template <class Value>
Value reciprocalRoot(const Value& x) {
    if constexpr (std::is_same_v<Value, float>)
        return refinedReciprocalRoot(x);
    else if constexpr (std::is_same_v<Value, Row<float, 8>>)
        return {refinedReciprocalRoot(x.head), {}};
    else
        return 1.0 / squareRoot(x);
}

} // namespace oktm
