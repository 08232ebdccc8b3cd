// Whether a run advances by whole texels. The fast paths then take its texels from integer steps,
// rather than from coordinates that lose fraction bits as they grow.
#pragma once

#include "rows/run.h"
#include "rules/addressing.h"

namespace zarnet::ZARNET_BUILD {

// How far rounding may move the fraction of a coordinate that many elements along.
ZARNET_INLINE f32x4 rounding_allowance(const run& points, int32_t elements) {
  return and_bits(splat(float(elements) * 0x1p-23f), write_constants(points.image).allowance_mask);
}

ZARNET_INLINE i32x4 fraction_stays_put(f32x4 position, f32x4 allowance) {
  return position - floor(position) < 1.f - allowance;
}

// For nearest reads: one texel to the right for each element, along one row.
ZARNET_INLINE bool unit_step_test(const run& points) {
  const f32x4 allowance = rounding_allowance(points, int32_t(uint32_t(points.count) - 1));
  return points.step[0] == 1 && points.step[1] == 0 &&
         fraction_stays_put(points.origin, allowance)[0];
}

struct stable_mask {
  bool x, y;
};

// For linear reads. An origin beyond int32 has no first texel to step from, so it is not stable.
ZARNET_INLINE stable_mask stable_step_test(const run& points) {
  const i32x4 integral_step_mask = to_float(round_to_int(points.step)) == points.step;
  const f32x4 position = points.origin - half_texel;
  const i32x4 in_range = (position >= -0x1p31f) & (position < 0x1p31f);
  const f32x4 allowance = rounding_allowance(points, points.element_index(points.count - 1));
  const i32x4 stable = integral_step_mask & in_range & fraction_stays_put(position, allowance);
  return {stable[0] != 0, stable[1] != 0};
}

}  // namespace zarnet::ZARNET_BUILD
