// What the general loop and the row-pair path share: both sample every element of a linear run at
// its own coordinate, scale before they blend, and have a short way for groups well inside.
#pragma once

#include "rows/run.h"
#include "rules/gather.h"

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
    put_alphas(out, at, path.interior_group(at.x<Groups>(), at.y<Groups>()));
  }
  if constexpr (Groups > 1) walk_interior<1>(at, path, out);
}

// A straight run crosses the image once, so it goes through five stages in order, any of them
// empty. `path` tells them apart and computes the groups. Under clamp_edge there is no border, and
// the first and the last stay empty.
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

}  // namespace zarnet::ZARNET_BUILD
