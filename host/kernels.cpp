/*
 * Loads lanes from plain float arrays, calls table functions with them as vectors and stores the
 * results. The casts are unchecked, so the function must have the named shape and match this
 * file's AVX setting.
 */
#include "host/kernels.h"

#include <cstring>

namespace zarnet::host {
namespace {

template <class Vector>
Vector load(const float* from) {
  Vector vector;
  std::memcpy(&vector, from, sizeof vector);
  return vector;
}

template <class Shape, class Vector, auto... Axes>
void read_lanes(untyped_function function, const image_descriptor& image, const lane_points& points,
                float* results) {
  const auto read = reinterpret_cast<Shape*>(function);
  // The count must be a multiple of the vector's lanes, or the last load would run past the
  // arrays: 480 lanes of f32x8 make 60 calls.
  for (std::size_t lane = 0; lane < points.count; lane += sizeof(Vector) / sizeof(float)) {
    const auto result = read(&image, load<Vector>(points.*Axes + lane)...);
    // Lane 8 starts at float 32, as each lane yields four.
    std::memcpy(results + 4 * lane, &result, sizeof result);
  }
}

void write8(untyped_function function, const image_descriptor& image, const float* colours,
            i32x4 at) {
  reinterpret_cast<shape::write8*>(function)(load<f32x8>(colours), load<f32x8>(colours + 8),
                                             load<f32x8>(colours + 16), load<f32x8>(colours + 24),
                                             &image, at);
}

constexpr auto x = &lane_points::x, y = &lane_points::y, z = &lane_points::z;
constexpr kernels as_compiled = {read_lanes<shape::read4_2d, f32x4, x, y>,
                                 read_lanes<shape::read4_3d, f32x4, x, y, z>,
                                 read_lanes<shape::read8_2d, f32x8, x, y>, write8};

}  // namespace

#ifdef __AVX__
constinit const kernels avx_kernels = as_compiled;
#else
constinit const kernels sse_kernels = as_compiled;
#endif

}  // namespace zarnet::host
