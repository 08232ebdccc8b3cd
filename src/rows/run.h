// A run of evenly spaced points, and where its colours go. Both come in groups of four elements.
#pragma once

#include "rules/colours.h"

namespace zarnet::ZARNET_BUILD {

struct group_range {
  size_t begin, end;
};

// Element k samples origin + (start + k) * step, as far as floats can tell the indices apart.
struct run {
  const image_descriptor* image;
  int32_t start;
  size_t count;
  f32x4 origin, step;

  ZARNET_INLINE size_t group_count() const { return (count + 3) >> 2; }
  ZARNET_INLINE group_range groups() const { return {0, group_count()}; }

  // Both wrap at 32 bits.
  ZARNET_INLINE int32_t element_index(size_t k) const {
    return int32_t(uint32_t(start) + uint32_t(k));
  }
  ZARNET_INLINE f32x4 indices_of(size_t group) const {
    return to_float(wrapping_add(splat(element_index(4 * group)), lane_offsets));
  }

  // Whether every element index, and the one after the last group, lies in [low, high].
  ZARNET_INLINE bool indices_within(int64_t low, int64_t high) const {
    return low <= start && start <= high && group_count() <= uint64_t(high - start) / 4;
  }

  ZARNET_INLINE f32x4 point_at(int32_t index) const { return step * float(index) + origin; }
  ZARNET_INLINE auto x_at(auto indices) const { return step[0] * indices + origin[0]; }
  ZARNET_INLINE auto y_at(auto indices) const { return step[1] * indices + origin[1]; }
};

inline constexpr float group_advance = 4;

// Goes through the groups, carrying their indices as floats. Beyond 2^24 these are not the ones
// that indices_of gives, and callers can see which of the two a path uses.
class group_cursor {
 public:
  ZARNET_INLINE explicit group_cursor(const run& points)
      : points_(points), indices_(points.indices_of(0)) {}

  ZARNET_INLINE size_t groups_left() const { return points_.group_count() - group_; }
  ZARNET_INLINE explicit operator bool() const { return groups_left() > 0; }
  ZARNET_INLINE void operator++() {
    ++group_;
    indices_ += group_advance;
  }

  ZARNET_INLINE size_t group() const { return group_; }
  ZARNET_INLINE group_range rest() const { return {group_, points_.group_count()}; }

  // Of this group, or of this and the next.
  template <int Groups = 1>
  ZARNET_INLINE auto x() const {
    return points_.x_at(indices<Groups>());
  }
  template <int Groups = 1>
  ZARNET_INLINE auto y() const {
    return points_.y_at(indices<Groups>());
  }

 private:
  template <int Groups>
  ZARNET_INLINE auto indices() const {
    if constexpr (Groups == 1) {
      return indices_;
    } else {
      return joined(indices_, indices_ + group_advance);
    }
  }

  run points_;
  f32x4 indices_;
  size_t group_ = 0;
};

struct plain_output {
  static constexpr colour_layout layout = colour_layout::plain;
  f32x4* output;

  ZARNET_INLINE void put(size_t group, colours lanes) const {
    store(output + 4 * group, laid_out<layout>(lanes));
  }
};

struct transposed_output {
  static constexpr colour_layout layout = colour_layout::transposed;
  float *output_r, *output_g, *output_b, *output_a;

  // Alpha goes last, for the caller who passes one array for all four channels.
  ZARNET_INLINE void put(size_t group, colours lanes) const {
    store(output_r + 4 * group, lanes.rgb);
    store(output_g + 4 * group, lanes.rgb);
    store(output_b + 4 * group, lanes.rgb);
    store(output_a + 4 * group, lanes.alpha);
  }
};

template <class Output>
ZARNET_OUT_OF_LINE void fill(Output out, group_range groups, colours pattern) {
  for (size_t group = groups.begin; group < groups.end; ++group) out.put(group, pattern);
}

}  // namespace zarnet::ZARNET_BUILD
