// The linear runs that advance by whole texels on both axes: plan the ranges, then fill each.
#pragma once

#include "rows/general_path.h"
#include "rows/interior.h"
#include "rows/plan.h"
#include "scalar/read.h"

namespace zarnet::ZARNET_BUILD {

// Every element of such a group has the sample of one point.
template <sampler_mode Sampler>
ZARNET_INLINE colours replicated_group(const image_descriptor* image, f32x4 at) {
  // Either branch leaves alpha in element 3. Without a border, every address mode shares the one
  // out-of-line clamp_edge read.
  const f32x4 pixel = has_border(Sampler)
                          ? read_linear<kind_2d, Sampler>(image, at)
                          : ZARNET_NAME(read_2d_ff_unnormalized_linear_clamp_edge)(image, at);
  return alpha_only(splat(pixel[3]));
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void constant_case(const run& points, Output out) {
  fill(out, points.groups(), replicated_group<Sampler>(points.image, points.origin));
}

// The first element of the range speaks for every group in it, so a caller may pass only groups
// that share one sample. Under clamp that sample is the border colour, and no texel is read.
template <sampler_mode Sampler, class Output>
ZARNET_INLINE void fill_outside(const run& points, group_range groups, Output out) {
  // Without this, an empty range under an edge sampler would still pay for a read at a point that
  // it does not hold.
  if (groups.begin == groups.end) return;
  const f32x4 first_point = points.point_at(points.element_index(4 * groups.begin));
  fill(out, groups,
       has_border(Sampler) ? border_colour : replicated_group<Sampler>(points.image, first_point));
}

// Lanes of one group may lie on both sides of an edge, so each group gets coordinates from its own
// element indices, not from the integer walk.
template <sampler_mode Sampler, class Output>
ZARNET_INLINE void fill_straddling(const run& points, group_range groups, Output out) {
  for (size_t group = groups.begin; group < groups.end; ++group) {
    const f32x4 indices = points.indices_of(group);
    out.put(group, straddle_group<Sampler, Output::layout>(points.image, points.x_at(indices),
                                                           points.y_at(indices)));
  }
}

// All but the interior.
template <sampler_mode Sampler, class Output>
ZARNET_OUT_OF_LINE void fill_ends(const run& points, const run_plan& plan, Output out) {
  fill_outside<Sampler>(points, {0, plan.outside_end}, out);
  fill_straddling<Sampler>(points, {plan.outside_end, plan.entering_end}, out);
  // Starts past the overhang group, which row_path writes itself: with interior_end 5 and overhang
  // 1, this range begins at group 6.
  fill_straddling<Sampler>(points, {plan.interior_end + plan.overhang, plan.leaving_end}, out);
  fill_outside<Sampler>(points, {plan.leaving_end, points.group_count()}, out);
}

ZARNET_INLINE interior interior_of(const lane_image& image, const axis_walk& x, const axis_walk& y,
                                   group_range groups) {
  const auto i = ptrdiff_t(x.first_of(groups.begin)), j = ptrdiff_t(y.first_of(groups.begin));
  // The stride is in bytes per element. It is summed unsigned, so a backward step wraps and the
  // cast makes it negative again: steps of 1 and -1 with a pitch of 256 give 1 - 256 = -255.
  return {.groups = groups,
          .top = {image.texel_address(i, j), image.scale},
          .bottom = {image.texel_address(i, j + ptrdiff_t(y.second)), image.scale},
          .stride = ptrdiff_t(size_t(x.step) + size_t(y.step) * image.row_pitch),
          .two_columns = x.second != 0,
          .two_rows = y.second != 0,
          .x_weight = splat(x.weight),
          .y_weight = splat(y.weight)};
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void diagonal_path(const run& points, const axis_walk& x, const axis_walk& y,
                                 Output out) {
  const run_plan plan = plan_diagonal<Sampler>(x, y, points.group_count());
  fill_ends<Sampler>(points, plan, out);
  if (plan.interior_size() == 0) return;
  fill_interior<any_step>(interior_of({points.image, Output::layout}, x, y, plan.interior()), out);
}

// A group's texels on one axis, limited by the address mode, with the origin's weight.
template <sampler_mode Sampler>
ZARNET_INLINE sample_point point_of_group(const axis_walk& walk, size_t group, extent axis) {
  const i32x4 first = int32_t(walk.first_of(group)) + int32_t(walk.step) * lane_offsets;
  const i32x4 second = first + int32_t(walk.second);
  // With a max_index of 7, a second texel of 8 becomes -1 under clamp, and 7 under clamp_edge,
  // where it then equals the first.
  return {nearest_index<Sampler>(first, axis), nearest_index<Sampler>(second, axis),
          splat(walk.weight)};
}

template <sampler_mode Sampler>
ZARNET_INLINE colours overhanging_group(const lane_image& image, const axis_walk& x,
                                        sample_point rows, size_t group) {
  // The masked fetch gives 0 for lanes whose column is marked outside, so this group may reach
  // past the edge.
  return alpha_only(
      bilinear<fetch::masked>(image, point_of_group<Sampler>(x, group, image.columns()), rows));
}

// A row of border is read from the row beside it, and scaled to nothing.
ZARNET_INLINE interior row_interior_of(const lane_image& image, const axis_walk& x, axis_walk y,
                                       sample_point rows, group_range groups) {
  // Lane 0 stands for all four, as a row run has one y. At most one of the two may be negative, or
  // y.first would be a border row too.
  const int32_t top = rows.first[0], bottom = rows.second[0];
  y.first = top < 0 ? bottom : top;
  y.second = top != bottom;
  interior walk = interior_of(image, x, y, groups);
  if (top < 0 || bottom < 0) {
    // With rows 7 and -1, interior_of has put the bottom at row 8. Both now read row 7, and the
    // zero scale turns the bottom's bytes into 0 before the blend.
    walk.bottom.first_texel = walk.top.first_texel;
    (top < 0 ? walk.top : walk.bottom).scale = f32x4{};
  }
  return walk;
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void row_path(const run& points, const axis_walk& x, const axis_walk& y, Output out) {
  const lane_image image(points.image, Output::layout);
  // Group 0 serves the whole run, because y does not move along a row.
  const sample_point rows = point_of_group<Sampler>(y, 0, image.rows());
  if (any(rows.wholly_outside())) return fill(out, points.groups(), border_colour);

  // The flag is true only when the second row is row 0. A second row marked outside has its sign
  // bit set, so it gives false.
  const run_plan plan =
      plan_row<Sampler, Output::layout>(x, !any(rows.second), points.group_count());
  fill_ends<Sampler>(points, plan, out);
  if (plan.interior_size() == 0) return;
  fill_row_interior(row_interior_of(image, x, y, rows, plan.interior()), out);
  if (plan.overhang)
    out.put(plan.interior_end, overhanging_group<Sampler>(image, x, rows, plan.interior_end));
}

}  // namespace zarnet::ZARNET_BUILD
