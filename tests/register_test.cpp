// The calling shapes that are not the platform's default, register by register.
#include <vector>

#include "tests/support/common.h"
#include "tests/support/fenced_image.h"
#include "tests/support/raw_call.h"

namespace zarnet::test {
namespace {

ZARNET_SUITE(registers);

using bytes = std::vector<int>;

machine_state run(raw_call& call, untyped_function function, std::uintptr_t popped = 0) {
  const machine_state state = call.run(function);
  EXPECT_EQ(state.popped, popped);
  EXPECT_EQ(state.saved_registers, 0U);
  return state;
}

// The k-th 16 bytes of a colour argument. Each element stores its own position as its byte.
f32x4 colour_slot(int k) { return (f32x4{0, 1, 2, 3} + float(4 * k)) / 255; }

const f32x4 second_row = std::bit_cast<f32x4>(i32x4{0, 1});

bytes second_row_of(const fenced_image& image) {
  return {&image.at(0, 1), &image.at(0, 1) + image.extent(0)};
}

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
    EXPECT_EQ(second_row_of(image), expected);
  }
}

TEST_P(registers, eight_pixel_stores) {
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
        is_32_bit&& k < 4 ? call.in_xmm(colour_slot(k)) : call.on_stack(colour_slot(k));
      }
    }
    call.integer(&image.descriptor);
    is_32_bit ? call.on_stack(second_row) : call.in_xmm(second_row);
    run(call, device.untyped(store));
    EXPECT_EQ(second_row_of(image), expected);
  }
}

TEST_P(registers, a_pixel_read_takes_and_returns_xmm0) {
  const fenced_image image({4, 2});
  raw_call call(false);
  call.integer(&image.descriptor).in_xmm(f32x4{2.5f, 1.5f});
  const machine_state state =
      run(call, device.untyped(transposed::read_2d_ff_block[sampler(linear + edge)]));
  EXPECT_TRUE(same_bits(state.vectors[0][0], pixel(float(image.at(2, 1)) * scale)));
}

}  // namespace
}  // namespace zarnet::test
