// Linear runs that stay between the same two rows, at any step along x.
#pragma once

#include "rows/general_path.h"
#include "rows/per_element.h"

namespace zarnet::ZARNET_BUILD {

template <sampler_mode Sampler, colour_layout Layout>
struct between_two_rows {
  const image_descriptor* descriptor;
  bool ascending;
  sample_point rows;
  lane_image image{descriptor, Layout};

  // A NaN is neither.
  ZARNET_INLINE i32x4 wholly_left(f32x4 x) const { return x <= -half_texel; }
  ZARNET_INLINE i32x4 wholly_right(f32x4 x) const { return x - half_texel >= image.columns().size; }

  ZARNET_INLINE bool not_reached(f32x4 x, f32x4 /*y*/) const {
    return all(ascending ? wholly_left(x) : wholly_right(x));
  }
  ZARNET_INLINE bool left_behind(f32x4 x, f32x4 /*y*/) const {
    return all(wholly_left(x) | wholly_right(x));
  }

  ZARNET_INLINE bool is_interior(auto x, auto /*y*/) const {
    return all(well_inside(x, image.columns()));
  }

  ZARNET_INLINE auto interior_group(auto x, auto /*y*/) const {
    const inner_point columns(x);
    return blend_shared_rows(rows,
                             [&](int32_t row) { return blend_neighbours(image, row, columns); });
  }

  // Some lane is collapsed or outside, so the four-lane read scales first too.
  ZARNET_INLINE colours edge_group(f32x4 x, f32x4 y) const {
    return straddle_group<Sampler, Layout>(descriptor, x, y);
  }
};

// Takes a run with no step along y whose rows are both inside.
template <sampler_mode Sampler, class Output>
ZARNET_OUT_OF_LINE void row_pair_path(const run& points, Output out) {
  const sample_point y = point_inside(splat(points.origin[1] - half_texel));
  const between_two_rows<Sampler, Output::layout> path{points.image, points.step[0] >= 0, y};
  walk_in_stages<Sampler>(points, path, out);
}

}  // namespace zarnet::ZARNET_BUILD
