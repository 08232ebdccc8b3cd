// A small stand-in for the host runtime, shared by the tests, the benchmarks and the example: it
// describes images, picks a table and gives a slot its type. It is not part of the library.
#pragma once

#include "host/kernels.h"
#include "zarnet/zarnet.h"

namespace zarnet::host {

enum class build { SSE3, SSE41, AVX10 };
inline constexpr build all_builds[] = {build::SSE3, build::SSE41, build::AVX10};

const char* name_of(build which);
bool runs_here(build which);
build best_build();

// Holds the values that the library asks for.
struct conversion_blocks {
  conversion_blocks();

  read_conversion_block read{};
  write_conversion_block write{};
};

const conversion_blocks& standard_blocks();

struct geometry {
  int width, height = 1, depth = 1;  // The depth of an image array is its number of layers.
  std::size_t row_pitch = std::size_t(width);
  std::size_t slice_pitch = row_pitch * std::size_t(height);
};

// The texels and the blocks must outlive the descriptor.
image_descriptor describe(std::uint8_t* texels, const geometry& image,
                          const conversion_blocks& blocks = standard_blocks());

// The two tables of one build.
class device {
 public:
  explicit device(build which = best_build());

  const untyped_function* table(colour_layout layout) const {
    return layout == colour_layout::plain ? plain_ : transposed_;
  }

  template <class Shape>
  untyped_function untyped(slot<Shape> where) const {
    return table(where.layout)[where.index];
  }

  template <class Shape>
  Shape* operator[](slot<Shape> where) const {
    return reinterpret_cast<Shape*>(untyped(where));
  }

  // These shapes go through kernels(), which were compiled to suit the build.
  void operator[](slot<shape::read4_2d>) const = delete;
  void operator[](slot<shape::read4_3d>) const = delete;
  void operator[](slot<shape::read8_2d>) const = delete;
  void operator[](slot<shape::write8>) const = delete;

  const host::kernels& kernels() const { return *kernels_; }

 private:
  const untyped_function* plain_;
  const untyped_function* transposed_;
  const host::kernels* kernels_;
};

}  // namespace zarnet::host
