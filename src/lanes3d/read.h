// Four lanes of a 3D image. No blend is ever skipped, so no lane's value depends on another lane.
#pragma once

#include "rules/gather.h"

namespace zarnet::ZARNET_BUILD {

// Samples four lanes of a 3D image, each at its own x, y and z. sample_3d chooses by filter at
// compile time: nearest gathers one texel for each lane and scales it, while linear finds a sample
// point on each axis and blends two bilinear results along z. With a border sampler, one lane that
// reaches outside sends all four down the masked path.
template <sampler_mode Sampler>
ZARNET_INLINE i32x4 nearest_bytes(const lane_image& image, f32x4 x, f32x4 y, f32x4 z) {
  const i32x4 i = nearest_index<Sampler>(x, image.columns());
  const i32x4 j = nearest_index<Sampler>(y, image.rows());
  const i32x4 k = nearest_index<Sampler>(z, image.slices());
  if (has_border(Sampler) && any(i | j | k)) return masked_gather(image, i, j, k);
  return gather_bytes(image.addresses(i, j, k));
}

template <fetch How>
ZARNET_INLINE f32x4 trilinear(const lane_image& image, sample_point x, sample_point y,
                              sample_point z) {
  // Both slices are read even if z.first equals z.second.
  return lerp(bilinear<How>(image, x, y, z.first), bilinear<How>(image, x, y, z.second), z.weight);
}

template <sampler_mode Sampler>
ZARNET_INLINE colours sample_trilinear(const lane_image& image, sample_point x, sample_point y,
                                       sample_point z) {
  // This test has to come first, because the fetches below it do no masking.
  if (has_border(Sampler) && any(x.partly_outside() | y.partly_outside() | z.partly_outside())) {
    return blended_with_border(trilinear<fetch::masked>(image, x, y, z));
  }
  if (has_right_neighbours(image, x)) [[likely]] {
    return alpha_only(trilinear<fetch::neighbours>(image, x, y, z));
  }
  // Here a lane's second column need not be the one right after its first, so texels are fetched
  // one by one.
  return alpha_only(trilinear<fetch::each_texel>(image, x, y, z));
}

template <sampler_mode Sampler>
ZARNET_INLINE colours sample_3d(const lane_image& image, f32x4 x, f32x4 y, f32x4 z) {
  if constexpr (is_linear(Sampler)) {
    return sample_trilinear<Sampler>(image, linear_sample_point<Sampler>(x, image.columns()),
                                     linear_sample_point<Sampler>(y, image.rows()),
                                     linear_sample_point<Sampler>(z, image.slices()));
  } else {
    return alpha_only(texel_value(nearest_bytes<Sampler>(image, x, y, z), image.scale));
  }
}

}  // namespace zarnet::ZARNET_BUILD
