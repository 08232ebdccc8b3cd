// The lists of served samplers, and the one macro that turns a list into named functions.
#pragma once

#include "frame/table_builder.h"

// Each list calls X(words of the name, sampler_mode bits, ...).
#define ZARNET_INTEGER_SAMPLERS(X, ...) \
  X(clamp_none, 0, __VA_ARGS__)         \
  X(clamp, 1, __VA_ARGS__)              \
  X(clamp_edge, 2, __VA_ARGS__)

#define ZARNET_NEAREST_SAMPLERS(X, ...)               \
  X(unnormalized_nearest_clamp_none, 0, __VA_ARGS__)  \
  X(unnormalized_nearest_clamp, 1, __VA_ARGS__)       \
  X(unnormalized_nearest_clamp_edge, 2, __VA_ARGS__)  \
  X(normalized_nearest_clamp_none, 8, __VA_ARGS__)    \
  X(normalized_nearest_clamp, 9, __VA_ARGS__)         \
  X(normalized_nearest_clamp_edge, 10, __VA_ARGS__)   \
  X(normalized_nearest_clamp_repeat, 11, __VA_ARGS__) \
  X(normalized_nearest_clamp_mirrored_repeat, 12, __VA_ARGS__)

#define ZARNET_LINEAR_BORDER_SAMPLERS(X, ...)   \
  X(unnormalized_linear_clamp, 17, __VA_ARGS__) \
  X(normalized_linear_clamp, 25, __VA_ARGS__)

#define ZARNET_ALL_SAMPLERS(X, ...)                  \
  ZARNET_NEAREST_SAMPLERS(X, __VA_ARGS__)            \
  ZARNET_LINEAR_BORDER_SAMPLERS(X, __VA_ARGS__)      \
  X(unnormalized_linear_clamp_none, 16, __VA_ARGS__) \
  X(unnormalized_linear_clamp_edge, 18, __VA_ARGS__) \
  X(normalized_linear_clamp_none, 24, __VA_ARGS__)   \
  X(normalized_linear_clamp_edge, 26, __VA_ARGS__)   \
  X(normalized_linear_clamp_repeat, 27, __VA_ARGS__) \
  X(normalized_linear_clamp_mirrored_repeat, 28, __VA_ARGS__)

// Defines one function for each sampler of the list, as DEFINE(name, sampler, layout, ...) spells
// it, and the array <stem>_<layout> of them all.
#define ZARNET_FAMILY(stem, layout, SAMPLERS, DEFINE, ...)          \
  SAMPLERS(ZARNET_DEFINE_MEMBER, stem, layout, DEFINE, __VA_ARGS__) \
  constexpr served_in<layout::stem##_block> stem##_##layout[] = {   \
      SAMPLERS(ZARNET_LIST_MEMBER, stem, layout)};

#define ZARNET_DEFINE_MEMBER(words, bits, stem, layout, DEFINE, ...)          \
  DEFINE(ZARNET_NAME_##layout(stem##_##words), sampler_mode::from_bits(bits), \
         colour_layout::layout, __VA_ARGS__)
#define ZARNET_LIST_MEMBER(words, bits, stem, layout) \
  {sampler_mode::from_bits(bits), ZARNET_NAME_##layout(stem##_##words)},

#define ZARNET_NAME_plain(stem) ZARNET_NAME(stem)
#define ZARNET_NAME_transposed(stem) ZARNET_NAME(stem##_transposed)

namespace zarnet::ZARNET_BUILD {

template <class Shape>
served_sampler<Shape> member_of(block<Shape>);

template <const auto& Block>
using served_in = decltype(member_of(Block));

}  // namespace zarnet::ZARNET_BUILD
