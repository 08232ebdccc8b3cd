// Single-pixel reads of every image kind, colour type and coordinate type.
#pragma once

#include <type_traits>

#include "scalar/linear.h"

namespace zarnet::ZARNET_BUILD {

// (0, 0, 0, byte), or the border colour.
template <image_kind Kind, sampler_mode Sampler, class Coordinates>
ZARNET_INLINE i32x4 read_nearest(const image_descriptor* descriptor, Coordinates at) {
  const image_view image = image_or_layer<Kind>(descriptor, at);
  const i32x4 texel = nearest_index<Sampler>(at, image.axes);
  if (has_border(Sampler) && on_any_axis<Kind>(texel)) return i32x4{};
  return i32x4{0, 0, 0, *image.texel_address<Kind.axes>(texel)};
}

template <class Colour, image_kind Kind, sampler_mode Sampler, class Coordinates>
ZARNET_INLINE Colour read_pixel(const image_descriptor* image, Coordinates at) {
  if constexpr (is_linear(Sampler)) {
    return read_linear<Kind, Sampler>(image, at);
  } else if constexpr (std::is_same_v<Colour, f32x4>) {
    const f32x4 scale = splat(read_constants(image).texel_scale[0]);
    return texel_value(read_nearest<Kind, Sampler>(image, at), scale);
  } else {
    return read_nearest<Kind, Sampler>(image, at);
  }
}

// The one single-pixel read that stands in no table. Row-batched reads call it beyond an edge.
extern "C" ZARNET_OUT_OF_LINE f32x4
ZARNET_NAME(read_2d_ff_unnormalized_linear_clamp_edge)(const image_descriptor* image, f32x4 at) {
  constexpr sampler_mode sampler = {.address = address_mode::clamp_edge,
                                    .filter = filter_mode::linear};
  return read_linear<kind_2d, sampler>(image, at);
}

}  // namespace zarnet::ZARNET_BUILD
