// Lane reads as a list of points in and a list of pixels out, whatever the build and the layout.
#pragma once

#include <vector>

#include "host/host.h"

namespace zarnet::test {

enum lane_family { four_2d, eight_2d, four_3d };

untyped_function lane_read(const host::device& device, lane_family family, colour_layout layout,
                           unsigned sampler_bits);

// One call: four points, or eight.
std::vector<f32x4> read_lanes(const host::device& device, lane_family family, colour_layout layout,
                              unsigned sampler_bits, const image_descriptor& image,
                              const std::vector<f32x4>& points);

}  // namespace zarnet::test
