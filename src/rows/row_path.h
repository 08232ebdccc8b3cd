// Linear runs that advance by whole texels along one row, forward or backward.
#pragma once

#include "rows/ranges.h"

namespace zarnet::ZARNET_BUILD {

// A blended step of one texel ends its interior in a way of its own for each layout:
// - transposed takes one more group if that overhangs the image by a single texel, unless the last
//   row read is border;
// - going backward, groups count in pairs. After an unpaired group no overhang is taken, and plain
//   clamp_edge gives up an unpaired group that ends right on column 0.
template <sampler_mode Sampler, colour_layout Layout>
ZARNET_INLINE void adjust_unit_step(run_plan& plan, const axis_walk& x, bool last_row_inside,
                                    size_t group_count) {
  const bool unpaired = x.step < 0 && plan.interior_size() % 2 == 1;
  const axis_walk walk = x.forward();
  if (Layout == colour_layout::transposed) {
    const bool next_overhangs =
        plan.interior_end < group_count && walk.reach_of(plan.interior_end) == walk.extent;
    plan.overhang = next_overhangs && last_row_inside && !unpaired;
  } else if (!has_border(Sampler) && unpaired &&
             walk.reach_of(plan.interior_end - 1) == walk.extent - 1) {
    --plan.interior_end;
  }
}

template <sampler_mode Sampler, colour_layout Layout>
ZARNET_INLINE run_plan plan_row(const axis_walk& x, bool last_row_inside, size_t group_count) {
  run_plan plan = plan_from(count_groups(x, group_count));
  if (x.forward().step == 1 && x.second && plan.interior_size() > 0) {
    adjust_unit_step<Sampler, Layout>(plan, x, last_row_inside, group_count);
  }
  return plan;
}

// A group's texels on one axis, limited by the address mode, with the origin's weight.
template <sampler_mode Sampler>
ZARNET_INLINE sample_point point_of_group(const axis_walk& walk, size_t group, extent axis) {
  const i32x4 first = int32_t(walk.first_of(group)) + int32_t(walk.step) * lane_offsets;
  const i32x4 second = first + int32_t(walk.second);
  return {nearest_index<Sampler>(first, axis), nearest_index<Sampler>(second, axis),
          splat(walk.weight)};
}

template <sampler_mode Sampler>
ZARNET_INLINE colours overhanging_group(const lane_image& image, const axis_walk& x,
                                        sample_point rows, size_t group) {
  return alpha_only(
      bilinear<fetch::masked>(image, point_of_group<Sampler>(x, group, image.columns()), rows));
}

// A row of border is read from the row beside it, and scaled to nothing.
ZARNET_INLINE interior row_interior_of(const lane_image& image, const axis_walk& x, axis_walk y,
                                       sample_point rows, group_range groups) {
  const int32_t top = rows.first[0], bottom = rows.second[0];
  y.first = top < 0 ? bottom : top;
  y.second = top != bottom;
  interior walk = interior_of(image, x, y, groups);
  if (top < 0 || bottom < 0) {
    walk.bottom.first_texel = walk.top.first_texel;
    (top < 0 ? walk.top : walk.bottom).scale = f32x4{};
  }
  return walk;
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void row_path(const run& points, const axis_walk& x, const axis_walk& y, Output out) {
  const lane_image image(points.image, Output::layout);
  const sample_point rows = point_of_group<Sampler>(y, 0, image.rows());
  if (any(rows.wholly_outside())) return fill(out, points.groups(), border_colour);

  const run_plan plan =
      plan_row<Sampler, Output::layout>(x, !any(rows.second), points.group_count());
  fill_ends<Sampler>(points, plan, out);
  if (plan.interior_size() == 0) return;
  fill_row_interior(row_interior_of(image, x, y, rows, plan.interior()), out);
  if (plan.overhang) {
    out.put(plan.interior_end, overhanging_group<Sampler>(image, x, rows, plan.interior_end));
  }
}

}  // namespace zarnet::ZARNET_BUILD
