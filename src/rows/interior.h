// The groups of a whole-texel walk that lie wholly inside the image: the same weights for every
// element, addresses a constant stride apart, and nothing to test.
#pragma once

#include "rows/run.h"
#include "rules/blending.h"

namespace zarnet::ZARNET_BUILD {

struct interior_row {
  const uint8_t* first_texel;  // Of the first group.
  f32x4 scale;                 // 0 turns a row of the image into a row of border.
};

// The origin's, in every lane.
struct run_weights {
  f32x4 x, y;
};

// By default, one texel for each element, from left to right.
struct interior {
  group_range groups;
  interior_row top, bottom = {};
  ptrdiff_t stride = 1;  // In bytes, from one element to the next.
  bool two_columns = false, two_rows = false;
  run_weights weights = {};
};

// Steps of 1 and 2 either way fetch a group with wide loads. This one stands for all the others.
inline constexpr int any_step = 0;

// Turns four texels in the order of their addresses into the order of their lanes.
template <int Step>
ZARNET_INLINE i32x4 in_lane_order(i32x4 bytes) {
  return Step < 0 ? shuffle<3, 2, 1, 0>(bytes) : bytes;
}

template <int Step>
ZARNET_INLINE const uint8_t* leftmost(const uint8_t* lane_0) {
  return Step < 0 ? lane_0 + 3 * ptrdiff_t{Step} : lane_0;
}

ZARNET_INLINE const uint8_t* stepped(const uint8_t* texel, size_t elements, ptrdiff_t stride) {
  return wrapping_add(texel, elements * size_t(stride));
}

ZARNET_INLINE lane_addresses strided(const uint8_t* lane_0, ptrdiff_t stride) {
  return {
      {lane_0, stepped(lane_0, 1, stride), stepped(lane_0, 2, stride), stepped(lane_0, 3, stride)}};
}

template <int Step>
ZARNET_INLINE i32x4 load_texels(const uint8_t* lane_0, ptrdiff_t stride) {
  if (Step == 1 || Step == -1) return in_lane_order<Step>(load_four_bytes(leftmost<Step>(lane_0)));
  return gather_bytes(strided(lane_0, stride));
}

template <int Step>
ZARNET_INLINE texel_pairs load_pairs(const uint8_t* lane_0, ptrdiff_t stride) {
  if (Step == any_step) return gather_pairs(strided(lane_0, stride));
  if (Step == 1 || Step == -1) {
    return {load_texels<Step>(lane_0, Step), load_texels<Step>(lane_0 + 1, Step)};
  }
  const texel_pairs pairs = load_four_pairs(leftmost<Step>(lane_0));
  return {in_lane_order<Step>(pairs.left), in_lane_order<Step>(pairs.right)};
}

// Only a step of one texel along a row scales before it blends.
template <int Step, bool TwoColumns>
ZARNET_INLINE f32x4 row_values(const uint8_t* lane_0, ptrdiff_t stride, f32x4 weight, f32x4 scale) {
  if (!TwoColumns) return texel_value(load_texels<Step>(lane_0, stride), scale);
  const texel_pairs bytes = load_pairs<Step>(lane_0, stride);
  return Step == 1 || Step == -1 ? scale_first_lerp(bytes, weight, scale)
                                 : raw_byte_lerp(bytes, weight, scale);
}

// Blends both rows in one pass, so that each group is stored once.
template <int Step, bool TwoColumns, bool TwoRows, class Output>
ZARNET_INLINE void interior_loop(interior walk, Output out) {
  const ptrdiff_t stride = Step == any_step ? walk.stride : Step;
  for (size_t group = walk.groups.begin; group < walk.groups.end; ++group) {
    const auto values_in = [&](interior_row row) {
      const uint8_t* lane_0 = stepped(row.first_texel, 4 * (group - walk.groups.begin), stride);
      return row_values<Step, TwoColumns>(lane_0, stride, walk.weights.x, row.scale);
    };
    const f32x4 top = values_in(walk.top);
    out.put(group, alpha_only(TwoRows ? lerp(top, values_in(walk.bottom), walk.weights.y) : top));
  }
}

template <int Step, class Output>
ZARNET_OUT_OF_LINE void fill_interior(const interior& walk, Output out) {
  if (walk.two_columns && walk.two_rows) return interior_loop<Step, true, true>(walk, out);
  if (walk.two_columns) return interior_loop<Step, true, false>(walk, out);
  if (walk.two_rows) return interior_loop<Step, false, true>(walk, out);
  interior_loop<Step, false, false>(walk, out);
}

template <class Output>
ZARNET_INLINE void fill_row_interior(const interior& walk, Output out) {
  switch (walk.stride) {
    case 1:
      return fill_interior<1>(walk, out);
    case -1:
      return fill_interior<-1>(walk, out);
    case 2:
      return fill_interior<2>(walk, out);
    case -2:
      return fill_interior<-2>(walk, out);
    default:
      return fill_interior<any_step>(walk, out);
  }
}

}  // namespace zarnet::ZARNET_BUILD
