// Sampling as the OpenCL formulas put it, in double precision and with no thought for speed.
#pragma once

#include <random>

#include "tests/support/fenced_image.h"

namespace zarnet::test {

// The alpha at a finite point. The first `axes` coordinates go through the sampler; any other index
// is 0, but for the layer.
double textbook_sample(const fenced_image& image, unsigned sampler_bits, int axes, f32x4 at,
                       int layer = 0);

// Whether the point is finite and, under clamp_none, in the caller's range: above -1 texel for
// nearest filtering, between the outermost texel centres for linear.
bool is_defined(const fenced_image& image, unsigned sampler_bits, int axes, f32x4 point);

// A point in or around the image for which the sampler has a defined result. It lies on a binary
// grid, so float arithmetic is exact on it and it often falls right on a texel's centre or edge.
f32x4 grid_point(std::mt19937& random, const fenced_image& image, unsigned sampler_bits);

}  // namespace zarnet::test
