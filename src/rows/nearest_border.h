// Nearest filtering, clamp to border, one texel to the right for each element.
#pragma once

#include <algorithm>

#include "rows/general_path.h"
#include "rows/interior.h"
#include "rows/stable_step.h"

namespace zarnet::ZARNET_BUILD {

// The plain reads form each group's x from its indices. The unnormalized transposed ones carry x
// along instead, and so can round it to another column once it has passed a power of two.
template <bool CarriesX>
struct unit_step_cursor {
  run points;
  size_t group = 0;
  f32x4 x = points.x_at(points.indices_of(0));

  ZARNET_INLINE size_t groups_left() const { return points.group_count() - group; }
  ZARNET_INLINE f32x4 x_after(size_t groups) const {
    if (CarriesX) return x + float(groups) * group_advance;
    return points.x_at(points.indices_of(group + groups));
  }
  ZARNET_INLINE void skip(size_t groups) {
    x = x_after(groups);
    group += groups;
  }

  // How many groups from here on are loaded whole. No lane of this group lies left of the image.
  ZARNET_INLINE size_t middle_groups(extent columns) const {
    if (!(x[0] < columns.size[0])) return 0;
    const size_t fitting = size_t(columns.max_index[0] - truncate_to_int(x)[0] + 1) / 4;
    size_t groups = std::min(fitting, groups_left());
    if (CarriesX) {
      // This count can leave a last whole group to the four-lane read.
      const i32x4 counted = truncate_to_int((columns.size + half_texel - x) * 0.25f);
      return std::min(groups, size_t(counted[0]));
    }
    // Rounding may have pushed a lane of the last one onto the edge.
    while (groups > 0 && !all(x_after(groups - 1) < columns.size)) --groups;
    return groups;
  }
};

// Left to right: border, one straddling group, the middle, one straddling group, border.
template <sampler_mode Sampler, class Output>
ZARNET_INLINE void nearest_border_row_path(const run& points, Output out) {
  const lane_image image(points.image, Output::layout);
  const f32x4 y = splat(points.origin[1]);
  const i32x4 row = outside_mask(y, image.rows());
  if (any(row)) return fill(out, points.groups(), border_colour);

  constexpr bool carries_x =
      Output::layout == colour_layout::transposed && !Sampler.normalized_coords;
  unit_step_cursor<carries_x> at{points};
  const auto put_next = [&](colours lanes) {
    out.put(at.group, lanes);
    at.skip(1);
  };
  const auto straddle = [&] {
    return straddle_group<Sampler, Output::layout>(points.image, at.x, y);
  };

  while (at.groups_left() && !any(at.x >= 0.f)) put_next(border_colour);
  if (at.groups_left() && !all(at.x >= 0.f)) put_next(straddle());
  // A normalized step of 1 is a whole image, so such a run has no middle.
  if (at.groups_left() && !Sampler.normalized_coords) {
    if (const size_t middle = at.middle_groups(image.columns())) {
      const interior_row texels = {image.texel_address(truncate_to_int(at.x)[0], row[0]),
                                   image.scale};
      fill_interior<1>({.groups = {at.group, at.group + middle}, .top = texels}, out);
      at.skip(middle);
    }
  }
  if (at.groups_left() && any(at.x < image.columns().size)) put_next(straddle());
  fill(out, {at.group, points.group_count()}, border_colour);
}

template <sampler_mode Sampler, class Output>
ZARNET_INLINE void read_nearest_border_run(const run& points, Output out) {
  // Where floats cannot tell the indices apart, consecutive elements are not consecutive texels.
  if (unit_step_test(points) && points.indices_within(-(1 << 24), (1 << 24) + 1)) {
    return nearest_border_row_path<Sampler>(points, out);
  }
  general_path<Sampler>(points, out);
}

}  // namespace zarnet::ZARNET_BUILD
