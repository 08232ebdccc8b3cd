// Linear runs that advance by whole texels and change rows.
#pragma once

#include "rows/ranges.h"

namespace zarnet::ZARNET_BUILD {

template <sampler_mode Sampler>
ZARNET_INLINE run_plan plan_diagonal(const axis_walk& x, const axis_walk& y, size_t group_count) {
  const axis_counts columns = count_groups(x, group_count), rows = count_groups(y, group_count);
  axis_counts both = {
      .wholly_before = 0,
      .still_entering = std::max(columns.still_entering, rows.still_entering),
      .not_yet_leaving = std::min(columns.not_yet_leaving, rows.not_yet_leaving),
      .not_yet_past = group_count,
  };
  // Beyond an edge, a clamped diagonal still moves along that edge: no group repeats another.
  if (!has_border(Sampler)) return plan_from(both);

  // Leaving groups stay with the four-lane read until they are past on both axes; going left, only
  // the first does. Zeros would differ from that read where a huge coordinate rounds back inside.
  both.wholly_before = std::max(columns.wholly_before, rows.wholly_before);
  both.not_yet_past = std::max(columns.not_yet_past, rows.not_yet_past);
  run_plan plan = plan_from(both);
  if (x.step < 0) plan.leaving_end = std::min(plan.leaving_end, plan.interior_end + 1);
  return plan;
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void diagonal_path(const run& points, const axis_walk& x, const axis_walk& y,
                                 Output out) {
  const run_plan plan = plan_diagonal<Sampler>(x, y, points.group_count());
  fill_ends<Sampler>(points, plan, out);
  if (plan.interior_size() == 0) return;
  fill_interior<any_step>(interior_of({points.image, Output::layout}, x, y, plan.interior()), out);
}

}  // namespace zarnet::ZARNET_BUILD
