// The linear runs that sample every element at its own coordinate: the general loop, and the
// row-pair path for runs that stay between two rows. Both always scale before they blend.
#pragma once

#include "rows/general_path.h"

namespace zarnet::ZARNET_BUILD {

// From the first centre up to, but not on, the last. There truncation is floor, nothing needs
// clamping, and the next texel exists whether or not it has any weight.
ZARNET_INLINE i32x4 well_inside(f32x4 coordinate, extent axis) {
  const f32x4 position = coordinate - half_texel;
  return (position >= 0.f) & (position < axis.last());
}

// A straight run crosses the image once, so it goes through five stages in order, any of them
// empty. Under clamp_edge there is no border, and the first and the last stay empty.
//
// Only the first stage shows in the results. It stores zeros, where a later one would blend a
// non-finite coordinate into NaN; a run that gets well inside the image has no such coordinate.
template <sampler_mode Sampler, class Path, class Output>
ZARNET_INLINE void walk_in_stages(const run& points, const Path& path, Output out) {
  group_cursor at(points);
  for (; at && has_border(Sampler) && path.not_reached(at); ++at)
    out.put(at.group(), border_colour);
  for (; at && !path.is_interior(at); ++at) out.put(at.group(), path.edge_group(at));
  for (; at && path.is_interior(at); ++at) out.put(at.group(), alpha_only(path.interior_group(at)));
  for (; at && !(has_border(Sampler) && path.left_behind(at)); ++at)
    out.put(at.group(), path.edge_group(at));
  if (has_border(Sampler)) fill(out, at.rest(), border_colour);
}

template <sampler_mode Sampler>
struct any_direction {
  lane_image image;

  // No lane has a texel inside.
  ZARNET_INLINE bool not_reached(const group_cursor& at) const {
    const auto [x, y] = footprint_of<Sampler>(image, at.x(), at.y());
    return all((x.first & x.second) | (y.first & y.second));
  }
  ZARNET_INLINE bool left_behind(const group_cursor& at) const { return not_reached(at); }

  ZARNET_INLINE bool is_interior(const group_cursor& at) const {
    return all(well_inside(at.x(), image.columns()) & well_inside(at.y(), image.rows()));
  }

  ZARNET_INLINE f32x4 interior_group(const group_cursor& at) const {
    const sample_point x = point_inside(at.x() - half_texel), y = point_inside(at.y() - half_texel);
    const lane_addresses top = image.addresses(x.first, y.first);
    const lane_addresses bottom = top.moved_by(ptrdiff_t(image.row_pitch));
    return lerp(scale_first_lerp(gather_pairs(top), x.weight, image.scale),
                scale_first_lerp(gather_pairs(bottom), x.weight, image.scale), y.weight);
  }

  ZARNET_INLINE colours edge_group(const group_cursor& at) const {
    const auto [x, y] = footprint_of<Sampler>(image, at.x(), at.y());
    if (has_border(Sampler)) return blended_with_border(bilinear<fetch::masked>(image, x, y));
    return alpha_only(bilinear<fetch::each_texel>(image, x, y));
  }
};

template <sampler_mode Sampler, class Output>
ZARNET_OUT_OF_LINE void general_loop(const run& points, Output out) {
  walk_in_stages<Sampler>(points, any_direction<Sampler>{{points.image, Output::layout}}, out);
}

template <sampler_mode Sampler, colour_layout Layout>
struct between_two_rows {
  const image_descriptor* descriptor;
  bool ascending;
  sample_point y;
  lane_image image{descriptor, Layout};

  // A NaN is neither.
  ZARNET_INLINE i32x4 wholly_left(f32x4 x) const { return x <= -half_texel; }
  ZARNET_INLINE i32x4 wholly_right(f32x4 x) const { return x - half_texel >= image.columns().size; }

  ZARNET_INLINE bool not_reached(const group_cursor& at) const {
    return all(ascending ? wholly_left(at.x()) : wholly_right(at.x()));
  }
  ZARNET_INLINE bool left_behind(const group_cursor& at) const {
    return all(wholly_left(at.x()) | wholly_right(at.x()));
  }

  ZARNET_INLINE bool is_interior(const group_cursor& at) const {
    return all(well_inside(at.x(), image.columns()));
  }

  ZARNET_INLINE f32x4 interior_group(const group_cursor& at) const {
    const sample_point x = point_inside(at.x() - half_texel);
    return blend_shared_rows(y, [&](int32_t row) {
      return scale_first_lerp(gather_pairs(image.addresses(x.first, splat(row))), x.weight,
                              image.scale);
    });
  }

  ZARNET_INLINE colours edge_group(const group_cursor& at) const {
    return straddle_group<Sampler, Layout>(descriptor, at.x(), at.y());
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
