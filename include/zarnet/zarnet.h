// zarnet: the image reads and writes of OpenCL C kernels on x86, for one-byte alpha images
// (CL_A, CL_UNORM_INT8).
//
// The library exports six constant tables of functions and nothing else. A host picks a table by
// processor and colour layout, picks a slot by kind of access and sampler, and calls what it finds
// there in that slot's shape. Nothing keeps state, so any thread may call anything.
#pragma once

#if __cplusplus < 201703L
#error "zarnet.h needs C++17 or later: compile with -std=c++17"
#endif

#include <cstddef>
#include <cstdint>

#if !defined(__GNUC__) || !defined(__SSE2__) || !(defined(__x86_64__) || defined(__i386__))
#error "zarnet passes vectors in x86 registers: use Clang or GCC, in 32 bits with -msse2 or later"
#endif

namespace zarnet {

using f32x4 = float __attribute__((vector_size(16)));
using i32x4 = std::int32_t __attribute__((vector_size(16)));
using f32x8 = float __attribute__((vector_size(32)));

// ---- Records. The host owns them; the library only reads them, and validates nothing.

// Each extent lies in 1 .. 2^23, and max_index + 1 == size on every axis that the image has. The
// row reads under samplers 1 and 17 also take a width or height of 0: they read nothing and store
// zeros, but under 17 an element whose x is not finite may be NaN.
// A 1D image or 1D array is one row high and has row_pitch 0.
struct alignas(16) image_descriptor {
  i32x4 max_index;            // width - 1, height - 1, depth or layers - 1, unused
  f32x4 size;                 // width, height, depth or layers, unused
  std::uint64_t row_pitch;    // In bytes. The 32-bit build uses the low half of both pitches.
  std::uint64_t slice_pitch;  // From one slice or layer to the next.
  std::uint8_t* data;         // Texel (0, 0, 0).
  const void* conversion_constants;        // The anchor of a read_conversion_block.
  const void* write_conversion_constants;  // The anchor of a write_conversion_block.
};

// A descriptor points into the middle of each block, at its anchor. The entries hold the values
// shown, in all four elements; the gaps are the host's.
struct read_conversion_block {
  static constexpr std::size_t anchor = 112;

  f32x4 texel_scale;  // 1 / 255
  std::byte gap_0[128];
  i32x4 low_halfword_mask;  // 0x0000FFFF
  f32x4 half_texel;         // 0.5
  std::byte gap_1[32];
  f32x4 float_one;       // 1
  f32x4 rint_threshold;  // In (0, 2^31].
  std::byte gap_2[64];
  i32x4 lane_offsets;  // {0, 1, 2, 3}
  std::byte gap_3[48];
  f32x4 group_advance;  // 4
};

struct write_conversion_block {
  static constexpr std::size_t anchor = 112;

  f32x4 store_scale;  // 255
  std::byte gap_0[64];
  f32x4 store_clamp_max;  // 1
  std::byte gap_1[176];
  i32x4 allowance_mask;  // All ones, or 0x7FFFFFFF.
};

static_assert(offsetof(image_descriptor, max_index) == 0);
static_assert(offsetof(image_descriptor, size) == 16);
static_assert(offsetof(image_descriptor, row_pitch) == 32);
static_assert(offsetof(image_descriptor, slice_pitch) == 40);
static_assert(offsetof(image_descriptor, data) == 48);
static_assert(offsetof(image_descriptor, conversion_constants) == 48 + sizeof(void*));
static_assert(offsetof(image_descriptor, write_conversion_constants) == 48 + 2 * sizeof(void*));

#define ZARNET_ASSERT_FROM_ANCHOR(block, entry, offset) \
  static_assert(offsetof(block, entry) == std::ptrdiff_t{block::anchor} + (offset))
ZARNET_ASSERT_FROM_ANCHOR(read_conversion_block, texel_scale, -112);
ZARNET_ASSERT_FROM_ANCHOR(read_conversion_block, low_halfword_mask, 32);
ZARNET_ASSERT_FROM_ANCHOR(read_conversion_block, half_texel, 48);
ZARNET_ASSERT_FROM_ANCHOR(read_conversion_block, float_one, 96);
ZARNET_ASSERT_FROM_ANCHOR(read_conversion_block, rint_threshold, 112);
ZARNET_ASSERT_FROM_ANCHOR(read_conversion_block, lane_offsets, 192);
ZARNET_ASSERT_FROM_ANCHOR(read_conversion_block, group_advance, 256);
ZARNET_ASSERT_FROM_ANCHOR(write_conversion_block, store_scale, -112);
ZARNET_ASSERT_FROM_ANCHOR(write_conversion_block, store_clamp_max, -32);
ZARNET_ASSERT_FROM_ANCHOR(write_conversion_block, allowance_mask, 160);
#undef ZARNET_ASSERT_FROM_ANCHOR

// ---- Samplers.
//
// No float coordinate, whatever its value, makes a read touch a byte that is not a texel of the
// image, in any rounding mode and with denormals flushed or not. Under clamp_none the caller keeps
// the coordinate u of each axis but a layer, in texels once normalized, above -1 or NaN for nearest
// filtering, and within [0.5, size - 0.5] for linear. Nearest reads the last texel from
// u = size - 1 on, +inf and NaN included. The value read is unspecified outside those ranges, and
// for a NaN or infinite coordinate under the two repeat modes. Integer x, y and z under clamp_none
// are not checked: the caller keeps them inside.
// Whatever the sampler, a layer is rounded with ties to even and clamped.
//
// Under linear clamp, a blend along an axis whose coordinate is NaN gives NaN in all four channels;
// the 1D reads make no such blend. A coordinate that is infinite once scaled to texels counts as
// NaN in _SSE3, whereas _SSE41 and _AVX10 can skip its blend and give the border colour.

enum class address_mode : std::uint8_t {
  clamp_none,
  clamp,  // To the border colour, (0, 0, 0, 0).
  clamp_edge,
  clamp_repeat,           // With normalized coordinates only.
  clamp_mirrored_repeat,  // With normalized coordinates only.
};
enum class filter_mode : std::uint8_t { nearest, linear, anisotropic };
enum class mip_mode : std::uint8_t { none, linear, anisotropic };

// Selects one of the 256 slots of a block. A sampler that OpenCL 1.0 does not allow for the access
// selects a stub, named after the rule that it breaks, which traps.
struct sampler_mode {
  address_mode address = address_mode::clamp_none;
  bool normalized_coords = false;
  filter_mode filter = filter_mode::nearest;
  mip_mode mip = mip_mode::none;

  static constexpr sampler_mode from_bits(unsigned bits) {
    return {address_mode(bits & 7), (bits & 8) != 0, filter_mode(bits >> 4 & 3),
            mip_mode(bits >> 6 & 3)};
  }
  constexpr unsigned bits() const {
    return unsigned(address) | unsigned(normalized_coords) << 3 | unsigned(filter) << 4 |
           unsigned(mip) << 6;
  }
};

// ---- Calling shapes.

// A plain access carries one (r, g, b, a) vector for each pixel, a transposed one a vector or an
// array for each channel.
enum class colour_layout : std::uint8_t { plain, transposed };

// The 32-bit shapes pass four vectors in registers; the platform's convention stops at three.
#if defined(__i386__) && defined(__clang__)
#define ZARNET_CALL __attribute__((intel_ocl_bicc))
#else
#define ZARNET_CALL
#endif

namespace shape {

// The coordinates are (x, y, z or layer, ignored). For a 1D image or 1D array the caller passes
// y = 0: most 1D slots hold the 2D functions, which read y.
// A read gives (0, 0, 0, alpha).
template <class Colour, class Coordinates>
using read = Colour ZARNET_CALL(const image_descriptor*, Coordinates);
using read_ff = read<f32x4, f32x4>;
using read_fi = read<f32x4, i32x4>;
using read_if = read<i32x4, f32x4>;
using read_ii = read<i32x4, i32x4>;

// Element k of a run samples origin + (start + k) * step, while start + k lies within +-2^24; but a
// stable run counts whole texels from the origin's instead, and a transposed one under sampler 1
// adds 4 to x for each group (the host's contract has the rules). The output is 16-byte aligned,
// and is written in whole groups of four elements. Returns 0.
// Unnormalized linear clamp_edge runs take an origin above 2^30, or NaN, as 2^30.
using read_array = int ZARNET_CALL(const image_descriptor*, std::int32_t start, std::size_t count,
                                   f32x4* output, f32x4 origin, f32x4 step);
using read_array_transposed =  // An array for each channel.
    int ZARNET_CALL(const image_descriptor*, std::int32_t start, std::size_t count, float* output_r,
                    float* output_g, float* output_b, float* output_a, f32x4 origin, f32x4 step);

// No store checks its bounds: the caller keeps every pixel inside the image.
using write_fi = void ZARNET_CALL(const image_descriptor*, f32x4 colour, i32x4 at);
using write_ii = void ZARNET_CALL(const image_descriptor*, i32x4 colour, i32x4 at);

// Stores `count` pixels of one row, from 16-byte aligned arrays. Returns 1.
using write_array = int ZARNET_CALL(const image_descriptor*, std::ptrdiff_t x, std::ptrdiff_t y,
                                    std::size_t count, const f32x4* colours);
using write_array_transposed =  // An array for each channel.
    int ZARNET_CALL(const image_descriptor*, std::ptrdiff_t x, std::ptrdiff_t y, std::size_t count,
                    const float* r, const float* g, const float* b, const float* a);

// Looks at no argument, stores nothing, and returns 1.
using write8_array = int ZARNET_CALL();

using convert_pixel = void ZARNET_CALL(const float* colour, std::uint8_t* destination,
                                       const void* write_conversion_constants);

// How wide vectors travel depends on the caller's flags. Call the shapes below in the _AVX10 tables
// from code compiled with -mavx, and in the other tables from code compiled without.
#if defined(__clang__) && !defined(__AVX512F__)

// Four pixels, or r, g, b and a of four lanes: in xmm0-3, or in ymm0-1 with AVX.
using four_lane_result = float __attribute__((vector_size(64)));

// Eight pixels, or r, g, b and a of eight lanes. The caller's area is the hidden first argument.
#ifdef __AVX__
struct alignas(32) result_area {
#else
struct alignas(16) result_area {
#endif
  float values[32];
};

using read4_2d = four_lane_result ZARNET_CALL(const image_descriptor*, f32x4 x, f32x4 y);
using read4_3d = four_lane_result ZARNET_CALL(const image_descriptor*, f32x4 x, f32x4 y, f32x4 z);
using read8_2d = result_area ZARNET_CALL(const image_descriptor*, f32x8 x, f32x8 y);

// Four pixels, or r, g, b and a, for the columns from at[0] on.
using write4 = void ZARNET_CALL(const image_descriptor*, f32x4, f32x4, f32x4, f32x4, i32x4 at);

// Eight pixels, or r, g, b and a. Plain pixel k goes to column at[0] + k / 2 + 4 * (k % 2), not to
// at[0] + k. The descriptor is still the first integer argument; it is declared after the colours
// because it follows those of them that the 32-bit SSE builds take on the stack.
using write8 = void ZARNET_CALL(f32x8, f32x8, f32x8, f32x8, const image_descriptor*, i32x4 at);

#else

// GCC, and Clang with AVX-512, would look for these vectors in the wrong places. Left incomplete,
// the shapes make such a call a compile error.
struct read4_2d;
struct read4_3d;
struct read8_2d;
struct write4;
struct write8;

#endif

}  // namespace shape

// ---- Slots. Of the two type letters in a name, the first is the colour's and the second the
// coordinates': f float, i int, u unsigned.

template <class Shape>
struct slot {
  colour_layout layout;
  std::size_t index;
};

template <class Shape>
struct block {
  static constexpr unsigned slot_count = 256;

  colour_layout layout;
  std::size_t base;

  constexpr slot<Shape> operator[](sampler_mode sampler) const {
    return {layout, base + sampler.bits()};
  }
};

namespace plain {

inline constexpr colour_layout layout = colour_layout::plain;
inline constexpr std::size_t slot_count = 1027;

inline constexpr block<shape::read4_2d> read4_2d_ff_block{layout, 0};
inline constexpr block<shape::read4_3d> read4_3d_ff_block{layout, 256};
inline constexpr slot<shape::write4> write4_2d_fi{layout, 512};
inline constexpr block<shape::read_array> read_array_2d_ff_block{layout, 513};
inline constexpr slot<shape::write_array> write_array_2d_fi{layout, 769};
inline constexpr block<shape::read8_2d> read8_2d_ff_block{layout, 770};
inline constexpr slot<shape::write8> write8_2d_fi{layout, 1026};

}  // namespace plain

// The single-pixel accesses stand in these tables only, and carry one colour vector all the same.
// Slot 20 of read_3d_if_block and of read_2d_arr_if_block holds the stub about mirrored repeat,
// where the other if and uf blocks hold the one about the filter.
namespace transposed {

inline constexpr colour_layout layout = colour_layout::transposed;
inline constexpr std::size_t slot_count = 6155;

inline constexpr block<shape::read_ff> read_1d_ff_block{layout, 0};
inline constexpr block<shape::read_fi> read_2d_fi_block{layout, 256};
inline constexpr block<shape::read_ff> read_2d_ff_block{layout, 512};
inline constexpr block<shape::read4_2d> read4_2d_ff_block{layout, 768};
inline constexpr block<shape::read_fi> read_3d_fi_block{layout, 1024};
inline constexpr block<shape::read_ff> read_3d_ff_block{layout, 1280};
inline constexpr block<shape::read4_3d> read4_3d_ff_block{layout, 1536};
inline constexpr block<shape::read_ff> read_1d_arr_ff_block{layout, 1792};
inline constexpr block<shape::read_fi> read_2d_arr_fi_block{layout, 2048};
inline constexpr block<shape::read_ff> read_2d_arr_ff_block{layout, 2304};
inline constexpr slot<shape::write_fi> write_2d_fi{layout, 2560};
inline constexpr slot<shape::write4> write4_2d_fi{layout, 2561};
inline constexpr slot<shape::write_fi> write_3d_fi{layout, 2562};
inline constexpr block<shape::read_array_transposed> read_array_2d_ff_block{layout, 2563};
inline constexpr slot<shape::write_array_transposed> write_array_2d_fi{layout, 2819};
inline constexpr block<shape::read_ii> read_2d_ii_block{layout, 2820};
inline constexpr block<shape::read_if> read_2d_if_block{layout, 3076};
inline constexpr block<shape::read_ii> read_3d_ii_block{layout, 3332};
inline constexpr block<shape::read_if> read_3d_if_block{layout, 3588};
inline constexpr block<shape::read_ii> read_2d_arr_ii_block{layout, 3844};
inline constexpr block<shape::read_if> read_2d_arr_if_block{layout, 4100};
inline constexpr slot<shape::write_ii> write_2d_ii{layout, 4356};
inline constexpr slot<shape::write_ii> write_3d_ii{layout, 4357};
inline constexpr block<shape::read_ii> read_2d_ui_block{layout, 4358};
inline constexpr block<shape::read_if> read_2d_uf_block{layout, 4614};
inline constexpr block<shape::read_ii> read_3d_ui_block{layout, 4870};
inline constexpr block<shape::read_if> read_3d_uf_block{layout, 5126};
inline constexpr block<shape::read_ii> read_2d_arr_ui_block{layout, 5382};
inline constexpr block<shape::read_if> read_2d_arr_uf_block{layout, 5638};
inline constexpr slot<shape::write_ii> write_2d_ui{layout, 5894};
inline constexpr slot<shape::write_ii> write_3d_ui{layout, 5895};
inline constexpr slot<shape::convert_pixel> convert_pixel{layout, 5896};
inline constexpr block<shape::read8_2d> read8_2d_ff_block{layout, 5897};
inline constexpr slot<shape::write8> write8_2d_fi{layout, 6153};
inline constexpr slot<shape::write8_array> write8_array_2d_fi{layout, 6154};

}  // namespace transposed

// ---- Tables. _AVX10 needs AVX 1.0, _SSE41 needs SSE4.1, and _SSE3 needs only SSE2.

// What a table holds. Cast it to the slot's shape before the call.
using untyped_function = void (*)();

}  // namespace zarnet

extern "C" {
extern const zarnet::untyped_function __FunctionTable_AVX10[zarnet::plain::slot_count];
extern const zarnet::untyped_function __FunctionTable_SSE41[zarnet::plain::slot_count];
extern const zarnet::untyped_function __FunctionTable_SSE3[zarnet::plain::slot_count];
extern const zarnet::untyped_function
    __FunctionTableTransposed_AVX10[zarnet::transposed::slot_count];
extern const zarnet::untyped_function
    __FunctionTableTransposed_SSE41[zarnet::transposed::slot_count];
extern const zarnet::untyped_function
    __FunctionTableTransposed_SSE3[zarnet::transposed::slot_count];
}
