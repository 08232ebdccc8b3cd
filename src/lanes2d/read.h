// Four and eight lanes of a 2D image, with shortcuts for lanes that run along one row.
#pragma once

#include "rules/gather.h"

namespace zarnet::ZARNET_BUILD {

// Sign bits set where lane k holds lane 0's index plus k steps.
template <int Step>
ZARNET_INLINE i32x4 advances_by(i32x4 index) {
  return index - Step * lane_offsets == splat(index[0]);
}

template <sampler_mode Sampler>
ZARNET_INLINE i32x4 nearest_bytes(const lane_image& image, f32x4 x, f32x4 y) {
  const i32x4 i = nearest_index<Sampler>(x, image.columns());
  const i32x4 j = nearest_index<Sampler>(y, image.rows());
  if (has_border(Sampler) && any(i | j)) return masked_gather(image, i, j);
  if (all(advances_by<0>(j) & advances_by<1>(i))) {
    return load_four_bytes(image.texel_address(i[0], j[0]));
  }
  return gather_bytes(image.addresses(i, j));
}

struct footprint {
  sample_point x, y;
};

template <sampler_mode Sampler>
ZARNET_INLINE footprint footprint_of(const lane_image& image, f32x4 x, f32x4 y) {
  return {linear_sample_point<Sampler>(x, image.columns()),
          linear_sample_point<Sampler>(y, image.rows())};
}

ZARNET_INLINE bool any_outside_test(const footprint& texels) {
  return any(texels.x.partly_outside() | texels.y.partly_outside());
}

ZARNET_INLINE bool shared_rows_test(const footprint& texels) {
  return all(advances_by<0>(texels.y.first) & advances_by<0>(texels.y.second));
}

ZARNET_INLINE bool columns_are_consecutive(sample_point x) {
  return all(advances_by<1>(x.first) & advances_by<1>(x.second));
}

ZARNET_INLINE bool columns_form_pairs(sample_point x) {
  return all(advances_by<2>(x.first) & (x.second == x.first + 1));
}

// Each row is addressed by its own index, so one that wrapped around needs no special step.
template <class RowValues>
ZARNET_INLINE auto blend_shared_rows(sample_point y, RowValues values_in_row) {
  auto top = values_in_row(y.first[0]);
  if (y.first[0] == y.second[0]) return top;
  return lerp(top, values_in_row(y.second[0]), for_each_group<decltype(top)>(y.weight));
}

ZARNET_INLINE f32x4 unit_stride_path(const lane_image& image, const footprint& texels) {
  return bilinear<fetch::unit_stride, skip::collapsed_axes>(image, texels.x, texels.y);
}

// Unlike the other paths, this one scales lane k by element k in every build.
ZARNET_INLINE f32x4 pair_stride_path(const lane_image& image, const footprint& texels) {
  return blend_shared_rows(texels.y, [&](int32_t row) {
    const texel_pairs bytes = load_four_pairs(image.texel_address(texels.x.first[0], row));
    return raw_byte_lerp(bytes, texels.x.weight, image.texel_scale);
  });
}

ZARNET_INLINE f32x4 lane_gather_path(const lane_image& image, const footprint& texels) {
  if (has_right_neighbours(image, texels.x)) [[likely]] {
    return bilinear<fetch::neighbours, skip::collapsed_axes>(image, texels.x, texels.y);
  }
  return bilinear<fetch::each_texel, skip::collapsed_axes>(image, texels.x, texels.y);
}

ZARNET_INLINE colours masked_gather_path(const lane_image& image, const footprint& texels) {
  return blended_with_border(
      bilinear<fetch::masked, skip::collapsed_axes>(image, texels.x, texels.y));
}

template <sampler_mode Sampler>
ZARNET_INLINE colours sample_linear(const lane_image& image, f32x4 x, f32x4 y) {
  const footprint texels = footprint_of<Sampler>(image, x, y);
  if (has_border(Sampler) && any_outside_test(texels)) return masked_gather_path(image, texels);
  if (shared_rows_test(texels)) {
    if (columns_are_consecutive(texels.x)) return alpha_only(unit_stride_path(image, texels));
    // Blends before it scales, so the last bit can differ from the other paths.
    if (columns_form_pairs(texels.x)) return alpha_only(pair_stride_path(image, texels));
  }
  return alpha_only(lane_gather_path(image, texels));
}

template <sampler_mode Sampler>
ZARNET_INLINE colours sample_2d(const lane_image& image, f32x4 x, f32x4 y) {
  if constexpr (is_linear(Sampler)) {
    return sample_linear<Sampler>(image, x, y);
  } else {
    return alpha_only(texel_value(nearest_bytes<Sampler>(image, x, y), image.scale));
  }
}

// Each half chooses its path by itself.
template <sampler_mode Sampler, colour_layout Layout>
ZARNET_INLINE shape::result_area read8_2d(const lane_image& image, f32x8 x, f32x8 y) {
  const colours low = sample_2d<Sampler>(image, low_half(x), low_half(y));
  const colours high = sample_2d<Sampler>(image, high_half(x), high_half(y));
  return laid_out<Layout>(low, high);
}

}  // namespace zarnet::ZARNET_BUILD
