// The calling shapes that are not the platform's default, register by register.
#include <algorithm>
#include <vector>

#include "tests/support/common.h"
#include "tests/support/fenced_image.h"
#include "tests/support/lanes.h"
#include "tests/support/raw_call.h"

namespace zarnet::test {
namespace {

// Calls the library's functions through a raw_call, which places each argument in a chosen
// register or stack slot, so the tests pin down where a function looks for its arguments and
// leaves its results. Each test queues the arguments in the callee's order, sends the call through
// run, and then checks either the image's bytes or the returned vectors. Expected places differ
// between 32-bit, 64-bit and AVX10 builds.
ZARNET_SUITE(registers);

// All calls in these tests pass through here, so each also checks the stack bytes taken off by the
// callee and the saved registers.
machine_state run(raw_call& call, untyped_function function, std::uintptr_t popped = 0) {
  const machine_state state = call.run(function);
  EXPECT_EQ(state.popped, popped);
  EXPECT_EQ(state.saved_registers, 0U);
  return state;
}

// The k-th 16 bytes of a colour argument. Each element stores its own position as its byte.
f32x4 colour_slot(int k) { return (f32x4{0, 1, 2, 3} + float(4 * k)) / 255; }

// Integer coordinates (0, 1) travel by bit pattern in a vector. A value conversion would turn the
// 1 into the bits of 1.0f.
const f32x4 second_row = std::bit_cast<f32x4>(i32x4{0, 1});

// Only alpha reaches the image. In the plain layout it is the last element of each slot, 4k + 3;
// in the transposed one slot 3 holds all four alphas, 12 to 15.
TEST_P(registers, four_pixel_stores_take_four_vectors_in_registers) {
  const std::pair<slot<shape::write4>, bytes> cases[] = {
      {plain::write4_2d_fi, {3, 7, 11, 15}}, {transposed::write4_2d_fi, {12, 13, 14, 15}}};
  for (const auto& [store, expected] : cases) {
    const fenced_image image({4, 2});
    raw_call call(false);
    call.integer(&image.descriptor);
    for (int k = 0; k < 4; ++k) call.in_xmm(colour_slot(k));
    is_32_bit ? call.on_stack(second_row) : call.in_xmm(second_row);
    run(call, device.untyped(store));
    EXPECT_EQ(image.row(1), expected);
  }
}

TEST_P(registers, eight_pixel_stores) {
  // Plain pixels n and n + 4 share a pair of slots, so the even slots give 3, 11, 19, 27 and the
  // odd ones 7, 15, 23, 31.
  const std::pair<slot<shape::write8>, bytes> cases[] = {
      {plain::write8_2d_fi, {3, 11, 19, 27, 7, 15, 23, 31}},
      {transposed::write8_2d_fi, {24, 25, 26, 27, 28, 29, 30, 31}}};
  const bool avx = GetParam() == host::build::AVX10;
  for (const auto& [store, expected] : cases) {
    const fenced_image image({8, 2});
    raw_call call(avx);
    if (avx) {
      for (int k = 0; k < 8; k += 2) call.in_ymm(colour_slot(k), colour_slot(k + 1));
    } else {
      for (int k = 0; k < 8; ++k) {
        // Without AVX10, 32-bit takes the first four vectors in registers and 64-bit takes none of
        // the eight.
        is_32_bit&& k < 4 ? call.in_xmm(colour_slot(k)) : call.on_stack(colour_slot(k));
      }
    }
    call.integer(&image.descriptor);
    is_32_bit ? call.on_stack(second_row) : call.in_xmm(second_row);
    run(call, device.untyped(store));
    EXPECT_EQ(image.row(1), expected);
  }
}

TEST_P(registers, a_pixel_read_takes_and_returns_xmm0) {
  const fenced_image image({4, 2});
  raw_call call(false);
  // The centre of texel (2, 1), where linear filtering gives that texel alone.
  call.integer(&image.descriptor).in_xmm(f32x4{2.5f, 1.5f});
  const machine_state state =
      run(call, device.untyped(transposed::read_2d_ff_block[sampler(linear + edge)]));
  EXPECT_TRUE(same_bits(state.vectors[0][0], pixel(float(image.at(2, 1)) * scale)));
}

// On an image whose texel (i, j, k) is 1 + i + 4j + 8k, lane n reads the byte lane_byte(n).
constexpr f32x4 lane_x[] = {{0, 1, 2, 3}, {3, 2, 1, 0}}, lane_y[] = {{0, 0, 0, 0}, {1, 1, 1, 1}};
// Lane 5 has x = 2 and y = 1, hence byte 7. The second half runs backwards, so swapped halves or
// lanes would show.
float lane_byte(int lane) {
  return 1 + lane_x[lane / 4][lane % 4] + 4 * lane_y[lane / 4][lane % 4];
}

// The k-th 16 bytes of the result of a read of `lanes` lanes.
f32x4 result_part(colour_layout layout, int lanes, int k, float extra = 0) {
  const auto alpha = [&](int lane) { return (lane_byte(lane) + extra) * scale; };
  if (layout == colour_layout::plain) return pixel(alpha(k));
  // Red, green and blue fill the first 3 * lanes floats and are zero. With 8 lanes, part 6 starts
  // at alpha lane 0 and part 7 at lane 4.
  const int lane = 4 * k - 3 * lanes;
  return lane < 0 ? f32x4{} : f32x4{alpha(lane), alpha(lane + 1), alpha(lane + 2), alpha(lane + 3)};
}

TEST_P(registers, four_lane_results_come_back_in_vector_registers) {
  const fenced_image image({4, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const bool avx = GetParam() == host::build::AVX10;
  for (const colour_layout layout : both_layouts) {
    for (const bool is_3d : {false, true}) {
      raw_call call(avx);
      // The 2D read gets the third coordinate too and must ignore it; in 3D it selects slice 1,
      // which adds 8.
      call.integer(&image.descriptor).in_xmm(lane_x[0]).in_xmm(lane_y[0]).in_xmm(f32x4{1, 1, 1, 1});
      const machine_state state =
          run(call, lane_read(device, is_3d ? four_3d : four_2d, layout, edge));
      for (int k = 0; k < 4; ++k) {
        // AVX10 packs two parts to a register: part 3 is the upper half of vector 1.
        const f32x4 part = avx ? state.vectors[k / 2][k % 2] : state.vectors[k][0];
        EXPECT_TRUE(same_bits(part, result_part(layout, 4, k, is_3d ? 8 : 0)));
      }
    }
  }
}

TEST_P(registers, eight_lane_reads_fill_and_return_exactly_their_area) {
  const fenced_image image({4, 2}, {1, 2, 3, 4, 5, 6, 7, 8});
  const bool avx = GetParam() == host::build::AVX10;
  for (const colour_layout layout : both_layouts) {
    alignas(32) f32x4 memory[12];
    std::ranges::fill(memory, sentinel);
    // Aligned to 32 bytes for AVX10 but only to 16 otherwise, with a sentinel left on both sides.
    f32x4* const area = memory + (avx ? 2 : 1);

    raw_call call(avx);
    call.integer(area).integer(&image.descriptor);
    for (const f32x4* halves : {lane_x, lane_y}) {
      if (avx) {
        call.in_ymm(halves[0], halves[1]);
      } else {
        is_32_bit ? call.in_xmm(halves[0]).in_xmm(halves[1])
                  : call.on_stack(halves[0]).on_stack(halves[1]);
      }
    }
    // In 32-bit the callee removes the 4-byte result pointer itself.
    const machine_state state =
        run(call, lane_read(device, eight_2d, layout, edge), is_32_bit ? 4 : 0);
    EXPECT_EQ(state.result, reinterpret_cast<std::uintptr_t>(area));
    for (int k = -1; k <= 8; ++k) {
      EXPECT_TRUE(same_bits(area[k], k < 0 || k == 8 ? sentinel : result_part(layout, 8, k))) << k;
    }
  }
}

}  // namespace
}  // namespace zarnet::test
