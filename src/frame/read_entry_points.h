// The named functions behind the blocks of reads. Only tables.cpp includes this.
#pragma once

#include "frame/samplers.h"
#include "lanes2d/read.h"
#include "lanes3d/read.h"
#include "rows/read.h"
#include "scalar/read.h"

// Stamps out the exported C functions for reads, as thin bodies over the read templates of the
// included headers. ZARNET_FAMILY calls a macro from here once for each sampler of a list, then
// gathers the functions in a constexpr array, which tables.cpp copies into a block. The sampler is
// a template argument, so its filter and address mode are known when the function is compiled. A
// single-pixel read also gets its kind and vector types from the family, and ignores the layout
// argument.
#define ZARNET_PIXEL_READ(name, sampler, layout, kind, Colour, Coordinates)           \
  extern "C" Colour ZARNET_CALL name(const image_descriptor* image, Coordinates at) { \
    return read_pixel<Colour, kind, sampler>(image, at);                              \
  }

// The layout is used twice: lane_image is built with it, and laid_out arranges the sampled colours
// by it. A lane family passes nothing after its macro, so the trailing ... takes the empty
// argument that ZARNET_DEFINE_MEMBER still hands on.
#define ZARNET_READ4_2D(name, sampler, layout, ...)                                           \
  extern "C" shape::four_lane_result ZARNET_CALL name(const image_descriptor* image, f32x4 x, \
                                                      f32x4 y) {                              \
    return laid_out<layout>(sample_2d<sampler>(lane_image(image, layout), x, y));             \
  }

// There is no laid_out here, because read8_2d samples the low and high four lanes apart and lays
// out both halves together. It therefore needs the layout as a template argument.
#define ZARNET_READ8_2D(name, sampler, layout, ...)                                      \
  extern "C" shape::result_area ZARNET_CALL name(const image_descriptor* image, f32x8 x, \
                                                 f32x8 y) {                              \
    return read8_2d<sampler, layout>(lane_image(image, layout), x, y);                   \
  }

// Each lane has its own z, so the four lanes may read from different slices.
#define ZARNET_READ4_3D(name, sampler, layout, ...)                                           \
  extern "C" shape::four_lane_result ZARNET_CALL name(const image_descriptor* image, f32x4 x, \
                                                      f32x4 y, f32x4 z) {                     \
    return laid_out<layout>(sample_3d<sampler>(lane_image(image, layout), x, y, z));          \
  }

// The layout argument falls into the ... and is dropped, since the output type carries the layout
// instead. The braces fill the run by position, so they must follow the order of its fields, not
// that of the parameters.
#define ZARNET_READ_ARRAY(name, sampler, ...)                                                 \
  extern "C" int ZARNET_CALL name(const image_descriptor* image, int32_t start, size_t count, \
                                  f32x4* output, f32x4 origin, f32x4 step) {                  \
    return read_array<sampler>({image, start, count, origin, step}, plain_output{output});    \
  }

// Four float pointers replace the single pixel pointer, and transposed_output tells read_array
// which form it has.
#define ZARNET_READ_ARRAY_TRANSPOSED(name, sampler, ...)                                      \
  extern "C" int ZARNET_CALL name(const image_descriptor* image, int32_t start, size_t count, \
                                  float* r, float* g, float* b, float* a, f32x4 origin,       \
                                  f32x4 step) {                                               \
    return read_array<sampler>({image, start, count, origin, step},                           \
                               transposed_output{r, g, b, a});                                \
  }

// Signed and unsigned colours are the same bits, but each block has its own functions.
#define ZARNET_PIXEL_READS(kind)                                                                   \
  ZARNET_FAMILY(read_##kind##_ff, transposed, ZARNET_ALL_SAMPLERS, ZARNET_PIXEL_READ, kind_##kind, \
                f32x4, f32x4)                                                                      \
  ZARNET_FAMILY(read_##kind##_if, transposed, ZARNET_NEAREST_SAMPLERS, ZARNET_PIXEL_READ,          \
                kind_##kind, i32x4, f32x4)                                                         \
  ZARNET_FAMILY(read_##kind##_uf, transposed, ZARNET_NEAREST_SAMPLERS, ZARNET_PIXEL_READ,          \
                kind_##kind, i32x4, f32x4)                                                         \
  ZARNET_FAMILY(read_##kind##_fi, transposed, ZARNET_INTEGER_SAMPLERS, ZARNET_PIXEL_READ,          \
                kind_##kind, f32x4, i32x4)                                                         \
  ZARNET_FAMILY(read_##kind##_ii, transposed, ZARNET_INTEGER_SAMPLERS, ZARNET_PIXEL_READ,          \
                kind_##kind, i32x4, i32x4)                                                         \
  ZARNET_FAMILY(read_##kind##_ui, transposed, ZARNET_INTEGER_SAMPLERS, ZARNET_PIXEL_READ,          \
                kind_##kind, i32x4, i32x4)

namespace zarnet::ZARNET_BUILD {

// Each of these lines defines 41 functions: 16 for ff, 8 each for if and uf, and 3 each for fi, ii
// and ui. The argument is pasted into names, so 2d gives both read_2d_ff and kind_2d.
ZARNET_PIXEL_READS(2d)
ZARNET_PIXEL_READS(3d)
ZARNET_PIXEL_READS(2d_arr)

// The 2D functions serve 1D images too, except where they would blend the one row with the border.
ZARNET_FAMILY(read_1d_ff, transposed, ZARNET_LINEAR_BORDER_SAMPLERS, ZARNET_PIXEL_READ, kind_1d,
              f32x4, f32x4)
ZARNET_FAMILY(read_1d_arr_ff, transposed, ZARNET_LINEAR_BORDER_SAMPLERS, ZARNET_PIXEL_READ,
              kind_1d_arr, f32x4, f32x4)

ZARNET_FAMILY(read4_2d_ff, plain, ZARNET_ALL_SAMPLERS, ZARNET_READ4_2D)
ZARNET_FAMILY(read4_2d_ff, transposed, ZARNET_ALL_SAMPLERS, ZARNET_READ4_2D)
ZARNET_FAMILY(read8_2d_ff, plain, ZARNET_ALL_SAMPLERS, ZARNET_READ8_2D)
ZARNET_FAMILY(read8_2d_ff, transposed, ZARNET_ALL_SAMPLERS, ZARNET_READ8_2D)
ZARNET_FAMILY(read4_3d_ff, plain, ZARNET_ALL_SAMPLERS, ZARNET_READ4_3D)
ZARNET_FAMILY(read4_3d_ff, transposed, ZARNET_ALL_SAMPLERS, ZARNET_READ4_3D)

ZARNET_FAMILY(read_array_2d_ff, plain, ZARNET_ALL_SAMPLERS, ZARNET_READ_ARRAY)
ZARNET_FAMILY(read_array_2d_ff, transposed, ZARNET_ALL_SAMPLERS, ZARNET_READ_ARRAY_TRANSPOSED)

}  // namespace zarnet::ZARNET_BUILD
