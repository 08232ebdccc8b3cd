/*
 * Runs a lane read on a list of points and returns ordinary pixels. The points are split into one
 * array per axis, the host's loop for the family calls the function that lane_read picks, and the
 * results are put back in pixel order according to the layout.
 */
#include "tests/support/lanes.h"

namespace zarnet::test {

untyped_function lane_read(const host::device& device, lane_family family, colour_layout layout,
                           unsigned sampler_bits) {
  const auto from = [&](auto plain_block, auto transposed_block) {
    const auto chosen = layout == colour_layout::plain ? plain_block : transposed_block;
    return device.untyped(chosen[sampler_mode::from_bits(sampler_bits)]);
  };
  if (family == four_2d) return from(plain::read4_2d_ff_block, transposed::read4_2d_ff_block);
  if (family == eight_2d) return from(plain::read8_2d_ff_block, transposed::read8_2d_ff_block);
  return from(plain::read4_3d_ff_block, transposed::read4_3d_ff_block);
}

std::vector<f32x4> read_lanes(const host::device& device, lane_family family, colour_layout layout,
                              unsigned sampler_bits, const image_descriptor& image,
                              const std::vector<f32x4>& points) {
  const std::size_t count = points.size();
  // Room for eight points of three axes, and for eight results of four channels.
  float axes[3][8], results[32];
  for (std::size_t k = 0; k < 3 * count; ++k) axes[k % 3][k / 3] = points[k / 3][k % 3];

  const host::kernels& kernels = device.kernels();
  // The order must match lane_family, which serves as the index.
  host::lane_loop* const loops[] = {kernels.read4_2d, kernels.read8_2d, kernels.read4_3d};
  loops[family](lane_read(device, family, layout, sampler_bits), image,
                {count, axes[0], axes[1], axes[2]}, results);

  std::vector<f32x4> pixels(count);
  for (std::size_t k = 0; k < 4 * count; ++k) {
    const std::size_t lane = k / 4, channel = k % 4;
    // Transposed results hold one channel after another: with four points, the alpha of lane 1 is
    // at 3 * 4 + 1 = 13.
    pixels[lane][channel] = results[layout == colour_layout::plain ? k : channel * count + lane];
  }
  return pixels;
}

}  // namespace zarnet::test
