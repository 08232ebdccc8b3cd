// Stands in for compiled kernel code: the calls whose wide vectors travel differently with and
// without AVX. kernels.cpp is compiled both ways, so that the rest of a host need not be.
#pragma once

#include "zarnet/zarnet.h"

namespace zarnet::host {

// An array of coordinates for each axis, holding whole calls' worth of lanes.
struct lane_points {
  std::size_t count;
  const float* x;
  const float* y;
  const float* z = nullptr;
};

// Makes one call after another, and leaves their results back to back: four floats for each lane.
using lane_loop = void(untyped_function, const image_descriptor&, const lane_points&,
                       float* results);

struct kernels {
  lane_loop* read4_2d;
  lane_loop* read4_3d;
  lane_loop* read8_2d;
  void (*write8)(untyped_function, const image_descriptor&, const float* colours, i32x4 at);
};

extern const kernels sse_kernels, avx_kernels;

}  // namespace zarnet::host
