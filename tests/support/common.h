// What most test files need: the fixture, names for samplers, and comparison to the bit.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "host/host.h"

namespace zarnet::test {

// Every case of a suite made by ZARNET_SUITE runs once for each build.
class each_build : public testing::TestWithParam<host::build> {
 protected:
  void SetUp() override {
    if (!host::runs_here(GetParam())) {
      GTEST_SKIP() << "this processor cannot run the " << host::name_of(GetParam()) << " build";
    }
  }
  static bool is_sse3() { return GetParam() == host::build::SSE3; }

  const host::device device{GetParam()};
  const host::device baseline{host::build::SSE3};
  std::mt19937 random{20261226};
};

#define ZARNET_SUITE(name) ZARNET_SUITE_OF(name, each_build)
#define ZARNET_SUITE_OF(name, fixture)                                  \
  using name = fixture;                                                 \
  INSTANTIATE_TEST_SUITE_P(, name, testing::ValuesIn(host::all_builds), \
                           [](const auto& build) { return host::name_of(build.param); })

inline constexpr float inf = std::numeric_limits<float>::infinity();
inline constexpr float nan = std::numeric_limits<float>::quiet_NaN();
inline constexpr float scale = 1.f / 255;
inline constexpr f32x4 sentinel = {-7, -7, -7, -7};
inline constexpr colour_layout both_layouts[] = {colour_layout::plain, colour_layout::transposed};

// The bits of a sampler_mode, to be added up.
enum : unsigned { none, border, edge, repeat, mirror, normalized = 8, linear = 16 };
inline constexpr unsigned valid_samplers[] = {0,  1,  2,  8,  9,  10, 11, 12,
                                              16, 17, 18, 24, 25, 26, 27, 28};
constexpr sampler_mode sampler(unsigned bits) { return sampler_mode::from_bits(bits); }
constexpr unsigned address_of(unsigned bits) { return bits & 7; }

// Values that have broken samplers before: at the limits of float and of int32, and just off zero.
inline constexpr float hostile_values[] = {
    nan,     -nan,     inf,  -inf,  3e38f,   -3e38f,   3e9f,        -3e9f,
    0x1p31f, -0x1p31f, 1e9f, -1e9f, 0x1p24f, -0x1p24f, 0x1p32f,     -0x1p33f,
    1e-9f,   -1e-9f,   0.f,  -0.f,  -0.5f,   -1.f,     0.49999997f, 1.f};

template <class Values>
auto pick(std::mt19937& random, const Values& values) {
  return std::data(values)[random() % std::size(values)];
}

inline int between(std::mt19937& random, int low, int high) {
  return low + int(random() % unsigned(high - low + 1));
}

// The two blend orders, for the places where a test spells out an exact result.
inline float blend(float a, float b, float weight) { return a + weight * (b - a); }
inline float raw_first(float left, float right, float weight) {
  return blend(left, right, weight) * scale;
}
inline float scale_first(float left, float right, float weight) {
  return blend(left * scale, right * scale, weight);
}

// The colour that goes with an alpha: r, g and b are +0, or NaN along with it.
inline f32x4 pixel(float alpha) {
  return std::isnan(alpha) ? f32x4{nan, nan, nan, nan} : f32x4{0, 0, 0, alpha};
}

inline std::string text_of(f32x4 vector) {
  std::ostringstream text;
  text.precision(9);
  text << '(' << vector[0] << ", " << vector[1] << ", " << vector[2] << ", " << vector[3] << ')';
  return text.str();
}

inline std::string text_of(const std::vector<f32x4>& vectors) {
  std::string text;
  for (const f32x4 vector : vectors) text += text_of(vector);
  return text;
}

// Tells -0 from +0, but not one NaN from another.
inline testing::AssertionResult same_bits(f32x4 actual, f32x4 expected) {
  for (int k = 0; k < 4; ++k) {
    const float a = actual[k], b = expected[k];
    if (std::bit_cast<int>(a) != std::bit_cast<int>(b) && !(std::isnan(a) && std::isnan(b))) {
      return testing::AssertionFailure() << text_of(actual) << " is not " << text_of(expected);
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult have_alphas(const std::vector<f32x4>& pixels,
                                            const std::vector<float>& alphas) {
  if (pixels.size() != alphas.size()) {
    return testing::AssertionFailure() << pixels.size() << " pixels";
  }
  for (size_t k = 0; k < pixels.size(); ++k) {
    if (auto result = same_bits(pixels[k], pixel(alphas[k])); !result) {
      return result << " in element " << k;
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult close_to(f32x4 actual, double alpha, double tolerance = 1e-6) {
  return same_bits(actual,
                   pixel(std::abs(actual[3] - alpha) <= tolerance ? actual[3] : float(alpha)));
}

// For the cases that die on purpose.
inline void forbid_core_dump() {
  const rlimit nothing{0, 0};
  setrlimit(RLIMIT_CORE, &nothing);
}

}  // namespace zarnet::test
