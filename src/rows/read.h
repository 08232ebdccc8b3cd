// Row-batched reads. Four samplers have fast paths; the others go group by group.
#pragma once

#include "rows/linear.h"
#include "rows/nearest_border.h"

namespace zarnet::ZARNET_BUILD {

template <sampler_mode Sampler, class Output>
ZARNET_INLINE int read_array(const run& points, Output out) {
  constexpr bool clamps = has_border(Sampler) || Sampler.address == address_mode::clamp_edge;
  if constexpr (!is_linear(Sampler) && has_border(Sampler)) {
    read_nearest_border_run<Sampler>(points, out);
  } else if constexpr (is_linear(Sampler) && clamps && !Sampler.normalized_coords) {
    read_linear_run<Sampler>(points, out);
  } else {
    general_path<Sampler>(points, out);
  }
  return 0;
}

}  // namespace zarnet::ZARNET_BUILD
