// What the rules need of a descriptor: where the texels lie, and how far each axis reaches.
#pragma once

#include "simd/bytes.h"

namespace zarnet::ZARNET_BUILD {

// Four extents, which may be the axes of one pixel or one axis repeated for four lanes.
struct extent {
  f32x4 size;
  i32x4 max_index;

  // max_index as a float. The cap keeps it from rounding up on an image larger than allowed.
  ZARNET_INLINE f32x4 last() const { return min(to_float(max_index), splat(0x1p24f)); }

  ZARNET_INLINE extent of_axis(int axis) const {
    return {splat(size[axis]), splat(max_index[axis])};
  }
};

// A copy of the descriptor's fields, which the compiler may keep in registers across stores.
struct image_view {
  uint8_t* data;
  size_t row_pitch, slice_pitch;
  extent axes;

  ZARNET_INLINE explicit image_view(const image_descriptor* image)
      : data(image->data),
        row_pitch(size_t(image->row_pitch)),
        slice_pitch(size_t(image->slice_pitch)),
        axes{image->size, image->max_index} {}

  ZARNET_INLINE uint8_t* texel_address(ptrdiff_t i, ptrdiff_t j, ptrdiff_t k = 0) const {
    return wrapping_add(data, size_t(i) + size_t(j) * row_pitch + size_t(k) * slice_pitch);
  }

  template <int Axes>
  ZARNET_INLINE uint8_t* texel_address(i32x4 at) const {
    return texel_address(at[0], Axes > 1 ? at[1] : 0, Axes > 2 ? at[2] : 0);
  }
};

template <class Block>
ZARNET_INLINE const Block& block_at(const void* anchor) {
  return *reinterpret_cast<const Block*>(static_cast<const std::byte*>(anchor) - Block::anchor);
}

ZARNET_INLINE const read_conversion_block& read_constants(const image_descriptor* image) {
  return block_at<read_conversion_block>(image->conversion_constants);
}

ZARNET_INLINE const write_conversion_block& write_constants(const image_descriptor* image) {
  return block_at<write_conversion_block>(image->write_conversion_constants);
}

}  // namespace zarnet::ZARNET_BUILD
