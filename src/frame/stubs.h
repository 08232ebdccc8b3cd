// The stubs that stand in the slots of samplers that are not served, and the rule that picks one.
#pragma once

#include "zarnet/zarnet.h"

// The name is all that a stub has to say, so each needs an address of its own.
#define ZARNET_FOR_EACH_STUB(X)                               \
  X(linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0)      \
  X(anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0) \
  X(unknown_mip_mode)                                         \
  X(anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0)     \
  X(unknown_filter_mode)                                      \
  X(unknown_address_mode)                                     \
  X(clamp_repeat_must_use_normalized_coords)                  \
  X(clamp_mirrored_repeat_must_use_normalized_coords)         \
  X(integer_coords_may_not_use_clamp_repeat)                  \
  X(integer_coords_may_not_use_clamp_mirrored_repeat)         \
  X(integer_coords_may_not_use_normalized_coords)             \
  X(integer_coords_must_use_nearest_filter_mode)              \
  X(read_imagei_and_read_imageu_must_use_nearest_filter_mode)

namespace zarnet::stub {

#define ZARNET_DECLARE_STUB(reason) void reason() asm("__illegal_sampler_mode__" #reason);
ZARNET_FOR_EACH_STUB(ZARNET_DECLARE_STUB)
#undef ZARNET_DECLARE_STUB

// Each rule gives the stub for a sampler, or null for one that is served. Where a sampler breaks
// several rules, the order of the tests decides which stub it gets.
using rule = untyped_function (*)(sampler_mode);

constexpr untyped_function for_any_read(sampler_mode sampler) {
  if (sampler.mip == mip_mode::linear) return linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0;
  if (sampler.mip == mip_mode::anisotropic) {
    return anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0;
  }
  if (sampler.mip != mip_mode::none) return unknown_mip_mode;
  if (sampler.filter == filter_mode::anisotropic) {
    return anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0;
  }
  if (sampler.filter > filter_mode::anisotropic) return unknown_filter_mode;
  if (sampler.address > address_mode::clamp_mirrored_repeat) return unknown_address_mode;
  return nullptr;
}

constexpr untyped_function for_float_coords(sampler_mode sampler) {
  if (const untyped_function stub = for_any_read(sampler)) return stub;
  if (sampler.normalized_coords) return nullptr;
  if (sampler.address == address_mode::clamp_repeat) return clamp_repeat_must_use_normalized_coords;
  if (sampler.address == address_mode::clamp_mirrored_repeat) {
    return clamp_mirrored_repeat_must_use_normalized_coords;
  }
  return nullptr;
}

constexpr untyped_function for_integer_coords(sampler_mode sampler) {
  if (const untyped_function stub = for_any_read(sampler)) return stub;
  if (sampler.address == address_mode::clamp_repeat) return integer_coords_may_not_use_clamp_repeat;
  if (sampler.address == address_mode::clamp_mirrored_repeat) {
    return integer_coords_may_not_use_clamp_mirrored_repeat;
  }
  if (sampler.normalized_coords) return integer_coords_may_not_use_normalized_coords;
  if (sampler.filter == filter_mode::linear) return integer_coords_must_use_nearest_filter_mode;
  return nullptr;
}

constexpr untyped_function for_integer_colours(sampler_mode sampler) {
  if (const untyped_function stub = for_any_read(sampler)) return stub;
  if (sampler.filter == filter_mode::linear) {
    return read_imagei_and_read_imageu_must_use_nearest_filter_mode;
  }
  return for_float_coords(sampler);
}

// Slot 20 is unnormalized, linear and mirrored. Two blocks blame its address mode, not its filter.
constexpr untyped_function for_integer_colours_but_slot_20(sampler_mode sampler) {
  return sampler.bits() == 20 ? for_float_coords(sampler) : for_integer_colours(sampler);
}

}  // namespace zarnet::stub
