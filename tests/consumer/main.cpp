/*
 * Builds a two-texel image by hand, reads it through one entry of a function table, and returns 0
 * only if the blend is exactly 0.5.
 */
#include <zarnet/zarnet.h>

int main() {
  using namespace zarnet;

  read_conversion_block constants{};
  constants.texel_scale = f32x4{1, 1, 1, 1} / 255;  // The only entry that this read needs.

  std::uint8_t texels[] = {0, 255};
  image_descriptor image{};
  image.max_index = i32x4{1, 0, 0, 0};
  image.size = f32x4{2, 1, 1, 0};
  image.row_pitch = 2;
  image.data = texels;
  // The descriptor takes the address `anchor` bytes into the block, not that of its start.
  image.conversion_constants = reinterpret_cast<char*>(&constants) + constants.anchor;

  // The sampler picks an entry within the block of 2D reads, whose index is the slot in the table.
  const sampler_mode sampler{address_mode::clamp_edge, false, filter_mode::linear};
  const std::size_t slot = transposed::read_2d_ff_block[sampler].index;
  const auto read = reinterpret_cast<shape::read_ff*>(__FunctionTableTransposed_SSE3[slot]);

  const f32x4 colour = read(&image, f32x4{1.0f, 0.5f});  // Halfway between the two texels.
  return colour[3] == 0.5f ? 0 : 1;
}
