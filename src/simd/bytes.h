// Between bytes in memory and 32-bit lanes. Each load touches exactly the bytes that it delivers.
#pragma once

#include "simd/vectors.h"

namespace zarnet::ZARNET_BUILD {

using u8x16 = uint8_t __attribute__((vector_size(16)));

// Saturates sixteen integers to 0 .. 255.
ZARNET_INLINE u8x16 pack_bytes(i32x4 a, i32x4 b, i32x4 c, i32x4 d) {
  const __m128i low = _mm_packs_epi32(bits_as<__m128i>(a), bits_as<__m128i>(b));
  const __m128i high = _mm_packs_epi32(bits_as<__m128i>(c), bits_as<__m128i>(d));
  return bits_as<u8x16>(_mm_packus_epi16(low, high));
}
ZARNET_INLINE uint32_t pack_bytes(i32x4 four) {
  return bits_as<u32x4>(pack_bytes(four, four, four, four))[0];
}

}  // namespace zarnet::ZARNET_BUILD
