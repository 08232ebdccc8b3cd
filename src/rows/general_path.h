// Groups handed to the four-lane read: all of them, or those at an edge of the image.
#pragma once

#include "lanes2d/read.h"
#include "rows/run.h"

namespace zarnet::ZARNET_BUILD {

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void general_path(const run& points, Output out) {
  const lane_image image(points.image, Output::layout);
  for (group_cursor at(points); at; ++at) {
    out.put(at.group(), sample_2d<Sampler>(image, at.x(), at.y()));
  }
}

// Out of line, so that the loops around it keep their registers.
template <sampler_mode Sampler, colour_layout Layout>
ZARNET_OUT_OF_LINE colours straddle_group(const image_descriptor* image, f32x4 x, f32x4 y) {
  return sample_2d<Sampler>(lane_image(image, Layout), x, y);
}

}  // namespace zarnet::ZARNET_BUILD
