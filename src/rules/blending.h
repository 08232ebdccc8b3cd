// From bytes to values. Every operation here rounds once, and their order decides the last bit.
#pragma once

#include "simd/bytes.h"

namespace zarnet::ZARNET_BUILD {

// Gives `a` exactly when a == b or the weight is 0, so blending a collapsed axis changes nothing
// unless its weight is NaN or infinite.
template <class Value>
ZARNET_INLINE Value lerp(Value a, Value b, Value weight) {
  return a + weight * (b - a);
}

ZARNET_INLINE auto texel_value(auto bytes, auto scale) { return to_float(bytes) * scale; }

// The two orders of a blend along x. Blends along y and z always run on scaled values.
ZARNET_INLINE f32x4 raw_byte_lerp(texel_pairs bytes, f32x4 weight, f32x4 scale) {
  return lerp(to_float(bytes.left), to_float(bytes.right), weight) * scale;
}
ZARNET_INLINE f32x4 scale_first_lerp(texel_pairs bytes, f32x4 weight, f32x4 scale) {
  return lerp(texel_value(bytes.left, scale), texel_value(bytes.right, scale), weight);
}

}  // namespace zarnet::ZARNET_BUILD
