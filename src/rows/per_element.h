// The linear runs that sample every element at its own coordinate: the general loop, and the
// row-pair path for runs that stay between two rows. Both always scale before they blend.
#pragma once

#include "rows/general_path.h"

namespace zarnet::ZARNET_BUILD {

// From the first centre up to, but not on, the last. There truncation is floor, nothing needs
// clamping, and the next texel exists whether or not it has any weight.
ZARNET_INLINE auto well_inside(auto coordinate, extent axis) {
  const auto position = coordinate - half_texel;
  return ~signs_of(position) & (position < axis.last()[0]);
}

// A sample point of one group or two that is well inside.
template <class Floats>
struct inner_point {
  decltype(truncate_to_int(Floats{})) first;
  Floats weight;

  ZARNET_INLINE explicit inner_point(Floats coordinate)
      : first(truncate_to_int(coordinate - half_texel)),
        weight(coordinate - half_texel - to_float(first)) {}
};

ZARNET_INLINE i32x4 gather_words(const lane_image& image, i32x4 i, i32x4 j) {
  return gather_words(image.addresses(i, j));
}
ZARNET_INLINE i32x8 gather_words(const lane_image& image, i32x8 i, i32x8 j) {
  return joined(gather_words(image, low_half(i), low_half(j)),
                gather_words(image, high_half(i), high_half(j)));
}

// The scale-first blend along x, in the rows `j` counted from `first_row`. The right texel stays in
// the high byte of its word: the scale takes the factor of 256 out again, exactly.
template <class Floats>
ZARNET_INLINE Floats blend_neighbours(lane_image image, int32_t first_row, inner_point<Floats> x,
                                      decltype(x.first) j = {}) {
  image.data = image.texel_address(0, first_row);
  const auto words = gather_words(image, x.first, j);
  const Floats scale = for_each_group<Floats>(image.scale);
  return lerp(texel_value(words & 0xFF, scale), texel_value(words & 0xFF00, scale / 256), x.weight);
}

ZARNET_INLINE void put_alphas(auto out, group_cursor& at, f32x4 alphas) {
  out.put(at.group(), alpha_only(alphas));
  ++at;
}
ZARNET_INLINE void put_alphas(auto out, group_cursor& at, f32x8 alphas) {
  put_alphas(out, at, low_half(alphas));
  put_alphas(out, at, high_half(alphas));
}

// As many groups at a time as a register holds, and then any that is left over.
template <int Groups = groups_per_register>
ZARNET_INLINE void walk_interior(group_cursor& at, const auto& path, auto out) {
  while (at.groups_left() >= Groups && path.is_interior(at.x<Groups>(), at.y<Groups>())) {
    put_alphas(out, at, path.interior_alphas(at.x<Groups>(), at.y<Groups>()));
  }
  if constexpr (Groups > 1) walk_interior<1>(at, path, out);
}

// A straight run crosses the image once, so it goes through five stages in order, any of them
// empty. Under clamp_edge there is no border, and the first and the last stay empty.
//
// Only the first stage shows in the results. It stores zeros, where a later one would blend a
// non-finite coordinate into NaN; a run that gets well inside the image has no such coordinate.
template <sampler_mode Sampler, class Path, class Output>
ZARNET_INLINE void walk_in_stages(const run& points, const Path& path, Output out) {
  group_cursor at(points);
  for (; at && has_border(Sampler) && path.not_reached(at.x(), at.y()); ++at) {
    out.put(at.group(), border_colour);
  }
  for (; at && !path.is_interior(at.x(), at.y()); ++at) {
    out.put(at.group(), path.edge_group(at.x(), at.y()));
  }
  walk_interior(at, path, out);
  for (; at && !(has_border(Sampler) && path.left_behind(at.x(), at.y())); ++at) {
    out.put(at.group(), path.edge_group(at.x(), at.y()));
  }
  if (has_border(Sampler)) fill(out, at.rest(), border_colour);
}

template <sampler_mode Sampler>
struct any_direction {
  lane_image image;

  // No lane has a texel inside.
  ZARNET_INLINE bool not_reached(f32x4 x, f32x4 y) const {
    const auto [columns, rows] = footprint_of<Sampler>(image, x, y);
    return all(columns.wholly_outside() | rows.wholly_outside());
  }
  ZARNET_INLINE bool left_behind(f32x4 x, f32x4 y) const { return not_reached(x, y); }

  ZARNET_INLINE bool is_interior(auto x, auto y) const {
    return all(well_inside(x, image.columns()) & well_inside(y, image.rows()));
  }

  ZARNET_INLINE auto interior_alphas(auto x, auto y) const {
    const inner_point columns(x), rows(y);
    const auto top = blend_neighbours(image, 0, columns, rows.first);
    const auto bottom = blend_neighbours(image, 1, columns, rows.first);
    return lerp(top, bottom, rows.weight);
  }

  ZARNET_INLINE colours edge_group(f32x4 x, f32x4 y) const {
    const auto [columns, rows] = footprint_of<Sampler>(image, x, y);
    if (has_border(Sampler))
      return blended_with_border(bilinear<fetch::masked>(image, columns, rows));
    return alpha_only(bilinear<fetch::each_texel>(image, columns, rows));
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

  ZARNET_INLINE auto interior_alphas(auto x, auto /*y*/) const {
    const inner_point columns(x);
    return blend_shared_rows(rows,
                             [&](int32_t row) { return blend_neighbours(image, row, columns); });
  }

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
