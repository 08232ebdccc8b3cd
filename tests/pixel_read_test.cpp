// Single-pixel reads.
#include <algorithm>
#include <climits>

#include "tests/support/common.h"
#include "tests/support/textbook.h"

namespace zarnet::test {
namespace {

using namespace transposed;

ZARNET_SUITE(pixel_reads);

// Groups the reads of one kind of image, so that a test can loop over kinds. `axes` counts the
// sampled coordinates; a layered image has two and takes its layer from the third.
struct image_kind {
  int axes;
  bool layered;
  block<shape::read_ff> ff;
  block<shape::read_fi> fi;
  // The two blocks must give the same integer colours, so tests pick one at random and expect the
  // same result.
  block<shape::read_if> if_and_uf[2];
  block<shape::read_ii> ii_and_ui[2];
};

// A new entry is taken up by each test that loops over this table. One-dimensional images are not
// in it and have a test of their own.
constexpr image_kind kinds[] = {
    {2,
     false,
     read_2d_ff_block,
     read_2d_fi_block,
     {read_2d_if_block, read_2d_uf_block},
     {read_2d_ii_block, read_2d_ui_block}},
    {3,
     false,
     read_3d_ff_block,
     read_3d_fi_block,
     {read_3d_if_block, read_3d_uf_block},
     {read_3d_ii_block, read_3d_ui_block}},
    {2,
     true,
     read_2d_arr_ff_block,
     read_2d_arr_fi_block,
     {read_2d_arr_if_block, read_2d_arr_uf_block},
     {read_2d_arr_ii_block, read_2d_arr_ui_block}},
};

// Axes of extent 1 are included because there the first texel is also the last.
std::list<fenced_image> small_images() { return fenced_images({{7, 5, 3}, {2, 1, 4}, {1, 1, 1}}); }

int layer_of(const fenced_image& image, bool layered, float coordinate) {
  // Rounds to even on a tie, then clamps before the cast, so a huge value never reaches it: with
  // three layers, 2.5 and 4 both give 2. A NaN would pass through the clamp, and its cast is
  // undefined, so callers must pass a number.
  return layered ? int(std::clamp(std::rint(coordinate), 0.f, float(image.extent(2) - 1))) : 0;
}

// Exact for bytes. INT_MAX rounds to 2^31, which is just as far outside these images.
f32x4 as_floats(i32x4 integers) { return __builtin_convertvector(integers, f32x4); }

// Integer colours must not need the conversion block at all.
image_descriptor without_blocks(image_descriptor descriptor) {
  // The descriptor is a copy, so the image keeps its own constants for the reads that return
  // floats.
  descriptor.conversion_constants = descriptor.write_conversion_constants = nullptr;
  return descriptor;
}

TEST_P(pixel_reads, float_coordinates_match_the_textbook_and_the_other_builds) {
  for (const fenced_image& image : small_images()) {
    const image_descriptor bare = without_blocks(image.descriptor);
    for (const image_kind& kind : kinds) {
      for (int round = 0; round < 2000; ++round) {
        const unsigned bits = pick(random, valid_samplers);
        const f32x4 at = grid_point(random, image, bits);
        const auto where = [&] {
          return testing::Message() << "slot " << kind.ff.base + bits << " at " << text_of(at);
        };
        const int layer = layer_of(image, kind.layered, at[2]);
        const f32x4 colour = device[kind.ff[sampler(bits)]](&image.descriptor, at);
        ASSERT_TRUE(close_to(colour, textbook_sample(image, bits, kind.axes, at, layer)))
            << where();
        // The textbook comparison allows a small error, but the builds must agree with each other
        // to the bit.
        ASSERT_TRUE(same_bits(colour, baseline[kind.ff[sampler(bits)]](&image.descriptor, at)))
            << where();
        // Integer colours are compared for nearest reads only, where a single texel is returned
        // unblended.
        if (bits & linear) continue;
        const i32x4 bytes = device[pick(random, kind.if_and_uf)[sampler(bits)]](&bare, at);
        // Requires that the float colour be the byte times `scale` in a single rounding, with
        // nothing else done to it.
        ASSERT_TRUE(same_bits(as_floats(bytes) * scale, colour)) << where();
      }
    }
  }
}

TEST_P(pixel_reads, integer_coordinates_match_the_textbook) {
  for (const fenced_image& image : small_images()) {
    const image_descriptor bare = without_blocks(image.descriptor);
    for (const image_kind& kind : kinds) {
      for (int round = 0; round < 500; ++round) {
        // Integer coordinates are tested with these three modes alone, neither normalized nor
        // linear.
        const unsigned bits = pick(random, std::array{none, border, edge});
        i32x4 at;
        for (int axis = 0; axis < 4; ++axis) {
          // The fourth element borrows the extent of x. No read uses that element, so its value
          // must not matter.
          const int size = image.extent(axis % 3), inside = between(random, 0, size - 1);
          // Listing `inside` three times keeps enough coordinates within the image; otherwise
          // nearly every point would have some axis outside.
          const int any =
              pick(random, std::array{inside, inside, inside, -1, size, INT_MIN, INT_MAX});
          // With `none` the sampled axes have to lie inside the image. The remaining elements may
          // take extreme values: a layer is clamped and anything else is ignored.
          at[axis] = bits == none && axis < kind.axes ? inside : any;
        }
        const int layer = layer_of(image, kind.layered, float(at[2]));
        // The textbook gives a fraction of 1. Multiplying by 255 and rounding recovers the exact
        // byte, so the checks below can demand equal bits.
        const float byte =
            std::rint(float(255 * textbook_sample(image, bits, kind.axes, as_floats(at), layer)));
        SCOPED_TRACE(testing::Message()
                     << "slot " << kind.fi.base + bits << " at " << text_of(as_floats(at)));
        ASSERT_TRUE(
            same_bits(device[kind.fi[sampler(bits)]](&image.descriptor, at), pixel(byte * scale)));
        ASSERT_TRUE(
            same_bits(as_floats(device[pick(random, kind.ii_and_ui)[sampler(bits)]](&bare, at)),
                      pixel(byte)));
      }
    }
  }
}

TEST_P(pixel_reads, one_dimensional_images_are_sampled_along_x_alone) {
  for (fenced_image& image : fenced_images({{6, 1, 3}, {1, 1, 1}})) {
    // A one-dimensional image has a single row, so its read must not need a row pitch.
    image.descriptor.row_pitch = 0;
    for (int round = 0; round < 2000; ++round) {
      const unsigned bits = pick(random, valid_samplers);
      const bool layered = random() % 2;
      f32x4 at = grid_point(random, image, bits);
      // Under linear border y gets a hostile value, which would show as NaN or border colour if it
      // took part. Masking out `normalized` applies this to both kinds of coordinate. The other
      // samplers get 0.
      at[1] = (bits & ~normalized) == linear + border ? pick(random, hostile_values) : 0;
      const auto read = device[(layered ? read_1d_arr_ff_block : read_1d_ff_block)[sampler(bits)]];
      const double expected = textbook_sample(image, bits, 1, at, layer_of(image, layered, at[2]));
      ASSERT_TRUE(close_to(read(&image.descriptor, at), expected)) << bits << " at " << text_of(at);
    }
  }
}

TEST_P(pixel_reads, nearest_at_the_limits_of_each_address_mode) {
  // Column i holds i + 1, so a result of 0 can only be the border.
  const fenced_image image({4}, {1, 2, 3, 4});
  const struct {
    unsigned bits;
    float x;
    int byte;
  } cases[] = {
      {none, -0.9f, 1},
      {none, -0.5f, 1},
      {none, 4, 4},
      {none, 5, 4},
      {none, 1e9f, 4},
      {none, inf, 4},
      {none, nan, 4},
      {normalized + none, -0.2f, 1},
      {normalized + none, 1, 4},
      {normalized + none, 25, 4},
      {normalized + none, inf, 4},
      {normalized + none, nan, 4},
      {edge, nan, 4},
      {edge, inf, 4},
      {edge, -inf, 1},
      {normalized + edge, nan, 4},
      {border, -0.f, 1},
      {border, -1e-7f, 0},
      {border, -0x1p-149f, 0},  // Column 0 where denormals are flushed, as fast-math start-up does.
      {border, 3.9999998f, 4},
      {border, nan, 0},
      {normalized + repeat, -1e-9f, 1},
      {normalized + repeat, 2.6f, 3},
      {normalized + repeat, 1e10f, 1},
      {normalized + repeat, -3e9f, 1},
      {normalized + mirror, 8388609.f, 4},
      {normalized + mirror, -3.f, 4},
      {normalized + mirror, 1e10f, 1},
      {normalized + mirror, -3e38f, 1},
  };
  // The columns expected above follow from a few roundings. Under repeat, the fraction of -1e-9
  // rounds to 1 as a float, a full turn, which has to read column 0 and not column 4; 2.6 leaves
  // 0.6, and 0.6 * 4 = 2.4 is column 2. Under mirror, odd whole numbers such as 8388609 and -3
  // fall on the far edge and even ones on the near edge, and floats as large as 1e10 are all even.
  for (const auto& [bits, x, byte] : cases) {
    EXPECT_EQ(device[read_2d_if_block[sampler(bits)]](&image.descriptor, f32x4{x})[3], byte)
        << bits << " at " << x;
  }
}

TEST_P(pixel_reads, the_layer_is_rounded_to_even_and_clamped_whatever_the_sampler) {
  // Each layer is one texel, and 0.5 is its centre with normalized and unnormalized coordinates
  // alike. No sampler blends there, so the colour names the layer.
  const fenced_image image({1, 1, 3}, {10, 11, 12});
  // The ties 1.5 and 2.5 both go to layer 2. A NaN takes the last layer, and 3e9 must be clamped
  // although it does not fit an int32.
  const std::pair<float, int> cases[] = {{0.5f, 0},  {1.4999999f, 1}, {1.5f, 2}, {2.5f, 2},
                                         {-0.6f, 0}, {4, 2},          {nan, 2},  {inf, 2},
                                         {-inf, 0},  {3e9f, 2}};
  for (const unsigned bits : valid_samplers) {
    for (const auto& [coordinate, layer] : cases) {
      const f32x4 colour = device[read_2d_arr_ff_block[sampler(bits)]](
          &image.descriptor, f32x4{0.5f, 0.5f, coordinate});
      EXPECT_TRUE(same_bits(colour, pixel(float(10 + layer) * scale)))
          << bits << " at " << coordinate;
    }
  }
}

TEST_P(pixel_reads, only_the_border_and_wrap_paths_scale_before_they_blend) {
  // Even columns hold 3 and odd ones 1, the same in each row and slice. Blending along y or z
  // therefore leaves the value alone, and only the order of scaling along x shows.
  const fenced_image image({4, 2, 2}, {3, 1});
  const float raw = raw_first(1, 3, 0.5f), scaled = scale_first(1, 3, 0.5f);
  // Both are about 2 / 255 and differ in the last bits, which is why the checks below compare
  // bits.
  ASSERT_NE(raw, scaled);
  // At x = 2 a read lies halfway between columns 1 and 2. Under border, y = 0 puts half the weight
  // on the row outside, which halves the result. Under repeat, x = 0 blends column 3 with column
  // 0, and 3e9 is a whole number of turns and so the same place. Under mirror, -1.5 folds back to
  // 0.5.
  const struct {
    unsigned bits;
    f32x4 at;
    float alpha;
  } cases[] = {
      {linear + none, {2, 1, 1}, raw},
      {linear + edge, {2, 0, 1}, raw},
      {linear + border, {2, 1, 1}, raw},
      {linear + border, {2, 0, 1}, scaled / 2},
      {linear + normalized + repeat, {0.5f, 0, 0}, raw},  // y and z wrap, x does not
      {linear + normalized + repeat, {0, 0.25f, 0}, scaled},
      {linear + normalized + repeat, {3e9f, -3e9f, 1}, scaled},
      {linear + normalized + mirror, {-1.5f, 1, 1}, raw},
  };
  for (const image_kind& kind : kinds) {
    for (const auto& [bits, at, alpha] : cases) {
      EXPECT_TRUE(same_bits(device[kind.ff[sampler(bits)]](&image.descriptor, at), pixel(alpha)))
          << kind.ff.base + bits << " at " << text_of(at);
    }
  }
}

TEST_P(pixel_reads, linear_border_gives_nan_only_where_it_blends_along_the_bad_axis) {
  fenced_image image({3, 3, 3});
  // Any access to a texel would go through this null pointer and crash.
  image.descriptor.data = nullptr;  // None of these may read a texel.
  // The emulated floor returns 2^31 for an infinity, so the coordinate needs a blend and gives
  // NaN. The other builds see it equal to its own floor and return the border.
  const float infinite = is_sse3() ? nan : 0;
  // The cases follow the nesting of the blends. In 2D, a y outside skips the blend along x, so
  // {nan, -5} is 0, but a bad y gives NaN even where x is outside. In 3D, z does the same to y and
  // x: {1, nan, -5} is 0 and {-5, nan, 0} is NaN. The one-dimensional reads give 0 even for a NaN
  // in x.
  const struct {
    block<shape::read_ff> reads;
    f32x4 at;
    float alpha;
  } cases[] = {
      {read_2d_ff_block, {nan, 1}, nan},         {read_2d_ff_block, {nan, -5}, 0},
      {read_2d_ff_block, {-5, nan}, nan},        {read_2d_ff_block, {inf, 1}, infinite},
      {read_2d_ff_block, {1, -inf}, infinite},   {read_2d_ff_block, {3e9f, -3e9f}, 0},
      {read_2d_arr_ff_block, {nan, 0}, nan},     {read_2d_arr_ff_block, {nan, 9}, 0},
      {read_3d_ff_block, {-5, -5, nan}, nan},    {read_3d_ff_block, {-5, nan, 0}, nan},
      {read_3d_ff_block, {1, nan, -5}, 0},       {read_3d_ff_block, {nan, -5, 1}, 0},
      {read_3d_ff_block, {1, 1, inf}, infinite}, {read_1d_ff_block, {nan}, 0},
      {read_1d_arr_ff_block, {inf}, 0},
  };
  for (const auto& [reads, at, alpha] : cases) {
    EXPECT_TRUE(
        same_bits(device[reads[sampler(linear + border)]](&image.descriptor, at), pixel(alpha)))
        << reads.base << " at " << text_of(at);
  }
}

TEST_P(pixel_reads, no_float_coordinate_reads_outside_the_image) {
  for (const fenced_image& image : small_images()) {
    for (int round = 0; round < 20000; ++round) {
      const unsigned bits = pick(random, valid_samplers);
      // The point is drawn as if for `edge`, whatever the sampler, and keeps only the choice of
      // normalized coordinates. One or two of its coordinates are then replaced, so the others
      // stay ordinary.
      f32x4 at = grid_point(random, image, edge + (bits & normalized));
      for (int k = 0; k < 2; ++k) at[random() % 3] = pick(random, hostile_values);
      const auto reads =
          pick(random, std::array{read_1d_ff_block, read_2d_ff_block, read_3d_ff_block,
                                  read_1d_arr_ff_block, read_2d_arr_ff_block});
      const float alpha = device[reads[sampler(bits)]](&image.descriptor, at)[3];
      // The fence catches a stray read, so the value is checked loosely: NaN and infinity are
      // allowed, and a finite alpha may exceed 1 by a little rounding.
      ASSERT_TRUE(!std::isfinite(alpha) || (alpha >= 0 && alpha <= 1.000001f))
          << reads.base + bits << " at " << text_of(at);
    }
  }
}

TEST_P(pixel_reads, offsets_have_the_width_of_a_pointer) {
  // Only texel (0, 1, 1) exists. In 32 bits the high halves of the pitches drop out; in 64 bits the
  // address is right only with both of them, and only if the sum wraps.
  std::uint8_t texel = 4;
  // Nothing is allocated for this image; its pitches are set by hand below, far larger than any
  // real one.
  image_descriptor image = host::describe(nullptr, {1, 2, 2});
  image.row_pitch = (1ULL << 62) + 1;
  image.slice_pitch = (1ULL << 32) + 2;
  // In 32 bits the cast leaves 1 + 2 = 3; in 64 bits it is 2^62 + 2^32 + 3. The base address is
  // set back by that amount, so adding one row and one slice lands on `texel` again.
  const auto offset = std::uintptr_t(image.row_pitch + image.slice_pitch);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): it points at no object.
  image.data = reinterpret_cast<std::uint8_t*>(reinterpret_cast<std::uintptr_t>(&texel) - offset);
  // The second slice is reached once as a layer and once as a depth, so both ways of computing the
  // address are covered.
  EXPECT_EQ(device[read_2d_arr_ii_block[sampler(none)]](&image, i32x4{0, 1, 1})[3], 4);
  EXPECT_EQ(device[read_3d_if_block[sampler(edge)]](&image, f32x4{0, 1, 1})[3], 4);
}

}  // namespace
}  // namespace zarnet::test
