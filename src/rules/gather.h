// Four lanes, each with texels of its own.
#pragma once

#include "rules/addressing.h"
#include "rules/blending.h"
#include "rules/colours.h"

namespace zarnet::ZARNET_BUILD {

// Lane k scales by element k, except in the plain _SSE3 reads. Hosts keep the four elements equal.
ZARNET_INLINE f32x4 lane_scale(f32x4 texel_scale, colour_layout layout) {
  return is_sse3_build && layout == colour_layout::plain ? splat(texel_scale[0]) : texel_scale;
}

struct lane_image : image_view {
  f32x4 texel_scale;  // As the host gave it.
  f32x4 scale;        // What a lane multiplies a texel by.

  ZARNET_INLINE lane_image(const image_descriptor* image, colour_layout layout)
      : image_view(image),
        texel_scale(read_constants(image).texel_scale),
        scale(lane_scale(texel_scale, layout)) {}

  ZARNET_INLINE extent columns() const { return axes.of_axis(0); }
  ZARNET_INLINE extent rows() const { return axes.of_axis(1); }
  ZARNET_INLINE extent slices() const { return axes.of_axis(2); }

  ZARNET_INLINE lane_addresses addresses(i32x4 i, i32x4 j, i32x4 k = {}) const {
    lane_addresses texels;
#pragma unroll
    for (int lane = 0; lane < 4; ++lane) {
      // No index that is read is negative, and widening without a sign is free.
      texels.lane[lane] = texel_address(ptrdiff_t(uint32_t(i[lane])), ptrdiff_t(uint32_t(j[lane])),
                                        ptrdiff_t(uint32_t(k[lane])));
    }
    return texels;
  }
};

// A lane with an index marked outside reads nothing and gives 0.
ZARNET_INLINE i32x4 masked_gather(const lane_image& image, i32x4 i, i32x4 j, i32x4 k = {}) {
  const int outside = sign_bits(i | j | k);
  i32x4 bytes = {};
#pragma unroll
  for (int lane = 0; lane < 4; ++lane) {
    if (!(outside >> lane & 1)) bytes[lane] = *image.texel_address(i[lane], j[lane], k[lane]);
  }
  return bytes;
}

// The ways to fetch both columns of a row, from the most demanding to the least.
enum class fetch {
  unit_stride,  // One load for all four lanes. Needs them side by side in one row.
  neighbours,   // One load for the first column and the next. Needs has_right_neighbours.
  each_texel,   // Needs every index inside.
  masked,
};

// Short of the last column, the second column is the next one or has weight 0.
ZARNET_INLINE bool has_right_neighbours(const lane_image& image, sample_point x) {
  return all(x.first < image.columns().max_index);
}

template <fetch How>
ZARNET_INLINE i32x4 gather_column(const lane_image& image, i32x4 i, i32x4 j, i32x4 k) {
  if (How == fetch::unit_stride) return load_four_bytes(image.texel_address(i[0], j[0], k[0]));
  if (How == fetch::masked) return masked_gather(image, i, j, k);
  return gather_bytes(image.addresses(i, j, k));
}

template <fetch How>
ZARNET_INLINE texel_pairs gather_row(const lane_image& image, sample_point x, i32x4 j, i32x4 k) {
  if (How == fetch::neighbours) return gather_pairs(image.addresses(x.first, j, k));
  return {gather_column<How>(image, x.first, j, k), gather_column<How>(image, x.second, j, k)};
}

// An axis that is collapsed in every lane needs no second load and no blend. Callers can see
// whether it is skipped: its weight is NaN where the coordinate is infinite.
enum class skip { nothing, collapsed_axes };

template <skip Skip>
ZARNET_INLINE bool skips(sample_point axis) {
  return Skip == skip::collapsed_axes && all(axis.collapsed());
}

template <fetch How, skip Skip>
ZARNET_INLINE f32x4 blend_row(const lane_image& image, sample_point x, i32x4 j, i32x4 k) {
  if (skips<Skip>(x)) return texel_value(gather_column<How>(image, x.first, j, k), image.scale);
  return scale_first_lerp(gather_row<How>(image, x, j, k), x.weight, image.scale);
}

// Scales first, whatever the fetch.
template <fetch How, skip Skip = skip::nothing>
ZARNET_INLINE f32x4 bilinear(const lane_image& image, sample_point x, sample_point y,
                             i32x4 slice = {}) {
  const f32x4 top = blend_row<How, Skip>(image, x, y.first, slice);
  if (skips<Skip>(y)) return top;
  return lerp(top, blend_row<How, Skip>(image, x, y.second, slice), y.weight);
}

}  // namespace zarnet::ZARNET_BUILD
