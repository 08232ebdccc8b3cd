// Filling the ranges of a planned run, and the run that does not move at all.
#pragma once

#include "rows/general_path.h"
#include "rows/interior.h"
#include "rows/plan.h"
#include "scalar/read.h"

namespace zarnet::ZARNET_BUILD {

// Every element of such a group has the sample of one point.
template <sampler_mode Sampler>
ZARNET_INLINE colours replicated_group(const image_descriptor* image, f32x4 at) {
  const f32x4 pixel = has_border(Sampler)
                          ? read_linear<kind_2d, Sampler>(image, at)
                          : ZARNET_NAME(read_2d_ff_unnormalized_linear_clamp_edge)(image, at);
  return alpha_only(splat(pixel[3]));
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void constant_case(const run& points, Output out) {
  fill(out, points.groups(), replicated_group<Sampler>(points.image, points.origin));
}

// Only a run along one row has such groups under clamp_edge. Their edge lies infinitely far back or
// ahead: their own coordinates, once rounded, can fall inside the image or on its other side.
template <sampler_mode Sampler, class Output>
ZARNET_INLINE void fill_outside(const run& points, group_range groups, float far_index,
                                Output out) {
  if (groups.begin == groups.end) return;
  const f32x4 beyond = {points.x_at(far_index), points.origin[1]};
  fill(out, groups,
       has_border(Sampler) ? border_colour : replicated_group<Sampler>(points.image, beyond));
}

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
  fill_outside<Sampler>(points, {0, plan.outside_end}, -infinity, out);
  fill_straddling<Sampler>(points, {plan.outside_end, plan.entering_end}, out);
  fill_straddling<Sampler>(points, {plan.interior_end + plan.overhang, plan.leaving_end}, out);
  fill_outside<Sampler>(points, {plan.leaving_end, points.group_count()}, infinity, out);
}

ZARNET_INLINE interior interior_of(const lane_image& image, const axis_walk& x, const axis_walk& y,
                                   group_range groups) {
  const auto i = ptrdiff_t(x.first_of(groups.begin)), j = ptrdiff_t(y.first_of(groups.begin));
  return {.groups = groups,
          .top = {image.texel_address(i, j), image.scale},
          .bottom = {image.texel_address(i, j + ptrdiff_t(y.second)), image.scale},
          .stride = ptrdiff_t(size_t(x.step) + size_t(y.step) * image.row_pitch),
          .two_columns = x.second != 0,
          .two_rows = y.second != 0,
          .weights = {splat(x.weight), splat(y.weight)}};
}

}  // namespace zarnet::ZARNET_BUILD
