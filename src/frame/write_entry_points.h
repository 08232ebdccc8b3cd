// The named functions behind the single slots. Only tables.cpp includes this.
#pragma once

#include "scalar/write.h"

// Defines the functions behind the single slots: stores of one pixel, of four or eight lanes and
// of arrays, and a pixel conversion. Most only fix a kind or layout as a template argument and
// pass the rest on. The macros do not spell extern "C" as the read macros do, so they must be used
// inside the block below.
#define ZARNET_PIXEL_WRITE(stem, kind, Colour)                                                 \
  void ZARNET_CALL ZARNET_NAME(stem)(const image_descriptor* image, Colour colour, i32x4 at) { \
    write_pixel<kind>(image, colour, at);                                                      \
  }

#define ZARNET_WRITE4(stem, layout)                                                            \
  void ZARNET_CALL ZARNET_NAME(stem)(const image_descriptor* image, f32x4 a, f32x4 b, f32x4 c, \
                                     f32x4 d, i32x4 at) {                                      \
    write4<colour_layout::layout>(image, a, b, c, d, at);                                      \
  }

// The colours come before the image here, unlike in the four-lane store, and the call puts the
// image first again. The parameter order has to match the slot's shape.
#define ZARNET_WRITE8(stem, layout)                                             \
  void ZARNET_CALL ZARNET_NAME(stem)(f32x8 a, f32x8 b, f32x8 c, f32x8 d,        \
                                     const image_descriptor* image, i32x4 at) { \
    write8<colour_layout::layout>(image, a, b, c, d, at);                       \
  }

namespace zarnet::ZARNET_BUILD {
extern "C" {

// The ii and ui versions have the same body, but each slot gets a function with its own name.
ZARNET_PIXEL_WRITE(write_2d_fi_clamp_none_transposed, kind_2d, f32x4)
ZARNET_PIXEL_WRITE(write_2d_ii_clamp_none_transposed, kind_2d, i32x4)
ZARNET_PIXEL_WRITE(write_2d_ui_clamp_none_transposed, kind_2d, i32x4)
ZARNET_PIXEL_WRITE(write_3d_fi_clamp_none_transposed, kind_3d, f32x4)
ZARNET_PIXEL_WRITE(write_3d_ii_clamp_none_transposed, kind_3d, i32x4)
ZARNET_PIXEL_WRITE(write_3d_ui_clamp_none_transposed, kind_3d, i32x4)

ZARNET_WRITE4(write4_2d_fi_clamp_none, plain)
ZARNET_WRITE4(write4_2d_fi_clamp_none_transposed, transposed)
ZARNET_WRITE8(write8_2d_fi_clamp_none, plain)
ZARNET_WRITE8(write8_2d_fi_clamp_none_transposed, transposed)

int ZARNET_CALL ZARNET_NAME(write_array_2d_fi_clamp_none)(const image_descriptor* image,
                                                          ptrdiff_t x, ptrdiff_t y, size_t count,
                                                          const f32x4* pixels) {
  // The result is 1 whatever the count, since nothing is taken back from write_array.
  write_array(image, x, y, count, pixels);
  return 1;
}

int ZARNET_CALL ZARNET_NAME(write_array_2d_fi_clamp_none_transposed)(
    const image_descriptor* image, ptrdiff_t x, ptrdiff_t y, size_t count, const float* /*r*/,
    const float* /*g*/, const float* /*b*/, const float* a) {
  // Only a is passed on. The other three planes stay unnamed and unread, but the slot's shape
  // needs them in the signature.
  write_array(image, x, y, count, a);
  return 1;
}

// Hosts know these two as storing nothing. The plain one has its name, but no slot.
int ZARNET_CALL ZARNET_NAME(write8_array_2d_fi_clamp_none)() { return 1; }
int ZARNET_CALL ZARNET_NAME(write8_array_2d_fi_clamp_none_transposed)() { return 1; }

// Takes no image descriptor: the caller supplies the destination bytes and the conversion
// constants directly.
void ZARNET_CALL ZARNET_NAME(convert_pixel_transposed)(const float* colour, uint8_t* destination,
                                                       const void* write_conversion_constants) {
  convert_pixel(colour, destination, write_conversion_constants);
}

}  // extern "C"
}  // namespace zarnet::ZARNET_BUILD
