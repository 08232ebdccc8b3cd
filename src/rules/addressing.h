// From coordinates to texel indices and weights. Each rule works on four elements at once, and does
// not care whether they are the axes of one pixel or the lanes of one axis.
//
// Whatever the float coordinate, an index comes out inside the image or, under clamp, marked as
// outside by its sign bit. That is why clamp_none is served as clamp_edge: the two agree wherever
// clamp_none has a defined result.
#pragma once

#include "rules/image.h"
#include "simd/rounding.h"

namespace zarnet::ZARNET_BUILD {

constexpr bool has_border(sampler_mode sampler) { return sampler.address == address_mode::clamp; }
constexpr bool is_linear(sampler_mode sampler) { return sampler.filter == filter_mode::linear; }
constexpr bool repeats(sampler_mode sampler) {
  return sampler.address == address_mode::clamp_repeat;
}
constexpr bool mirrors(sampler_mode sampler) {
  return sampler.address == address_mode::clamp_mirrored_repeat;
}

inline constexpr float half_texel = 0.5f;

ZARNET_INLINE f32x4 wrapped(f32x4 coordinate) { return coordinate - floor(coordinate); }

ZARNET_INLINE f32x4 mirrored(f32x4 coordinate) {
  const f32x4 periods = rint(0.5f * coordinate);
  return abs(coordinate - (periods + periods));
}

template <sampler_mode Sampler>
ZARNET_INLINE f32x4 in_texels(f32x4 coordinate, extent axis) {
  if (repeats(Sampler)) return wrapped(coordinate) * axis.size;
  if (mirrors(Sampler)) return mirrored(coordinate) * axis.size;
  return Sampler.normalized_coords ? coordinate * axis.size : coordinate;
}

// NaN goes to the far edge.
ZARNET_INLINE f32x4 clamp_to_edge(f32x4 position, extent axis) {
  return max(min(position, axis.last()), f32x4{});
}
ZARNET_INLINE i32x4 clamp_to_edge(i32x4 index, extent axis) {
  return max(min(index, axis.max_index), i32x4{});
}

// The index, with its sign bit set where it lies outside.
ZARNET_INLINE i32x4 outside_mask(i32x4 index, extent axis) {
  return index | (index > axis.max_index);
}
ZARNET_INLINE i32x4 outside_mask(f32x4 position, extent axis) {
  return truncate_to_int(position) | (position < 0.f) | (position >= axis.size);
}

// ---- Nearest filtering

template <sampler_mode Sampler>
ZARNET_INLINE i32x4 nearest_index(f32x4 coordinate, extent axis) {
  f32x4 position = in_texels<Sampler>(coordinate, axis);
  if (has_border(Sampler)) return outside_mask(position, axis);
  // Just below a whole number, the wrapped coordinate rounds up to 1.
  if (repeats(Sampler)) position = and_bits(position, position != axis.size);
  return truncate_to_int(clamp_to_edge(position, axis));
}

template <sampler_mode Sampler>
ZARNET_INLINE i32x4 nearest_index(i32x4 coordinate, extent axis) {
  if (Sampler.address == address_mode::clamp_none) return coordinate;
  return has_border(Sampler) ? outside_mask(coordinate, axis) : clamp_to_edge(coordinate, axis);
}

// An array's layer is neither scaled, wrapped nor blended, whatever the sampler.
ZARNET_INLINE int32_t layer_index(f32x4 coordinates, extent axes) {
  return truncate_to_int(rint(clamp_to_edge(coordinates, axes)))[2];
}
ZARNET_INLINE int32_t layer_index(i32x4 coordinates, extent axes) {
  return clamp_to_edge(coordinates, axes)[2];
}

// ---- Linear filtering

// The two texels around a position, and the weight of the second.
struct sample_point {
  i32x4 first, second;
  f32x4 weight;

  ZARNET_INLINE i32x4 collapsed() const { return first == second; }
  ZARNET_INLINE i32x4 partly_outside() const { return first | second; }
  ZARNET_INLINE i32x4 wholly_outside() const { return first & second; }
};

// From here on, positions count from the centre of texel 0. One on a centre needs no second texel.
ZARNET_INLINE sample_point point_above(f32x4 whole, i32x4 first, f32x4 position) {
  return {first, wrapping_sub(first, whole != position), position - whole};
}
ZARNET_INLINE sample_point point_above(f32x4 whole, f32x4 position) {
  return point_above(whole, truncate_to_int(whole), position);
}

// From zero up, truncation is floor.
ZARNET_INLINE sample_point point_inside(f32x4 position) {
  const i32x4 first = truncate_to_int(position);
  return point_above(to_float(first), first, position);
}

ZARNET_INLINE sample_point marked_outside(sample_point point, extent axis) {
  return {outside_mask(point.first, axis), outside_mask(point.second, axis), point.weight};
}

// A wrapped coordinate overhangs either edge by half a texel at most, and then lies between the
// last texel and texel 0. The wild indices of a non-finite coordinate end up there too.
ZARNET_INLINE sample_point wrapped_around(sample_point point, extent axis) {
  return {within(point.first, axis.max_index) ? point.first : axis.max_index,
          within(point.second, axis.max_index) & point.second, point.weight};
}

template <sampler_mode Sampler>
ZARNET_INLINE sample_point linear_sample_point(f32x4 coordinate, extent axis) {
  const f32x4 position = in_texels<Sampler>(coordinate, axis) - half_texel;
  if (has_border(Sampler)) return marked_outside(point_above(floor(position), position), axis);
  if (repeats(Sampler)) {
    return wrapped_around(point_above(floor_within_int32(position), position), axis);
  }
  return point_inside(clamp_to_edge(position, axis));
}

}  // namespace zarnet::ZARNET_BUILD
