// Stores, from one pixel to a run of a row. The caller keeps them inside the image.
#pragma once

#include "rules/colours.h"
#include "scalar/image_kind.h"
#include "simd/bytes.h"

namespace zarnet::ZARNET_BUILD {

// From alpha to byte. No lower clamp is needed: a negative alpha stays negative, a NaN converts to
// INT_MIN, and the pack saturates both to 0.
class byte_encoder {
 public:
  ZARNET_INLINE explicit byte_encoder(const write_conversion_block& constants)
      : clamp_max_(constants.store_clamp_max), scale_(constants.store_scale) {}

  ZARNET_INLINE uint8_t stored_byte(float alpha) const {
    return uint8_t(stored_bytes(splat(alpha)));
  }
  ZARNET_INLINE uint32_t stored_bytes(f32x4 alphas) const { return pack_bytes(levels(alphas)); }
  ZARNET_INLINE u8x16 stored_bytes(f32x4 a, f32x4 b, f32x4 c, f32x4 d) const {
    return pack_bytes(levels(a), levels(b), levels(c), levels(d));
  }

 private:
  // The alphas come second in min, so that a NaN stays one.
  ZARNET_INLINE i32x4 levels(f32x4 alphas) const {
    return round_to_int(min(clamp_max_, alphas) * scale_);
  }

  f32x4 clamp_max_, scale_;
};

ZARNET_INLINE void convert_pixel(const float* colour, uint8_t* destination, const void* anchor) {
  const byte_encoder encoder(block_at<write_conversion_block>(anchor));
  *destination = encoder.stored_byte(load<f32x4>(colour)[3]);
}

template <image_kind Kind>
ZARNET_INLINE void write_pixel(const image_descriptor* image, f32x4 colour, i32x4 at) {
  const byte_encoder encoder(write_constants(image));
  *image_view(image).texel_address<Kind.axes>(at) = encoder.stored_byte(colour[3]);
}

// Keeps the low eight bits; it does not saturate.
template <image_kind Kind>
ZARNET_INLINE void write_pixel(const image_descriptor* image, i32x4 colour, i32x4 at) {
  *image_view(image).texel_address<Kind.axes>(at) = uint8_t(colour[3]);
}

template <colour_layout Layout>
ZARNET_INLINE void write4(const image_descriptor* image, f32x4 a, f32x4 b, f32x4 c, f32x4 d,
                          i32x4 at) {
  const byte_encoder encoder(write_constants(image));
  store(image_view(image).texel_address<2>(at),
        encoder.stored_bytes(alphas_of<Layout>(a, b, c, d)));
}

// The low halves make the first four columns and the high halves the next four. In the plain layout
// that puts the even pixels before the odd ones, which is the order that hosts pass.
template <colour_layout Layout>
ZARNET_INLINE void write8(const image_descriptor* image, f32x8 a, f32x8 b, f32x8 c, f32x8 d,
                          i32x4 at) {
  write4<Layout>(image, low_half(a), low_half(b), low_half(c), low_half(d), at);
  write4<Layout>(image, high_half(a), high_half(b), high_half(c), high_half(d), at + i32x4{4});
}

// Element k of a run, whether that is an array of pixels or the alpha channel alone.
ZARNET_INLINE float alpha_at(const f32x4* pixels, size_t k) { return pixels[k][3]; }
ZARNET_INLINE float alpha_at(const float* alphas, size_t k) { return alphas[k]; }

ZARNET_INLINE f32x4 four_alphas_at(const f32x4* pixels, size_t k) {
  return alphas_of<colour_layout::plain>(pixels[k], pixels[k + 1], pixels[k + 2], pixels[k + 3]);
}
ZARNET_INLINE f32x4 four_alphas_at(const float* alphas, size_t k) {
  return load<f32x4>(alphas + k);
}

template <class Element>
ZARNET_INLINE void write_array(const image_descriptor* image, ptrdiff_t x, ptrdiff_t y,
                               size_t count, const Element* run) {
  const byte_encoder encoder(write_constants(image));
  uint8_t* const row = image_view(image).texel_address(x, y);
  size_t k = 0;
  for (; count - k >= 16; k += 16) {
    store(row + k, encoder.stored_bytes(four_alphas_at(run, k), four_alphas_at(run, k + 4),
                                        four_alphas_at(run, k + 8), four_alphas_at(run, k + 12)));
  }
  for (; count - k >= 4; k += 4) store(row + k, encoder.stored_bytes(four_alphas_at(run, k)));
  for (; k < count; ++k) row[k] = encoder.stored_byte(alpha_at(run, k));
}

}  // namespace zarnet::ZARNET_BUILD
