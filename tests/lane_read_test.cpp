// Four- and eight-lane reads.
#include <array>

#include "tests/support/common.h"
#include "tests/support/lanes.h"
#include "tests/support/textbook.h"

namespace zarnet::test {
namespace {

// Gives the lane tests one check of expected alphas. Since it runs each case in both colour
// layouts, an expectation passed to it must not depend on the layout; a test where the layouts
// differ calls read_lanes itself.
class lane_fixture : public each_build {
 protected:
  // In both layouts.
  void expect_alphas(lane_family family, unsigned bits, const fenced_image& image,
                     const std::vector<f32x4>& points, const std::vector<float>& alphas) const {
    for (const colour_layout layout : both_layouts) {
      const auto pixels = read_lanes(device, family, layout, bits, image.descriptor, points);
      EXPECT_TRUE(have_alphas(pixels, alphas)) << "sampler " << bits << " at " << text_of(points);
    }
  }
};

ZARNET_SUITE_OF(lane_reads, lane_fixture);

// All points share y, and z is 0.5. With unnormalized coordinates the defaults lie on the centres
// of row 0 and slice 0, so a linear read blends along x alone unless a test passes another y.
std::vector<f32x4> along_x(std::initializer_list<float> xs, float y = 0.5f) {
  std::vector<f32x4> points;
  for (const float x : xs) points.push_back(f32x4{x, y, 0.5f});
  return points;
}

// Half of the groups run along a row, one or two texels apart, to reach the shortcuts.
std::vector<f32x4> random_lanes(std::mt19937& random, const fenced_image& image, unsigned bits,
                                lane_family family) {
  std::vector<f32x4> points;
  // Each pass adds one group of four, so eight_2d gets two groups that choose their pattern
  // independently. One may take a shortcut while the other does not.
  while (points.size() < (family == eight_2d ? 8U : 4U)) {
    const f32x4 first = grid_point(random, image, bits);
    // The step is one or two texels in the units of the sampler. For a normalized read of the
    // image 16 wide, two texels are 2 / 16 = 0.125.
    const float step =
        float(between(random, 1, 2)) / (bits & normalized ? image.descriptor.size[0] : 1);
    const bool in_a_row = random() % 2;
    for (int k = 0; k < 4; ++k) {
      // The braces set x and leave the other elements 0, so a row keeps the y and z of its first
      // point. Otherwise each lane gets a point of its own and `first` goes unused.
      points.push_back(in_a_row ? first + f32x4{float(k) * step} : grid_point(random, image, bits));
    }
  }
  return points;
}

// The widths are powers of two, so that a normalized step of one texel is exact.
std::list<fenced_image> small_images() {
  return fenced_images({{16, 3, 2}, {8, 1, 3}, {4, 5, 1}, {1, 4, 2}, {1, 1, 1}});
}

TEST_P(lane_reads, match_the_textbook_and_the_other_builds) {
  for (const fenced_image& image : small_images()) {
    for (int round = 0; round < 4000; ++round) {
      const unsigned bits = pick(random, valid_samplers);
      const lane_family family = pick(random, std::array{four_2d, eight_2d, four_3d});
      const int axes = family == four_3d ? 3 : 2;
      const auto points = random_lanes(random, image, bits, family);
      // All lanes are read before the undefined ones are sorted out below, so those still run and
      // must stay inside the image, though their values are not compared.
      const auto pixels =
          read_lanes(device, family, pick(random, both_layouts), bits, image.descriptor, points);
      // The baseline is read in the transposed layout whatever layout the device drew, so the
      // bitwise comparison below also shows that the layout does not change a sample.
      const auto others =
          read_lanes(baseline, family, colour_layout::transposed, bits, image.descriptor, points);
      for (size_t lane = 0; lane < points.size(); ++lane) {
        if (!is_defined(image, bits, axes, points[lane])) continue;
        ASSERT_TRUE(close_to(pixels[lane], textbook_sample(image, bits, axes, points[lane])))
            << bits << " at " << text_of(points);
        ASSERT_TRUE(same_bits(pixels[lane], others[lane])) << bits << " at " << text_of(points);
      }
    }
  }
}

TEST_P(lane_reads, a_hostile_lane_reads_only_texels_and_leaves_the_others_their_samples) {
  for (const fenced_image& image : small_images()) {
    for (int round = 0; round < 4000; ++round) {
      const unsigned bits = pick(random, valid_samplers);
      const lane_family family = pick(random, std::array{four_2d, eight_2d, four_3d});
      const int axes = family == four_3d ? 3 : 2;
      auto points = random_lanes(random, image, bits, family);
      const size_t hostile = random() % points.size();
      // Two draws may hit the same axis, so one or two of the three coordinates become hostile. In
      // a 2D read z may be the one hit.
      for (int k = 0; k < 2; ++k) points[hostile][random() % 3] = pick(random, hostile_values);
      const auto pixels =
          read_lanes(device, family, pick(random, both_layouts), bits, image.descriptor, points);
      for (size_t lane = 0; lane < points.size(); ++lane) {
        // The hostile lane's value is not judged. Its read still counts, since a step beyond the
        // fenced image would crash the test.
        if (lane == hostile || !is_defined(image, bits, axes, points[lane])) continue;
        ASSERT_TRUE(close_to(pixels[lane], textbook_sample(image, bits, axes, points[lane])))
            << bits << " at " << text_of(points);
      }
    }
  }
}

TEST_P(lane_reads, only_the_pair_stride_path_blends_before_it_scales) {
  // Even columns hold 0 and odd ones 255. A linear read at x = 1.25 subtracts half a texel and
  // gets 0.75, so it gives column 0 a weight of 0.25 and column 1 a weight of 0.75.
  const fenced_image image({16, 2}, {0, 255});
  const float raw = raw_first(0, 255, 0.75f), scaled = 0.75f;
  // The two orders differ by rounding alone. If they agreed for these numbers, the test could not
  // tell which path ran.
  ASSERT_NE(raw, scaled);
  // The lanes start at columns 0, 2, 4 and 6, so their texel pairs lie side by side in memory. At
  // y = 0.75 each also blends rows 0 and 1.
  const auto pairs = along_x({1.25f, 3.25f, 5.25f, 7.25f}, 0.75f);
  for (const unsigned bits : {linear + none, linear + border, linear + edge}) {
    expect_alphas(four_2d, bits, image, pairs, {raw, raw, raw, raw});
    expect_alphas(four_3d, bits, image, pairs, {scaled, scaled, scaled, scaled});
    // The same columns in falling order do not qualify, although the stride is still two.
    expect_alphas(four_2d, bits, image, along_x({7.25f, 5.25f, 3.25f, 1.25f}),
                  {scaled, scaled, scaled, scaled});
    // Here 2.5 and 4.5 are the centres of columns 2 and 4, which hold 0, and the stride is not
    // two.
    expect_alphas(four_2d, bits, image, along_x({1.25f, 2.5f, 3.25f, 4.5f}),
                  {scaled, 0, scaled, 0});
    // A stride of one does not qualify. At 2.25 the read lies between columns 1 and 2 with weight
    // 0.75 on the second, which holds 0, so the result is 0.25.
    expect_alphas(four_2d, bits, image, along_x({1.25f, 2.25f, 3.25f, 4.25f}),
                  {scaled, 0.25f, scaled, 0.25f});
    // The second group fails the test only because its last lane needs no second column.
    expect_alphas(eight_2d, bits, image,
                  along_x({9.25f, 11.25f, 13.25f, 15.25f, 1.25f, 3.25f, 5.25f, 6.5f}),
                  {raw, raw, raw, raw, scaled, scaled, scaled, 0});
    auto one_row_fewer = pairs;
    // At y = 0.5 this lane lies on the centre of row 0 and needs no second row, while the others
    // do. One lane that differs in its rows sends the whole group to the general path.
    one_row_fewer[2][1] = 0.5f;
    expect_alphas(four_2d, bits, image, one_row_fewer, {scaled, scaled, scaled, scaled});
  }
  // At 17.25 the last lane falls between columns 16 and 17, both in the border. One lane outside
  // is enough to leave the pair path.
  expect_alphas(four_2d, linear + border, image, along_x({11.25f, 13.25f, 15.25f, 17.25f}),
                {scaled, scaled, scaled, 0});
  // Between the last row and row 0.
  expect_alphas(four_2d, linear + normalized + repeat, image,
                along_x({5.f / 64, 13.f / 64, 21.f / 64, 29.f / 64}, 0), {raw, raw, raw, raw});
}

TEST_P(lane_reads, linear_border_gives_nan_wherever_the_blend_of_a_bad_axis_runs) {
  const fenced_image image({4, 2}, {255});
  const unsigned bits = linear + border;
  // Where floor returns an infinity unchanged, the coordinate passes for a texel centre and may
  // skip its blend, which leaves the border's 0. The emulated floor gives 2^31 instead, so the
  // blend runs and yields NaN.
  const float skipped = is_sse3() ? nan : 0;
  expect_alphas(four_2d, bits, image, along_x({nan, 1.5f, 3e9f, -3e9f}), {nan, 1, 0, 0});
  // Every row is in the border at y = -5, yet the bad lane is still NaN. The single-pixel 2D read
  // gives 0 at such a point.
  expect_alphas(four_2d, bits, image, along_x({nan, 1, 2, 3}, -5), {nan, 0, 0, 0});
  // In 2D an infinite lane is NaN only if another needs the blend. Beyond the far edge none does.
  expect_alphas(four_2d, bits, image, along_x({inf, 1.5f, -inf, 9.25f}, 1),
                {skipped, 1, skipped, 0});
  // Unlike 9.25 above, -9.25 does ask for the blend, and so the infinite lanes turn to NaN in all
  // builds.
  expect_alphas(four_2d, bits, image, along_x({inf, 1.5f, -inf, -9.25f}), {nan, 1, nan, 0});
  // The same rule along y: the other lanes lie on row centres, so none of them needs the blend of
  // rows.
  expect_alphas(four_2d, bits, image,
                {f32x4{1, inf}, f32x4{1, 0.5f}, f32x4{1, 1.5f}, f32x4{1, 0.5f}},
                {skipped, 1, 1, 1});
  // Each group of four decides for itself. The first has its other lanes on centres and may skip
  // the blend; the second has them at 1, between two columns.
  expect_alphas(eight_2d, bits, image, along_x({inf, 1.5f, 1.5f, 1.5f, inf, 1, 1, 1}),
                {skipped, 1, 1, 1, nan, 1, 1, 1});
  expect_alphas(four_3d, bits, image, along_x({inf, 1.5f, nan, 1e10f}), {nan, 1, nan, 0});
  // Scaling by the width of 4 turns 2e38 into infinity, beyond the largest float, whereas 1e37
  // stays finite and lands in the border. At 0 the read is half border and half column 0, hence
  // 0.5.
  expect_alphas(four_3d, bits + normalized, image, along_x({2e38f, 0.5f, 1e37f, 0}),
                {nan, 1, 0, 0.5f});
}

TEST_P(lane_reads, nearest_clamp_none_reads_the_last_texel_from_the_far_edge_on_and_at_nan) {
  // Texel (i, j, k) holds 1 + i + 4j + 12k.
  const fenced_image image({4, 3, 2}, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
  // The last point clamps to i = 0, j = 2 and k = 1. That is 1 + 0 + 8 = 9 in 2D, which ignores z,
  // and 9 + 12 = 21 in 3D.
  const std::vector<f32x4> texels = {f32x4{nan, 0.5f, 0.5f}, f32x4{inf, 1.5f, 0.5f},
                                     f32x4{1e9f, inf, 0.5f}, f32x4{-0.5f, nan, inf}};
  const std::vector<float> in_2d = {4 * scale, 8 * scale, 12 * scale, 9 * scale};
  const auto twice = [](const auto& values) {
    auto both = values;
    both.insert(both.end(), values.begin(), values.end());
    return both;
  };
  // The plus turns `none` into an integer like the sum beside it, since all elements of the braced
  // list must have one type.
  for (const unsigned bits : {+none, normalized + none}) {
    std::vector<f32x4> points = texels;
    if (bits & normalized) {
      // NaN and infinity survive the division, and the last divisor is 1 so that the unused fourth
      // element stays 0.
      for (f32x4& at : points) at /= f32x4{4, 3, 2, 1};
    }
    expect_alphas(four_2d, bits, image, points, in_2d);
    expect_alphas(four_3d, bits, image, points, {4 * scale, 8 * scale, 12 * scale, 21 * scale});
    expect_alphas(eight_2d, bits, image, twice(points), twice(in_2d));
  }
}

TEST_P(lane_reads, each_lane_scales_by_its_own_element_except_in_plain_sse3) {
  fenced_image image({8, 1}, {1});
  // With every texel 1, the colour is the scale itself. Lane 2 then shows which element it was
  // multiplied by: 3 is its own, 1 is element 0.
  image.blocks.read.texel_scale = f32x4{1, 2, 3, 4};
  const auto scattered = along_x({3, 1, 2, 5}), pairs = along_x({1, 3, 5, 7});
  for (const colour_layout layout : both_layouts) {
    const bool by_element_0 = is_sse3() && layout == colour_layout::plain;
    for (const lane_family family : {four_2d, four_3d}) {
      for (const unsigned bits : {+edge, linear + edge}) {
        EXPECT_EQ(read_lanes(device, family, layout, bits, image.descriptor, scattered)[2][3],
                  by_element_0 ? 1 : 3);
      }
    }
    // The pair-stride path scales by each lane's own element in all builds and both layouts.
    EXPECT_EQ(read_lanes(device, four_2d, layout, linear + edge, image.descriptor, pairs)[2][3], 3);
  }
}

TEST_P(lane_reads, the_far_edge_holds_at_the_largest_extent_and_beyond_it) {
  fenced_image largest({1 << 23, 1}, {0, 255});
  // At 2^23 - 1 the read lies halfway between the last two columns, which hold 0 and 255. That
  // centre offset of half a texel is still exact, since floats just below 2^23 are 0.5 apart.
  expect_alphas(four_2d, linear + edge, largest, along_x({0x1p23f, 0x1p23f - 1, inf, nan}),
                {1, 0.5f, 1, 1});

  // The same bytes as one column, and as one texel in each slice.
  largest.at((1 << 23) - 1) = 51;
  // The last byte is now 51 and the one before it 0, so 51 * scale shows that the last row or
  // slice was read with no share of its neighbour.
  for (const host::geometry size : {host::geometry{1, 1 << 23}, host::geometry{1, 1, 1 << 23}}) {
    largest.descriptor = host::describe(largest.descriptor.data, size);
    expect_alphas(size.depth > 1 ? four_3d : four_2d, linear + edge, largest,
                  std::vector(4, f32x4{0, inf, inf}), std::vector(4, 51 * scale));
  }

  // As a float, this last index rounds up. Any value will do, so long as the fence is not touched.
  const fenced_image too_wide({(1 << 24) + 4, 1}, {255});
  // The last index is 2^24 + 3, but floats are 2 apart there, and the tie rounds to 2^24 + 4, one
  // texel past the end. A clamp done in floats alone would let that index through.
  for (const unsigned bits : valid_samplers) {
    const auto points = along_x({1, -1e-9f, inf, 0x1p24f + 4});
    read_lanes(device, four_2d, colour_layout::plain, bits, too_wide.descriptor, points);
  }
}

}  // namespace
}  // namespace zarnet::test
