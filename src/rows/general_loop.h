// Linear runs in any direction, element by element.
#pragma once

#include "lanes2d/read.h"
#include "rows/per_element.h"

namespace zarnet::ZARNET_BUILD {

// Reads a linear run that may cross the image at any angle. general_loop gives walk_in_stages this
// type, which says whether a group misses the image or lies well inside it, and how to read it in
// either case. Edge groups work out a full footprint, with border or clamping; interior groups
// skip that, so is_interior must hold before interior_group is used.
template <sampler_mode Sampler>
struct any_direction {
  lane_image image;

  // No lane has a texel inside.
  ZARNET_INLINE bool not_reached(f32x4 x, f32x4 y) const {
    const auto [columns, rows] = footprint_of<Sampler>(image, x, y);
    // One axis is enough: if both columns of a lane are outside, so are all four of its texels,
    // whatever its rows.
    return all(columns.wholly_outside() | rows.wholly_outside());
  }
  // A position alone cannot tell entering from leaving, so both questions share one test.
  ZARNET_INLINE bool left_behind(f32x4 x, f32x4 y) const { return not_reached(x, y); }

  ZARNET_INLINE bool is_interior(auto x, auto y) const {
    return all(well_inside(x, image.columns()) & well_inside(y, image.rows()));
  }

  ZARNET_INLINE auto interior_group(auto x, auto y) const {
    const inner_point columns(x), rows(y);
    const auto top = blend_neighbours(image, 0, columns, rows.first);
    // The 1 selects the row after rows.first, which is sure to exist only for a group well inside.
    const auto bottom = blend_neighbours(image, 1, columns, rows.first);
    return lerp(top, bottom, rows.weight);
  }

  ZARNET_INLINE colours edge_group(f32x4 x, f32x4 y) const {
    const footprint texels = footprint_of<Sampler>(image, x, y);
    if (has_border(Sampler) && any_outside_test(texels)) {
      return blended_with_border(bilinear<fetch::masked>(image, texels.x, texels.y));
    }
    return alpha_only(bilinear<fetch::each_texel>(image, texels.x, texels.y));
  }
};

template <sampler_mode Sampler, class Output>
ZARNET_OUT_OF_LINE void general_loop(const run& points, Output out) {
  walk_in_stages<Sampler>(points, any_direction<Sampler>{{points.image, Output::layout}}, out);
}

}  // namespace zarnet::ZARNET_BUILD
