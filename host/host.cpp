/*
 * Answers what differs between builds from one array, indexed by the enum, from which a device
 * copies its three pointers. Descriptors point at the caller's texels and, by default, at one
 * shared pair of constant blocks. Creating a device does not test the processor, so callers ask
 * runs_here() or take best_build() first.
 */
#include "host/host.h"

namespace zarnet::host {
namespace {

struct build_facts {
  const char* name;
  const untyped_function* plain;
  const untyped_function* transposed;
  const host::kernels* kernels;
};

const build_facts& facts_of(build which) {
  // Rows must follow the order of the enum: AVX10 has the value 2 and finds the third. Both SSE
  // builds share the loops compiled without AVX.
  static constexpr build_facts facts[] = {
      {"SSE3", __FunctionTable_SSE3, __FunctionTableTransposed_SSE3, &sse_kernels},
      {"SSE41", __FunctionTable_SSE41, __FunctionTableTransposed_SSE41, &sse_kernels},
      {"AVX10", __FunctionTable_AVX10, __FunctionTableTransposed_AVX10, &avx_kernels},
  };
  return facts[int(which)];
}

template <class Block>
const void* anchor_of(const Block& block) {
  // Entries are found relative to the anchor, 112 bytes in: half_texel, at byte 160, is read at
  // +48.
  return reinterpret_cast<const std::byte*>(&block) + Block::anchor;
}

}  // namespace

const char* name_of(build which) { return facts_of(which).name; }

bool runs_here(build which) {
  if (which == build::AVX10) return __builtin_cpu_supports("avx");
  if (which == build::SSE41) return __builtin_cpu_supports("sse4.1");
  return true;
}

build best_build() {
  if (runs_here(build::AVX10)) return build::AVX10;
  return runs_here(build::SSE41) ? build::SSE41 : build::SSE3;
}

conversion_blocks::conversion_blocks() {
  read.texel_scale = f32x4{} + 1.f / 255;
  read.low_halfword_mask = i32x4{} + 0xFFFF;
  read.half_texel = f32x4{} + 0.5f;
  read.float_one = f32x4{} + 1.f;
  // From 2^23 on, a float has no fraction left to round.
  read.rint_threshold = f32x4{} + 0x1p23f;
  read.lane_offsets = i32x4{0, 1, 2, 3};
  read.group_advance = f32x4{} + 4.f;
  write.store_scale = f32x4{} + 255.f;
  write.store_clamp_max = f32x4{} + 1.f;
  write.allowance_mask = ~i32x4{};
}

const conversion_blocks& standard_blocks() {
  // Built on the first call, so globals in other files can describe images during their own
  // initialization.
  static const conversion_blocks blocks;
  return blocks;
}

image_descriptor describe(std::uint8_t* texels, const geometry& image,
                          const conversion_blocks& blocks) {
  return {.max_index = {image.width - 1, image.height - 1, image.depth - 1},
          .size = {float(image.width), float(image.height), float(image.depth)},
          .row_pitch = image.row_pitch,
          .slice_pitch = image.slice_pitch,
          .data = texels,
          .conversion_constants = anchor_of(blocks.read),
          .write_conversion_constants = anchor_of(blocks.write)};
}

device::device(build which)
    : plain_(facts_of(which).plain),
      transposed_(facts_of(which).transposed),
      kernels_(facts_of(which).kernels) {}

}  // namespace zarnet::host
