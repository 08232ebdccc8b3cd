// Stores and colour conversion.
#include <array>
#include <vector>

#include "tests/support/common.h"
#include "tests/support/fenced_image.h"

namespace zarnet::test {
namespace {

// Checks the image stores by writing known alphas into an image filled with 77 and comparing whole
// rows, so that a byte missed, misplaced or written beyond the target shows up. The stores are
// called through device, directly or by way of its kernels, and row() reads the result back. The
// images are fenced on the right, so a store that runs past the end of a row faults. The last test
// looks at a return value alone.
ZARNET_SUITE(stores);

constexpr int untouched = 77;

// r, g and b must not matter.
f32x4 colour_of(float alpha) { return f32x4{nan, 0.3f, 1, alpha}; }

TEST_P(stores, every_float_store_converts_alike) {
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Alphas outside 0 to 1
  // saturate, and NaN of either sign becomes 0.
  const std::pair<float, int> cases[] = {
      {0.5f, 128}, {2.5f / 255, 2}, {3.5f / 255, 4}, {1, 255},   {2, 255},  {3e9f, 255}, {inf, 255},
      {0, 0},      {-0.f, 0},       {-0.5f, 0},      {-3e9f, 0}, {-inf, 0}, {nan, 0},    {-nan, 0}};
  for (const auto& [alpha, byte] : cases) {
    SCOPED_TRACE(alpha);
    const fenced_image image({21, 2}, {untouched});
    const image_descriptor* const target = &image.descriptor;
    const f32x4 colour = colour_of(alpha), junk = colour_of(0.3f),
                alphas = {alpha, alpha, alpha, alpha};
    std::array<f32x4, 21> run;
    run.fill(colour);
    // The extra 0 in front makes unaligned + 1 read as the pixel 0, 0, 0, alpha.
    const float unaligned[] = {0, 0, 0, 0, alpha};

    // Row 0 is tiled without overlap: x = 0, 1 and 2 singly, then 3 to 6 and 7 to 10 in fours. The
    // 9s stand in coordinates that must be ignored.
    device[transposed::write_2d_fi](target, colour, i32x4{0, 0, 9, 9});
    device[transposed::write_3d_fi](target, colour, i32x4{1, 0, 0, 9});
    device[transposed::convert_pixel](unaligned + 1, &image.at(2),
                                      target->write_conversion_constants);
    device[plain::write4_2d_fi](target, colour, colour, colour, colour, i32x4{3});
    // Transposed colours come as one vector per channel, so the fourth holds four alphas.
    device[transposed::write4_2d_fi](target, junk, junk, junk, alphas, i32x4{7});
    device[plain::write_array_2d_fi](target, 0, 1, run.size(), run.data());

    bytes expected(11, byte);
    expected.resize(21, untouched);
    EXPECT_EQ(image.row(0), expected);
    EXPECT_EQ(image.row(1), bytes(21, byte));
  }
}

TEST_P(stores, single_pixels_land_at_their_coordinates_and_integers_keep_their_low_byte) {
  using namespace transposed;
  fenced_image image({5, 2, 3}, {untouched});
  device[write_2d_fi](&image.descriptor, colour_of(1), i32x4{3, 1, 2});
  device[write_3d_fi](&image.descriptor, colour_of(0.2f), i32x4{4, 1, 2});
  // Integer stores must do without the constants, and reading them through null would crash.
  image.descriptor.write_conversion_constants = nullptr;
  // 300, 256, -1 and 513 leave 44, 0, 255 and 1. The 2D stores must ignore z = 2 and land in slice
  // 0.
  device[write_2d_ii](&image.descriptor, i32x4{1, 2, 3, 300}, i32x4{0, 1, 2});
  device[write_2d_ui](&image.descriptor, i32x4{1, 2, 3, 256}, i32x4{2, 1, 2});
  device[write_3d_ii](&image.descriptor, i32x4{1, 2, 3, -1}, i32x4{1, 1, 2});
  device[write_3d_ui](&image.descriptor, i32x4{1, 2, 3, 513}, i32x4{2, 1, 2});
  EXPECT_EQ(image.row(1, 0), (bytes{44, untouched, 0, 255, untouched}));
  EXPECT_EQ(image.row(1, 2), (bytes{untouched, 255, 1, untouched, 51}));
}

TEST_P(stores, a_row_store_writes_exactly_its_run_at_any_alignment) {
  for (int count = 0; count <= 40; ++count) {
    // Exactly as long as the run, so that the sanitizer sees a load beyond it.
    std::vector<f32x4> pixels(count);
    std::vector<float> alphas(count);
    for (int k = 0; k < count; ++k) pixels[k] = colour_of(alphas[k] = float(k + 1) / 255);

    // The largest case, 40 pixels from x = 16, ends at width 56, right at the fence. The bytes run
    // from 1 to 40, so none passes for 77.
    for (int x = 0; x <= 16; ++x) {
      const fenced_image image({56, 2}, {untouched});
      EXPECT_EQ(device[plain::write_array_2d_fi](&image.descriptor, x, 0, count, pixels.data()), 1);
      EXPECT_EQ(device[transposed::write_array_2d_fi](&image.descriptor, x, 1, count, nullptr,
                                                      nullptr, nullptr, alphas.data()),
                1);
      bytes expected(56, untouched);
      for (int k = 0; k < count; ++k) expected[x + k] = k + 1;
      ASSERT_EQ(image.row(0), expected) << count << " from " << x;
      ASSERT_EQ(image.row(1), expected) << count << " from " << x;
    }
  }
}

TEST_P(stores, eight_plain_pixels_land_even_before_odd) {
  float colours[32];
  for (int k = 0; k < 32; ++k) colours[k] = float(k) / 255;
  const fenced_image image({9, 2}, {untouched});
  device.kernels().write8(device.untyped(plain::write8_2d_fi), image.descriptor, colours,
                          i32x4{1, 0});
  device.kernels().write8(device.untyped(transposed::write8_2d_fi), image.descriptor, colours,
                          i32x4{0, 1});
  // Plain pixel k has its alpha in float 4k + 3: pixels 0, 2, 4 and 6 give 3, 11, 19 and 27.
  EXPECT_EQ(image.row(0), (bytes{untouched, 3, 11, 19, 27, 7, 15, 23, 31}));
  // Transposed alphas are the last eight floats, 24 to 31, and stay in order.
  EXPECT_EQ(image.row(1), (bytes{24, 25, 26, 27, 28, 29, 30, 31, untouched}));
}

TEST_P(stores, write8_array_needs_no_argument_and_returns_one) {
  EXPECT_EQ(device[transposed::write8_array_2d_fi](), 1);
}

}  // namespace
}  // namespace zarnet::test
