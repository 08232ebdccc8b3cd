// An image whose every row lies flush against an unmapped page, so that a stray access faults.
#pragma once

#include <initializer_list>
#include <list>
#include <vector>

#include "host/host.h"

namespace zarnet::test {

// As ints, so that a failure prints numbers.
using bytes = std::vector<int>;

enum class fence { left, right };

// The rows around each slice, and the slices around the image, are unmapped too.
class fenced_image {
 public:
  // Filled with noise, none of it 0, so that no texel passes for the border.
  explicit fenced_image(host::geometry size, fence side = fence::right);
  // Filled with `bytes`, row after row, starting over when they run out.
  fenced_image(host::geometry size, std::initializer_list<std::uint8_t> bytes);
  fenced_image(const fenced_image&) = delete;
  fenced_image& operator=(const fenced_image&) = delete;
  ~fenced_image();

  std::uint8_t& at(int i, int j = 0, int k = 0) const;
  bytes row(int j, int k = 0) const { return {&at(0, j, k), &at(0, j, k) + extent(0)}; }
  int extent(int axis) const { return descriptor.max_index[axis] + 1; }

  host::conversion_blocks blocks;
  image_descriptor descriptor;

 private:
  template <class Source>
  void fill(Source next_byte);

  std::uint8_t* mapping_;
  std::size_t mapping_size_;
};

// Each size, fenced on the left and on the right.
std::list<fenced_image> fenced_images(std::initializer_list<host::geometry> sizes);

}  // namespace zarnet::test
