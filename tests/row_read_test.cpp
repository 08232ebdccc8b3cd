// Row-batched reads.
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <climits>

#include "tests/support/common.h"
#include "tests/support/lanes.h"
#include "tests/support/textbook.h"

namespace zarnet::test {
namespace {

constexpr colour_layout plain_layout = colour_layout::plain;
constexpr colour_layout transposed_layout = colour_layout::transposed;
constexpr unsigned linear_edge = linear + edge, linear_border = linear + border;

struct run {
  f32x4 origin, step;
  int count;
  int start = 0;

  std::ptrdiff_t group_count() const { return (count + 3) / 4; }
  f32x4 point(int k) const { return origin + step * float(std::int64_t{start} + k); }
};

std::ostream& operator<<(std::ostream& out, const run& points) {
  return out << "origin " << text_of(points.origin) << " step " << text_of(points.step) << " count "
             << points.count << " start " << points.start;
}

// Aligned to 16 bytes and not to 32, with a sentinel on either side.
class output_array {
 public:
  explicit output_array(size_t vectors) : memory_(vectors + 3, sentinel), size_(vectors) {
    first_ = &memory_[reinterpret_cast<std::uintptr_t>(memory_.data()) % 32 == 0 ? 1 : 2];
  }
  ~output_array() {
    EXPECT_TRUE(same_bits(first_[-1], sentinel) && same_bits(first_[size_], sentinel));
  }

  f32x4* vectors() const { return first_; }
  float* floats() const { return reinterpret_cast<float*>(first_); }

 private:
  std::vector<f32x4> memory_;
  size_t size_;
  f32x4* first_;
};

// The pixels of all groups. Elements 2 and 3 of origin and step are set to mislead.
std::vector<f32x4> read_run(const host::device& device, colour_layout layout, unsigned bits,
                            const fenced_image& image, run points) {
  points.origin[2] = -1e30f, points.origin[3] = 1e30f, points.step[2] = 0.5f, points.step[3] = nan;
  const size_t groups = points.group_count();
  if (layout == plain_layout) {
    const output_array out(4 * groups);
    EXPECT_EQ(device[plain::read_array_2d_ff_block[sampler(bits)]](&image.descriptor, points.start,
                                                                   points.count, out.vectors(),
                                                                   points.origin, points.step),
              0);
    return {out.vectors(), out.vectors() + 4 * groups};
  }
  const output_array r(groups), g(groups), b(groups), a(groups);
  EXPECT_EQ(device[transposed::read_array_2d_ff_block[sampler(bits)]](
                &image.descriptor, points.start, points.count, r.floats(), g.floats(), b.floats(),
                a.floats(), points.origin, points.step),
            0);
  std::vector<f32x4> pixels(4 * groups);
  for (size_t k = 0; k < pixels.size(); ++k) {
    pixels[k] = f32x4{r.floats()[k], g.floats()[k], b.floats()[k], a.floats()[k]};
  }
  return pixels;
}

// What an interior group gives: the texels of whole steps, and the origin's weights.
float walked_sample(const fenced_image& image, unsigned bits, const run& points, int k) {
  const f32x4 position = points.origin - 0.5f;
  const f32x4 whole = {std::floor(position[0]), std::floor(position[1])}, weight = position - whole;
  const f32x4 first = whole + points.step * float(points.start + k);
  const auto byte = [&](float right, float down) {
    return std::rint(
        float(255 * textbook_sample(image, bits - linear, 2, first + f32x4{right, down})));
  };
  const auto along_x =
      std::abs(points.step[0]) == 1 && points.step[1] == 0 ? scale_first : raw_first;
  return blend(along_x(byte(0, 0), byte(1, 0), weight[0]),
               along_x(byte(0, 1), byte(1, 1), weight[0]), weight[1]);
}

class row_fixture : public each_build {
 protected:
  // In both layouts.
  void expect_alphas(unsigned bits, const fenced_image& image, const run& points,
                     const std::vector<float>& alphas) const {
    for (const colour_layout layout : both_layouts) {
      EXPECT_TRUE(have_alphas(read_run(device, layout, bits, image, points), alphas))
          << "sampler " << bits << ", " << points;
    }
  }

  // A letter for each group: I where it has the bits of an interior group, S where it has those of
  // the four-lane read, - where it has both, as far outside, and ? where it has neither.
  std::string kinds_of_groups(colour_layout layout, unsigned bits, const fenced_image& image,
                              const run& points) const {
    const auto pixels = read_run(device, layout, bits, image, points);
    std::string kinds;
    for (int k = 0; k < 4 * points.group_count(); k += 4) {
      const auto lanes = read_lanes(
          device, four_2d, layout, bits, image.descriptor,
          {points.point(k), points.point(k + 1), points.point(k + 2), points.point(k + 3)});
      bool interior = true, straddle = true;
      for (int lane = 0; lane < 4; ++lane) {
        interior &=
            bool(same_bits(pixels[k + lane], pixel(walked_sample(image, bits, points, k + lane))));
        straddle &= bool(same_bits(pixels[k + lane], lanes[lane]));
      }
      kinds += "?SI-"[2 * interior + straddle];
    }
    return kinds;
  }
};

ZARNET_SUITE_OF(row_reads, row_fixture);

std::list<fenced_image> small_images() {
  return fenced_images({{37, 21}, {16, 16}, {7, 2}, {3, 9}, {1, 1}});
}

// Passes through a point near the image. The samplers and steps with fast paths come up most.
std::pair<unsigned, run> random_run(std::mt19937& random, const fenced_image& image) {
  const unsigned bits =
      pick(random, std::array{+border, linear_edge, linear_border, pick(random, valid_samplers)});
  run points = {
      .origin = {},
      .step = {pick(random, std::array{1.f, 1.f, -1.f, 2.f, -2.f, 3.f, -5.f, 0.f, 0.75f, -1.25f}),
               pick(random, std::array{0.f, 0.f, 0.f, -0.f, 1.f, -1.f, 2.f, 0.25f})},
      .count = between(random, 0, 60),
      .start = between(random, -50, 50)};
  if (bits & normalized && random() % 2) points.step /= 16;
  const int near_image = points.start + between(random, 0, points.count);
  points.origin = grid_point(random, image, bits) - points.step * float(near_image);
  return {bits, points};
}

TEST_P(row_reads, match_the_textbook_and_the_other_builds) {
  for (const fenced_image& image : small_images()) {
    for (int round = 0; round < 1500; ++round) {
      const auto [bits, points] = random_run(random, image);
      const colour_layout layout = pick(random, both_layouts);
      const auto pixels = read_run(device, layout, bits, image, points);
      const auto others = read_run(baseline, layout, bits, image, points);
      for (int k = 0; k < int(pixels.size()); ++k) {
        ASSERT_TRUE(same_bits(pixels[k], others[k])) << bits << ", " << points << ", element " << k;
        if (!is_defined(image, bits, 2, points.point(k))) continue;
        if (k >= points.count && bits == linear_border && pixels[k][3] == 0) continue;
        ASSERT_TRUE(close_to(pixels[k], textbook_sample(image, bits, 2, points.point(k))))
            << bits << ", " << points << ", element " << k;
      }
    }
  }
}

TEST_P(row_reads, no_run_reads_outside_the_image_or_writes_outside_its_groups) {
  constexpr int starts[] = {INT_MIN, INT_MIN + 2, -(1 << 26) - 2, -(1 << 24),  -(1 << 22), -1,
                            0,       1 << 22,     (1 << 24) + 1,  INT_MAX - 5, INT_MAX};
  for (fenced_image& image : small_images()) {
    for (int round = 0; round < 4000; ++round) {
      auto [bits, points] = random_run(random, image);
      image.blocks.write.allowance_mask = i32x4{} + (random() % 2 ? -1 : INT_MAX);
      if (random() % 2) points.step[random() % 2] = pick(random, hostile_values);
      if (random() % 2) {
        // Far along, but brought back to the image by the origin.
        const int start = pick(random, starts);
        points.origin = points.point(0) - points.step * float(start);
        points.start = start;
      }
      if (random() % 3 == 0) points.origin[random() % 2] = pick(random, hostile_values);
      for (const f32x4 colour : read_run(device, pick(random, both_layouts), bits, image, points)) {
        ASSERT_TRUE(!std::isfinite(colour[3]) || (colour[3] >= 0 && colour[3] <= 1.000001f))
            << bits << ", " << points;
      }
    }
  }
}

TEST_P(row_reads, one_array_for_all_channels_ends_up_holding_alpha) {
  const fenced_image image({16, 16});
  for (int round = 0; round < 1000; ++round) {
    const auto [bits, points] = random_run(random, image);
    const output_array all(points.group_count());
    device[transposed::read_array_2d_ff_block[sampler(bits)]](
        &image.descriptor, points.start, points.count, all.floats(), all.floats(), all.floats(),
        all.floats(), points.origin, points.step);
    const std::vector<float> alphas(all.floats(), all.floats() + 4 * points.group_count());
    ASSERT_TRUE(have_alphas(read_run(device, transposed_layout, bits, image, points), alphas))
        << bits << ", " << points;
  }
}

// From x = 0.8, element index s starts at column s * step, with a weight that has more bits than
// the coordinates from 2 on can keep. The blend order is part of what makes a group an I.
TEST_P(row_reads, each_range_ends_where_its_layout_direction_and_address_mode_say) {
  const fenced_image image({24, 12});
  const struct {
    run points;
    const char *edge_plain, *edge_transposed, *border_plain, *border_transposed;
  } cases[] = {
      // Forward. A last group that overhangs by one texel is walked in the transposed layout,
      // unless it is the first to be walked or, under clamp, the last row read is border.
      {{{0.8f, 1.5f}, {1}, 36, -5}, "-SIIIII--", "-SIIIII--", "-SIIIIIS-", "-SIIIIIS-"},
      {{{0.8f, 1.5f}, {1}, 16, 12}, "IIS-", "III-", "IIS-", "III-"},
      {{{0.8f, 1.5f}, {1}, 8, 20}, "S-", "S-", "S-", "S-"},
      {{{0.8f, 0.25f}, {1}, 12, 16}, "IS-", "II-", "IS-", "II-"},
      {{{0.8f, 11.75f}, {1}, 12, 16}, "IS-", "II-", "IS-", "IS-"},
      // Backward, the overhanging group must follow a whole pair. So must, in plain clamp_edge, a
      // group that ends right on column 0.
      {{{0.8f, 1.75f}, {-1}, 16, -10}, "IIS-", "III-", "IIS-", "III-"},
      {{{0.8f, 1.75f}, {-1}, 12, -6}, "IS-", "IS-", "IS-", "IS-"},
      {{{0.8f, 1.75f}, {-1}, 16, -11}, "IIS-", "III-", "III-", "III-"},
      {{{0.8f, 1.75f}, {-1}, 12, -7}, "II-", "II-", "II-", "II-"},
      {{{0.8f, 11.75f}, {-1}, 16, -10}, "IIS-", "III-", "IIS-", "IIS-"},
      {{{0.8f, 1.75f}, {-1}, 12, -29}, "-SI", "-SI", "-SI", "-SI"},
      // Larger steps and diagonals blend raw bytes, and have no such exceptions.
      {{{0.8f, 1.75f}, {2}, 20, -1}, "SIIS-", "SIIS-", "SIIS-", "SIIS-"},
      {{{0.8f, 1.75f}, {-2}, 16, -11}, "III-", "III-", "III-", "III-"},
      {{{0.8f, 1.75f}, {3}, 12, 0}, "II-", "II-", "II-", "II-"},
      {{{0.8f, 1.75f}, {-3}, 12, -8}, "SI-", "SI-", "SI-", "SI-"},
      {{{0.8f, 0.8f}, {1, 1}, 16, -1}, "SIIS", "SIIS", "SII-", "SII-"},
  };
  for (const auto& [points, edge_plain, edge_transposed, border_plain, border_transposed] : cases) {
    EXPECT_EQ(kinds_of_groups(plain_layout, linear_edge, image, points), edge_plain) << points;
    EXPECT_EQ(kinds_of_groups(transposed_layout, linear_edge, image, points), edge_transposed)
        << points;
    EXPECT_EQ(kinds_of_groups(plain_layout, linear_border, image, points), border_plain) << points;
    EXPECT_EQ(kinds_of_groups(transposed_layout, linear_border, image, points), border_transposed)
        << points;
  }
}

TEST_P(row_reads, the_allowance_decides_whether_a_fraction_near_one_is_stable) {
  fenced_image image({32, 2});
  const f32x4 origin = {1.5f - 0x1p-21f, 0.5f};  // Stable while the last index is below 4.
  const struct {
    int mask;
    run points;
    const char* kinds;
  } cases[] = {{-1, {origin, {7}, 4}, "I"},
               {-1, {origin, {7}, 4, 1}, "S"},
               {-1, {origin, {-1}, 8, -28}, "II"},
               {INT_MAX, {origin, {-1}, 8, -28}, "SS"},
               {INT_MAX, {origin, {-5}, 4, -6}, "I"}};
  for (const auto& [mask, points, kinds] : cases) {
    image.blocks.write.allowance_mask = i32x4{} + mask;
    for (const unsigned bits : {linear_edge, linear_border}) {
      EXPECT_EQ(kinds_of_groups(plain_layout, bits, image, points), kinds)
          << mask << ", " << points;
    }
  }
}

TEST_P(row_reads, the_four_lane_and_single_pixel_reads_bring_their_own_blend_order) {
  const fenced_image image({16, 2}, {0, 255});
  const std::vector raw(4, raw_first(0, 255, 0.75f)), scaled(4, 0.75f);
  const run pairs = {{1.25f, 0.75f}, {2, 0x1p-10f}, 4};
  expect_alphas(linear + none, image, pairs, raw);
  // A diagonal below the image straddles, unless it leaves int32 and so takes the general loop.
  expect_alphas(linear_edge, image, {{-0.75f, 0.5f}, {2, 1e3f}, 4, 1}, raw);
  expect_alphas(linear_edge, image, {{-0.75f, 0.5f}, {2, 1e9f}, 4, 1}, scaled);
  for (const unsigned bits : {linear_edge, linear_border}) {
    expect_alphas(bits, image, pairs, scaled);
    expect_alphas(bits, image, {{1.25f, 0.75f}, {0, 0}, 4}, raw);  // One pixel, repeated.
    expect_alphas(bits, image, {{1.25f, 0.75f}, {1e-30f, 0}, 4}, scaled);
  }
}

// Texel i is i + 1, so a sample tells its column.
std::vector<float> of_columns(std::initializer_list<int> columns) {
  std::vector<float> alphas;
  for (const int column : columns) alphas.push_back(float(column + 1) * scale);
  return alphas;
}
constexpr int outside = -1;

TEST_P(row_reads, loops_carry_their_indices_and_straddle_groups_form_them_afresh) {
  fenced_image image({8, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
  // Floats are 4 apart here and ties go to even. Lane 0 of group 1 has the index 2^25 + 6: carried
  // from group 0 it becomes 2^25 + 4, and formed afresh 2^25 + 8.
  const auto carried = of_columns({1, 2, 2, 2, 2, 3, 3, 3});
  for (const unsigned bits : {+edge, +border, linear_edge, linear_border}) {
    for (const float dy : {0.f, 1e-30f}) {
      expect_alphas(bits, image, {{1.5f - 0x1p23f, 0.5f}, {0.25f, dy}, 8, (1 << 25) + 2}, carried);
    }
  }

  // Such indices are stable only when they are negative and the mask lets the allowance be negative
  // too. This diagonal stays above the image, so all its groups straddle.
  const run diagonal = {{0x1p26f, 0.5f}, {1, 1}, 8, 2 - (1 << 26)};
  const auto fifth_alpha = [&] {
    return read_run(device, plain_layout, linear_edge, image, diagonal)[4][3];
  };
  EXPECT_EQ(fifth_alpha(), 8 * scale);  // x = 8
  image.blocks.write.allowance_mask = i32x4{} + INT_MAX;
  EXPECT_EQ(fifth_alpha(), scale_first(4, 5, 0.5f));  // x = 4
}

TEST_P(row_reads, linear_border_gives_nan_or_zero_by_the_stage_that_a_group_falls_in) {
  const fenced_image image({4, 4}, {255});
  const std::vector zeros(8, 0.f), nans(8, nan);
  const float skipped = is_sse3() ? nan : 0;
  const std::pair<run, std::vector<float>> cases[] = {
      // The general loop stores leading groups with no texel inside as zeros, and blends the rest.
      {{{nan, 1.5f}, {1, 0.25f}, 8}, zeros},
      {{{1.5f, 1.5f}, {1, nan}, 8}, zeros},
      {{{1.5f, 1.5f}, {3e38f, 0.25f}, 12, -5}, {0, 0, 0, 0, 0, 1, 0, nan, nan, nan, nan, nan}},
      // The row-pair path does not count NaN as outside. Infinities go to the four-lane read.
      {{{nan, 1.5f}, {1, 0}, 8}, nans},
      {{{1.5f, 1.5f}, {nan, 0}, 8}, nans},
      {{{1.5f, 1.5f}, {3e38f, 0}, 8, -5}, {0, 0, 0, 0, 0, 1, 0, skipped}},
      {{{1.f, 1.5f}, {-3e38f, 0}, 8, -5}, {0, 0, 0, 0, 0, 1, 0, nan}},
      // With a row outside there is no row-pair path; with both, the whole run is border.
      {{{nan, 0.25f}, {1, 0}, 8}, zeros},
      {{{nan, -0.5f}, {1, 0}, 8}, zeros},
  };
  for (const auto& [points, alphas] : cases) expect_alphas(linear_border, image, points, alphas);
}

TEST_P(row_reads, a_run_that_misses_the_image_is_border_to_the_end_of_its_last_group) {
  const fenced_image image({4, 4}, {255});
  expect_alphas(linear_border, image, {{-0.5f, 1.5f}, {1}, 1}, {0, 0, 0, 0});
  expect_alphas(linear_border, image, {{-0.25f, 1.5f}, {1}, 1}, {0.25f, 1, 1, 1});
  expect_alphas(linear_border, image, {{1.5f, 5.5f}, {0, -1}, 2}, {0, 0, 0, 0});
  expect_alphas(linear_border, image, {{1.5f, 5.5f}, {0, -1}, 3}, {0, 0, 1, 1});
}

TEST_P(row_reads, a_diagonal_that_is_past_on_one_axis_only_is_still_sampled_unless_it_goes_left) {
  // The origin's half texel is lost, so the walk puts x = 16 in column 16, beyond the image.
  const fenced_image image({16, 8}, {255});
  expect_alphas(linear_border, image, {{-0x1p24f, 0.5f - 0x1p22f}, {4, 1}, 8, 1 << 22},
                {1, 1, 1, 1, 0.5f, 0, 0, 0});
  // The walk is below the image from element 1 on, but all these coordinates round to (64, 0).
  const fenced_image wide({1024, 2}, {255});
  expect_alphas(linear_border, wide, {{64 - 0x1p29f, 0x1p30f}, {-1, 2}, 11, -(1 << 29)},
                {0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_P(row_reads, groups_beyond_an_edge_take_that_edge_wherever_their_coordinates_round_to) {
  const fenced_image image({5, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const float left = scale_first(1, 6, 0.25f), right = scale_first(5, 10, 0.25f);
  const struct {
    run points;
    float head, tail;
  } cases[] = {
      // The tail starts at x = 5, which rounds to 4.
      {{{-0x1p24f, 0.75f}, {3}, 128, 5592399}, left, right},
      // Floats are 64 apart here, and every x rounds to 0.
      {{{0x1p29f, 0.75f}, {1}, 16, -(1 << 29) - 5}, left, right},
      {{{-0x1p29f, 0.75f}, {-1}, 16, -(1 << 29) - 9}, right, left},
  };
  for (const auto& [points, head, tail] : cases) {
    for (const colour_layout layout : both_layouts) {
      const auto pixels = read_run(device, layout, linear_edge, image, points);
      EXPECT_TRUE(same_bits(pixels.front(), pixel(head))) << points;
      EXPECT_TRUE(same_bits(pixels.back(), pixel(tail))) << points;
    }
  }
}

TEST_P(row_reads, runs_that_leave_int32_still_get_their_samples) {
  const fenced_image image({8, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
  const float half = scale_first(0, 1, 0.5f);  // Of column 0, at x = 0.
  expect_alphas(linear_edge, image, {{2.5f, 0.5f}, {1e9f}, 8, -4},
                of_columns({0, 0, 0, 0, 2, 7, 7, 7}));
  expect_alphas(linear_edge, image, {{2.5f, 0.5f}, {-0x1p31f, 1}, 4, -1}, of_columns({7, 2, 0, 0}));
  expect_alphas(linear_edge, image, {{-inf, 0.5f}, {1}, 4}, of_columns({0, 0, 0, 0}));
  expect_alphas(linear_edge, image, {{-0x1p32f, 0.5f}, {0x1p30f}, 4, 3}, of_columns({0, 0, 7, 7}));
  expect_alphas(linear_border, image, {{2.5f, 0.5f}, {1e9f}, 8, -4},
                of_columns({outside, outside, outside, outside, 2, outside, outside, outside}));
  expect_alphas(linear_border, image, {{2.5f, 0.5f}, {1431655808.f}, 4},
                of_columns({2, outside, outside, outside}));
  expect_alphas(linear_border, image, {{2.5f, 0.5f}, {0, -1e9f}, 4, -1},
                of_columns({outside, 2, outside, outside}));
  expect_alphas(linear_border, image, {{0x1p32f, 0.5f}, {-0x1p30f}, 4, 3}, {0, half, 0, 0});
  expect_alphas(linear_border, image, {{-0x1p32f, 0.5f}, {0x1p30f}, 4, 3}, {0, half, 0, 0});
  // The origin is capped at 2^30 before anything else, even a NaN.
  expect_alphas(linear_edge, image, {{nan, 0.5f}, {-0x1p29f}, 4}, of_columns({7, 7, 0, 0}));
}

TEST_P(row_reads, nearest_clamp_none_reads_the_last_column_at_an_infinite_or_nan_x) {
  const fenced_image image({8, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
  for (const unsigned bits : {+none, normalized + none}) {
    expect_alphas(bits, image, {{inf, 0.5f}, {0}, 4}, of_columns({7, 7, 7, 7}));
    expect_alphas(bits, image, {{nan, 0.5f}, {1}, 4}, of_columns({7, 7, 7, 7}));
    expect_alphas(bits, image, {{0.5f, 0.5f}, {nan}, 4}, of_columns({7, 7, 7, 7}));
  }
}

TEST_P(row_reads, the_nearest_row_path_takes_consecutive_texels_while_the_indices_are_exact) {
  const fenced_image image({1031, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
  // From 1024 on, x rounds up to the next column. Only the straddling group shows it.
  expect_alphas(border, image, {{0.99995f}, {1}, 12, 1019},
                of_columns({3, 4, 5, 6, 7, 0, 1, 2, 4, 5, 6, outside}));
  expect_alphas(border, image, {{0.99995f}, {1, 1e-30f}, 8, 1019},
                of_columns({3, 4, 5, 6, 7, 1, 2, 3}));
  expect_alphas(border, image, {{-0x1p24f}, {1}, 4, (1 << 24) + 1}, of_columns({0, 2, 4, 4}));

  // Carried from just below 125, x rounds up to 133; formed afresh it stays below.
  const fenced_image narrower({136, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
  const run past_128 = {{-0x1.2p-17f}, {1}, 12, 125};
  EXPECT_EQ(read_run(device, plain_layout, border, narrower, past_128)[8][3],
            of_columns({132 % 8})[0]);
  EXPECT_EQ(read_run(device, transposed_layout, border, narrower, past_128)[8][3],
            of_columns({133 % 8})[0]);
}

TEST_P(row_reads, a_run_can_cross_more_than_2_gib) {
  constexpr host::geometry size = {16, 300000, 1, 8192};
  void* const memory = mmap(nullptr, size.slice_pitch, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (memory == MAP_FAILED) GTEST_SKIP() << "no room for the image";
  fenced_image image({1, 1});
  image.descriptor = host::describe(static_cast<std::uint8_t*>(memory), size);
  std::vector<float> alphas(300);
  for (int k = 0; k < 300; ++k) {
    image.at(3, 1000 * k) = k % 255 + 1;
    alphas[k] = float(k % 255 + 1) * scale;
  }
  for (const unsigned bits : {+edge, linear_edge, linear_border}) {
    expect_alphas(bits, image, {{3.5f, 0.5f}, {0, 1000}, 300}, alphas);
    expect_alphas(bits, image, {{3.5f, 299000.5f}, {0, -1000}, 300},
                  {alphas.rbegin(), alphas.rend()});
  }
  munmap(memory, size.slice_pitch);
}

TEST_P(row_reads, a_border_run_of_an_image_without_texels_reads_nothing) {
  const fenced_image near({4, 4});
  fenced_image image({1, 1});
  for (const host::geometry size : {host::geometry{0, 4}, host::geometry{4, 0}}) {
    image.descriptor = host::describe(nullptr, size);
    for (int round = 0; round < 2000; ++round) {
      run points = random_run(random, near).second;
      if (random() % 2) points.step[random() % 2] = pick(random, hostile_values);
      if (random() % 3 == 0) points.origin[random() % 2] = pick(random, hostile_values);
      const unsigned bits = pick(random, std::array{+border, linear_border});
      const auto pixels = read_run(device, pick(random, both_layouts), bits, image, points);
      for (int k = 0; k < int(pixels.size()); ++k) {
        const bool may_be_nan = bits == linear_border && !std::isfinite(points.point(k)[0]);
        ASSERT_TRUE(same_bits(pixels[k], pixel(0)) || (may_be_nan && std::isnan(pixels[k][3])))
            << bits << ", " << points << ", element " << k;
      }
    }
  }
}

}  // namespace
}  // namespace zarnet::test
