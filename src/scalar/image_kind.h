// The kinds of image that single-pixel accesses tell apart.
#pragma once

#include "rules/addressing.h"

namespace zarnet::ZARNET_BUILD {

struct image_kind {
  int axes;      // How many coordinates go through the sampler.
  bool layered;  // Whether element 2 picks a layer.
};

inline constexpr image_kind kind_1d{1, false}, kind_2d{2, false}, kind_3d{3, false};
inline constexpr image_kind kind_1d_arr{1, true}, kind_2d_arr{2, true};

// A layer is read as an image of its own.
template <image_kind Kind, class Coordinates>
ZARNET_INLINE image_view image_or_layer(const image_descriptor* descriptor, Coordinates at) {
  image_view image(descriptor);
  if (Kind.layered) image.data = image.texel_address(0, 0, layer_index(at, image.axes));
  return image;
}

template <image_kind Kind>
ZARNET_INLINE bool on_any_axis(i32x4 mask) {
  return (sign_bits(mask) & ((1 << Kind.axes) - 1)) != 0;
}

}  // namespace zarnet::ZARNET_BUILD
