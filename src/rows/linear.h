// Unnormalized linear runs, to edge and to border: the choice of a path, made once for each run.
#pragma once

#include "rows/diagonal_path.h"
#include "rows/general_loop.h"
#include "rows/row_pair_path.h"
#include "rows/row_path.h"
#include "rows/stable_step.h"

namespace zarnet::ZARNET_BUILD {

ZARNET_INLINE bool rows_are_inside(const axis_walk& y) {
  return y.first >= 0 && y.first + y.second < y.extent;
}

// From the first element up to the group after the last.
ZARNET_INLINE bool stays_within_int32(const axis_walk& walk, size_t group_count) {
  const auto fits = [](int64_t index) { return index == int32_t(index); };
  return fits(walk.first) &&
         fits(walk.step < 0 ? walk.first_of(group_count) : walk.reach_of(group_count));
}

// The border paths count texels exactly however far the run goes. The edge paths leave a run whose
// texel indices outgrow int32 to the general loop.
template <sampler_mode Sampler>
ZARNET_INLINE bool can_plan(const run& points, const axis_walk& x, const axis_walk& y) {
  if (!points.indices_within(INT32_MIN, INT32_MAX)) return false;
  const size_t groups = points.group_count();
  return has_border(Sampler) || (stays_within_int32(x, groups) && stays_within_int32(y, groups));
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void choose_linear_path(const run& points, Output out) {
  const stable_mask stable = stable_step_test(points);
  if (!stable.y) return general_loop<Sampler>(points, out);

  const axis_walk y = walk_along(points, 1);
  if (!stable.x) {
    if (y.step == 0 && rows_are_inside(y)) return row_pair_path<Sampler>(points, out);
    return general_loop<Sampler>(points, out);
  }

  const axis_walk x = walk_along(points, 0);
  if (x.step == 0 && y.step == 0) return constant_case<Sampler>(points, out);
  if (!can_plan<Sampler>(points, x, y)) return general_loop<Sampler>(points, out);
  if (y.step == 0) return row_path<Sampler>(points, x, y, out);
  diagonal_path<Sampler>(points, x, y, out);
}

// Whether the elements asked for all miss the image on one side. The surplus elements of the last
// group are not asked, and become border with the rest.
ZARNET_INLINE bool whole_run_test(const run& points) {
  const f32x4 first = points.point_at(points.start);
  const f32x4 last = points.point_at(points.element_index(points.count - 1));
  const i32x4 misses =
      (max(first, last) <= -half_texel) | (points.image->size <= min(first, last) - half_texel);
  return on_any_axis<kind_2d>(misses);
}

// Brings a huge or NaN origin to where it has an integer texel index and still lies beyond the far
// edge. Every path then counts its steps from the capped origin.
inline constexpr float origin_cap = 0x1p30f;

ZARNET_INLINE run with_origin_cap(run points) {
  points.origin = min(points.origin, splat(origin_cap));
  return points;
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void read_linear_run(const run& points, Output out) {
  if constexpr (has_border(Sampler)) {
    if (whole_run_test(points)) return fill(out, points.groups(), border_colour);
    choose_linear_path<Sampler>(points, out);
  } else {
    choose_linear_path<Sampler>(with_origin_cap(points), out);
  }
}

}  // namespace zarnet::ZARNET_BUILD
