// Kernels compute one channel. Only the last shuffle before a return or a store knows the layout.
#pragma once

#include "simd/vectors.h"

namespace zarnet::ZARNET_BUILD {

// Of four lanes. r, g and b are always alike, so one vector stands for all three.
struct colours {
  f32x4 rgb, alpha;
};

inline constexpr colours border_colour = {};

ZARNET_INLINE colours alpha_only(f32x4 alpha) { return {f32x4{}, alpha}; }

// r, g and b are zeros that go through the same blends as alpha. A non-finite weight, which only
// ever meets border texels, turns all four channels into NaN; any other leaves the zeros +0.
ZARNET_INLINE colours blended_with_border(f32x4 alpha) { return {alpha * 0.f, alpha}; }

ZARNET_INLINE f32x4 first_pixel(colours lanes) {
  return shuffle<0, 0, 0, 4>(lanes.rgb, lanes.alpha);
}

template <colour_layout Layout>
ZARNET_INLINE shape::four_lane_result laid_out(colours lanes) {
  if (Layout == colour_layout::transposed) {
    return shuffle<0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7>(lanes.rgb, lanes.alpha);
  }
  return shuffle<0, 0, 0, 4, 1, 1, 1, 5, 2, 2, 2, 6, 3, 3, 3, 7>(lanes.rgb, lanes.alpha);
}

template <colour_layout Layout>
ZARNET_INLINE shape::result_area laid_out(colours low, colours high) {
  shape::result_area area;
  if (Layout == colour_layout::transposed) {
    for (size_t channel = 0; channel < 3; ++channel) {
      store(area.values + 8 * channel, joined(low.rgb, high.rgb));
    }
    store(area.values + 24, joined(low.alpha, high.alpha));
  } else {
    store(area.values, laid_out<Layout>(low));
    store(area.values + 16, laid_out<Layout>(high));
  }
  return area;
}

// The alphas of four pixels, or of the channels r, g, b and a.
template <colour_layout Layout>
ZARNET_INLINE f32x4 alphas_of(f32x4 first, f32x4 second, f32x4 third, f32x4 fourth) {
  if (Layout == colour_layout::transposed) return fourth;
  return f32x4{first[3], second[3], third[3], fourth[3]};
}

}  // namespace zarnet::ZARNET_BUILD
