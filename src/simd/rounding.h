// floor and rint, exact for every finite value. SSE2 has no instruction for either.
#pragma once

#include "simd/vectors.h"

namespace zarnet::ZARNET_BUILD {

#ifdef __SSE4_1__

ZARNET_INLINE f32x4 floor(f32x4 x) { return _mm_round_ps(x, _MM_FROUND_FLOOR | _MM_FROUND_NO_EXC); }
ZARNET_INLINE f32x4 rint(f32x4 x) { return _mm_round_ps(x, _MM_FROUND_NINT | _MM_FROUND_NO_EXC); }
ZARNET_INLINE f32x4 floor_within_int32(f32x4 x) { return floor(x); }

#else

ZARNET_INLINE f32x4 floor_within_int32(f32x4 x) {
  const i32x4 truncated = truncate_to_int(x);
  return to_float(wrapping_add(truncated, x < to_float(truncated)));
}

// Such a value is whole already, and too large to convert.
ZARNET_INLINE i32x4 finite_beyond_int32(f32x4 x) {
  return (abs(x) >= 0x1p31f) & (abs(x) < infinity);
}

// An infinity gives +-2^31 rather than itself, so it never passes for a texel centre. Callers can
// see that under linear clamp, as a NaN where the other builds give the border colour.
ZARNET_INLINE f32x4 emulated_floor(f32x4 x) {
  return finite_beyond_int32(x) ? x : floor_within_int32(x);
}
ZARNET_INLINE f32x4 emulated_rint(f32x4 x) {
  return finite_beyond_int32(x) ? x : to_float(round_to_int(x));
}

ZARNET_INLINE f32x4 floor(f32x4 x) { return emulated_floor(x); }
ZARNET_INLINE f32x4 rint(f32x4 x) { return emulated_rint(x); }

#endif

}  // namespace zarnet::ZARNET_BUILD
