/*
 * Computes the expected alpha of a sample directly from the addressing and filtering formulas.
 * Each sampled axis is turned into two weighted texel indices, and textbook_sample sums the
 * products over the eight corners they span. is_defined tells which points have a result to
 * compare, and grid_point draws random points until they pass it.
 */
#include "tests/support/textbook.h"

#include <algorithm>
#include <array>

#include "tests/support/common.h"

namespace zarnet::test {
namespace {

struct tap {
  int index = 0;  // -1 stands for the border.
  double weight = 0;
};

int addressed(double index, int size, unsigned address) {
  if (address == border) return index < 0 || index >= size ? -1 : int(index);
  // Adding size first keeps the remainder from going negative: with size 4, index -1 becomes 3 and
  // 4 becomes 0.
  if (address == repeat) return (int(index) + size) % size;
  return int(std::clamp(index, 0., size - 1.));
}

std::array<tap, 2> taps_of(double coordinate, int size, unsigned bits) {
  const unsigned address = address_of(bits);
  if (address == repeat) coordinate -= std::floor(coordinate);
  // Folds at every whole number, so 1.25 becomes 0.75 and -0.25 becomes 0.25. This has to happen
  // before the scaling to texels.
  if (address == mirror) coordinate = std::abs(coordinate - 2 * std::rint(coordinate / 2));
  if (bits & normalized) coordinate *= size;
  // The second tap keeps weight 0 and so adds nothing.
  if (!(bits & linear)) return {tap{addressed(std::floor(coordinate), size, address), 1}};

  // Texel centres lie at halves: 1.25 gives texel 0 a weight of 0.25 and texel 1 a weight of 0.75.
  const double first = std::floor(coordinate - 0.5), weight = coordinate - 0.5 - first;
  return {tap{addressed(first, size, address), 1 - weight},
          tap{addressed(first + 1, size, address), weight}};
}

}  // namespace

double textbook_sample(const fenced_image& image, unsigned sampler_bits, int axes, f32x4 at,
                       int layer) {
  std::array<tap, 2> taps[3] = {{tap{0, 1}}, {tap{0, 1}}, {tap{layer, 1}}};
  for (int axis = 0; axis < axes; ++axis) {
    taps[axis] = taps_of(at[axis], image.extent(axis), sampler_bits);
  }
  double sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const tap x = taps[0][corner & 1], y = taps[1][corner >> 1 & 1], z = taps[2][corner >> 2];
    // The border counts as 0, and its index of -1 must not reach at().
    if (x.index < 0 || y.index < 0 || z.index < 0) continue;
    sum += x.weight * y.weight * z.weight * image.at(x.index, y.index, z.index);
  }
  return sum / 255;
}

bool is_defined(const fenced_image& image, unsigned sampler_bits, int axes, f32x4 point) {
  const f32x4 texels = sampler_bits & normalized ? point * image.descriptor.size : point;
  for (int axis = 0; axis < axes; ++axis) {
    if (!std::isfinite(texels[axis])) return false;
    if (address_of(sampler_bits) != none) continue;
    // The caller's range: nearest takes any u above -1, linear needs both texels inside.
    const bool in_range =
        sampler_bits & linear
            ? texels[axis] >= 0.5f && texels[axis] <= float(image.extent(axis)) - 0.5f
            : texels[axis] > -1;
    if (!in_range) return false;
  }
  return true;
}

f32x4 grid_point(std::mt19937& random, const fenced_image& image, unsigned sampler_bits) {
  f32x4 point = {0, 0, 0, nan};
  for (int axis = 0; axis < 3; ++axis) {
    // Redraws the current axis alone, as the earlier ones have passed. Even a linear clamp_none
    // axis of extent 1, which admits just 0.5, can be met on either grid.
    do {
      point[axis] = sampler_bits & normalized
                        ? float(between(random, -48, 80)) / 32
                        : float(between(random, -8, 4 * image.extent(axis) + 8)) / 4;
    } while (!is_defined(image, sampler_bits, axis + 1, point));
  }
  return point;
}

}  // namespace zarnet::test
