// Arithmetic, masks and conversions on four elements. A mask is an i32x4 whose sign bits count;
// a comparison gives -1 where it holds, so adding one steps down and subtracting one steps up.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "simd/build.h"
#include "zarnet/zarnet.h"

namespace zarnet::ZARNET_BUILD {

using std::int32_t, std::int64_t, std::ptrdiff_t, std::size_t;
using std::uint16_t, std::uint32_t, std::uint64_t, std::uint8_t;

using u32x4 = uint32_t __attribute__((vector_size(16)));
using i32x8 = int32_t __attribute__((vector_size(32)));

// How many groups of four lanes one register holds.
#ifdef __AVX__
inline constexpr int groups_per_register = 2;
#else
inline constexpr int groups_per_register = 1;
#endif

inline constexpr float infinity = __builtin_inff();
inline constexpr i32x4 lane_offsets = {0, 1, 2, 3};

template <class To, class From>
ZARNET_INLINE To bits_as(From value) {
  return __builtin_bit_cast(To, value);
}

// Neither needs any alignment.
template <class Value>
ZARNET_INLINE Value load(const void* from) {
  Value value;
  __builtin_memcpy(&value, from, sizeof value);
  return value;
}
template <class Value>
ZARNET_INLINE void store(void* to, Value value) {
  __builtin_memcpy(to, &value, sizeof value);
}

// ---- Shuffles

ZARNET_INLINE f32x4 splat(float value) { return f32x4{value, value, value, value}; }
ZARNET_INLINE i32x4 splat(int32_t value) { return i32x4{value, value, value, value}; }

// Picks from the elements of both vectors, numbered through.
template <int... Elements, class Vector>
ZARNET_INLINE auto shuffle(Vector low, Vector high) {
  return __builtin_shufflevector(low, high, Elements...);
}
template <int... Elements, class Vector>
ZARNET_INLINE auto shuffle(Vector vector) {
  return shuffle<Elements...>(vector, vector);
}

ZARNET_INLINE auto low_half(auto eight) { return shuffle<0, 1, 2, 3>(eight); }
ZARNET_INLINE auto high_half(auto eight) { return shuffle<4, 5, 6, 7>(eight); }
ZARNET_INLINE auto joined(auto low, auto high) {
  return shuffle<0, 1, 2, 3, 4, 5, 6, 7>(low, high);
}

// The same four elements for each group that a `Floats` holds.
template <class Floats>
ZARNET_INLINE Floats for_each_group(f32x4 four) {
  if constexpr (sizeof(Floats) == sizeof four) {
    return four;
  } else {
    return joined(four, four);
  }
}

// ---- Masks

ZARNET_INLINE int sign_bits(i32x4 mask) { return _mm_movemask_ps(bits_as<f32x4>(mask)); }
ZARNET_INLINE bool any(i32x4 mask) { return sign_bits(mask) != 0; }
ZARNET_INLINE bool all(i32x4 mask) { return sign_bits(mask) == 0b1111; }

// The sign bits of floats, as a mask.
template <class Floats>
ZARNET_INLINE auto signs_of(Floats values) {
  return bits_as<decltype(values < 0.f)>(values);
}

ZARNET_INLINE f32x4 and_bits(f32x4 value, i32x4 bits) {
  return bits_as<f32x4>(bits_as<i32x4>(value) & bits);
}

// ---- Arithmetic

// Both yield `bound` when `value` is NaN, and the sampling rules rely on it.
ZARNET_INLINE f32x4 min(f32x4 value, f32x4 bound) { return _mm_min_ps(value, bound); }
ZARNET_INLINE f32x4 max(f32x4 value, f32x4 bound) { return _mm_max_ps(value, bound); }

ZARNET_INLINE i32x4 min(i32x4 a, i32x4 b) { return a < b ? a : b; }
ZARNET_INLINE i32x4 max(i32x4 a, i32x4 b) { return a > b ? a : b; }

ZARNET_INLINE f32x4 abs(f32x4 value) { return and_bits(value, splat(INT32_MAX)); }

ZARNET_INLINE i32x4 wrapping_add(i32x4 a, i32x4 b) {
  return bits_as<i32x4>(bits_as<u32x4>(a) + bits_as<u32x4>(b));
}
ZARNET_INLINE i32x4 wrapping_sub(i32x4 a, i32x4 b) {
  return bits_as<i32x4>(bits_as<u32x4>(a) - bits_as<u32x4>(b));
}

// 0 <= value <= limit, in one comparison.
ZARNET_INLINE i32x4 within(i32x4 value, i32x4 limit) {
  return bits_as<u32x4>(value) <= bits_as<u32x4>(limit);
}

// ---- Conversions

ZARNET_INLINE f32x4 to_float(i32x4 value) { return __builtin_convertvector(value, f32x4); }

// Both give INT_MIN for NaN and for values out of range, where a cast would be undefined.
ZARNET_INLINE i32x4 truncate_to_int(f32x4 value) { return bits_as<i32x4>(_mm_cvttps_epi32(value)); }
ZARNET_INLINE i32x4 round_to_int(f32x4 value) { return bits_as<i32x4>(_mm_cvtps_epi32(value)); }

// ---- Two groups at once. AVX 1.0 can convert and mask eight integers, but not shift or add them.

#ifdef __AVX__
ZARNET_INLINE bool all(i32x8 mask) { return _mm256_movemask_ps(bits_as<f32x8>(mask)) == 0xFF; }
ZARNET_INLINE f32x8 to_float(i32x8 value) { return __builtin_convertvector(value, f32x8); }
ZARNET_INLINE i32x8 truncate_to_int(f32x8 value) {
  return bits_as<i32x8>(_mm256_cvttps_epi32(value));
}
#endif

}  // namespace zarnet::ZARNET_BUILD
