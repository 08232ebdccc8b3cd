// One pixel, linear filtering. The elements of the sample point are the axes.
#pragma once

#include "rules/blending.h"
#include "rules/colours.h"
#include "scalar/image_kind.h"

namespace zarnet::ZARNET_BUILD {

enum blend_order { raw_bytes_first, scale_first };

// Blends the first `Axes` axes of the footprint, the others being fixed at `texel`, and skips those
// that are collapsed. A slice, row or texel of border is 0 without any blend inside it, which
// decides how far a NaN weight gets. Only the scale-first order ever meets the border.
template <int Axes, blend_order Order>
ZARNET_INLINE float blend_by_axis(const image_view& image, const sample_point& point, float scale,
                                  i32x4 texel = {}) {
  if constexpr (Axes == 0) {
    const float byte = *image.texel_address<3>(texel);
    return Order == scale_first ? byte * scale : byte;
  } else {
    constexpr int axis = Axes - 1;
    const auto side = [&](int32_t index) {
      if (Order == scale_first && index < 0) return 0.f;
      texel[axis] = index;
      return blend_by_axis<axis, Order>(image, point, scale, texel);
    };
    float value = side(point.first[axis]);
    if (!point.collapsed()[axis]) value = lerp(value, side(point.second[axis]), point.weight[axis]);
    return Order == raw_bytes_first && axis == 0 ? value * scale : value;
  }
}

// The footprint's rows, up to four, are blended side by side and then folded along y and z.
template <int Axes>
ZARNET_INLINE float blend_all_rows(const image_view& image, sample_point point, float scale) {
  texel_pairs rows = {};
#pragma unroll
  for (int row = 0; row < 1 << (Axes - 1); ++row) {
    const int32_t j = Axes > 1 ? (row & 1 ? point.second : point.first)[1] : 0;
    const int32_t k = Axes > 2 ? (row & 2 ? point.second : point.first)[2] : 0;
    rows.left[row] = *image.texel_address(point.first[0], j, k);
    rows.right[row] = *image.texel_address(point.second[0], j, k);
  }
  f32x4 values = raw_byte_lerp(rows, splat(point.weight[0]), splat(scale));
  if (Axes > 1) values = lerp(values, shuffle<1, 1, 3, 3>(values), splat(point.weight[1]));
  if (Axes > 2) values = lerp(values, splat(values[2]), splat(point.weight[2]));
  return values[0];
}

// Both ways give the same bits. Vectors are faster where there is nothing to skip.
template <image_kind Kind>
ZARNET_INLINE f32x4 inside_path(const image_view& image, sample_point point, float scale) {
  const float alpha = on_any_axis<Kind>(point.collapsed())
                          ? blend_by_axis<Kind.axes, raw_bytes_first>(image, point, scale)
                          : blend_all_rows<Kind.axes>(image, point, scale);
  return f32x4{0, 0, 0, alpha};
}

template <image_kind Kind>
ZARNET_INLINE f32x4 wrap_path(const image_view& image, sample_point point, float scale) {
  return f32x4{0, 0, 0, blend_by_axis<Kind.axes, scale_first>(image, point, scale)};
}

template <image_kind Kind>
ZARNET_INLINE f32x4 border_path(const image_view& image, sample_point point, float scale) {
  // The 1D reads do not blend two border texels, so they never give NaN.
  if (Kind.axes == 1 && on_any_axis<Kind>(point.wholly_outside())) {
    return first_pixel(border_colour);
  }
  const float alpha = blend_by_axis<Kind.axes, scale_first>(image, point, scale);
  return first_pixel(blended_with_border(splat(alpha)));
}

template <image_kind Kind, sampler_mode Sampler>
ZARNET_INLINE f32x4 read_linear(const image_descriptor* descriptor, f32x4 at) {
  const image_view image = image_or_layer<Kind>(descriptor, at);
  const sample_point point = linear_sample_point<Sampler>(at, image.axes);
  const float scale = read_constants(descriptor).texel_scale[0];

  // These two scale before they blend, so the last bit can differ from the inside path.
  if (has_border(Sampler) && on_any_axis<Kind>(point.partly_outside())) {
    return border_path<Kind>(image, point, scale);
  }
  if (repeats(Sampler) && point.first[0] > point.second[0]) {
    return wrap_path<Kind>(image, point, scale);
  }
  return inside_path<Kind>(image, point, scale);
}

}  // namespace zarnet::ZARNET_BUILD
