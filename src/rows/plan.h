// A run that advances by whole texels is planned before any group is computed. Its groups fall into
// five ranges, any of them empty:
//
//   | outside | straddle | interior | straddle | outside |
//
// Interior groups take the origin's weights and straddle groups their own, so exactly where a range
// ends can show in the last bits of a result.
#pragma once

#include <algorithm>

#include "rows/run.h"
#include "rules/addressing.h"

namespace zarnet::ZARNET_BUILD {

// One axis, in exact integers.
struct axis_walk {
  int64_t first;   // The first texel of element 0.
  int64_t step;    // From one element to the next.
  int64_t second;  // 1 if each element takes the next texel too, else 0.
  int64_t extent;
  float weight;

  ZARNET_INLINE int64_t first_of(size_t group) const { return first + 4 * step * int64_t(group); }

  // The same walk as seen from the edge at which it enters.
  ZARNET_INLINE axis_walk forward() const {
    return step < 0 ? axis_walk{extent - 1 - second - first, -step, second, extent, weight} : *this;
  }

  // Of a forward walk: the last texel that a group touches.
  ZARNET_INLINE int64_t reach_of(size_t group) const { return first_of(group) + 3 * step + second; }
};

// Needs a stable axis.
ZARNET_INLINE axis_walk walk_along(const run& points, int axis) {
  const f32x4 position = points.origin - half_texel;
  const sample_point origin = point_above(floor_within_int32(position), position);
  const int64_t step = round_to_int(points.step)[axis];
  return {origin.first[axis] + step * points.start, step, !origin.collapsed()[axis],
          int64_t{points.image->max_index[axis]} + 1, origin.weight[axis]};
}

// How many groups, from the start of the run, meet each description on one axis.
struct axis_counts {
  size_t wholly_before, still_entering, not_yet_leaving, not_yet_past;
};

ZARNET_INLINE axis_counts count_groups(const axis_walk& axis, size_t group_count) {
  const axis_walk walk = axis.forward();
  const auto while_below = [&](int64_t texel, int64_t limit) -> size_t {
    if (texel >= limit) return 0;
    if (walk.step == 0) return group_count;
    return size_t(
        std::min<uint64_t>(uint64_t(limit - texel - 1) / uint64_t(4 * walk.step) + 1, group_count));
  };
  return {while_below(walk.reach_of(0), 0), while_below(walk.first, 0),
          while_below(walk.reach_of(0), walk.extent), while_below(walk.first, walk.extent)};
}

struct run_plan {
  // Where each range ends. The last one ends with the run.
  size_t outside_end, entering_end, interior_end, leaving_end;
  // Whether the group after the interior, which overhangs the image by one texel, is computed like
  // an interior group rather than as a straddle.
  bool overhang = false;

  ZARNET_INLINE group_range interior() const { return {entering_end, interior_end}; }
  ZARNET_INLINE size_t interior_size() const { return interior_end - entering_end; }
};

ZARNET_INLINE run_plan plan_from(axis_counts groups) {
  const size_t interior_end = std::max(groups.still_entering, groups.not_yet_leaving);
  return {groups.wholly_before, groups.still_entering, interior_end,
          std::max(interior_end, groups.not_yet_past)};
}

}  // namespace zarnet::ZARNET_BUILD
