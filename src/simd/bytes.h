// Between bytes in memory and 32-bit lanes. Each load touches exactly the bytes that it delivers.
#pragma once

#include "simd/vectors.h"

namespace zarnet::ZARNET_BUILD {

using u8x16 = uint8_t __attribute__((vector_size(16)));
using u16x8 = uint16_t __attribute__((vector_size(16)));

// Two bytes for each lane, the left one from the lower address.
struct texel_pairs {
  i32x4 left, right;
};

// Wraps at the width of a pointer. A pointer sum would be undefined across more than half of the
// address space, which one image can fill in 32 bits.
template <class Byte>
ZARNET_INLINE Byte* wrapping_add(Byte* address, size_t offset) {
  return bits_as<Byte*>(bits_as<size_t>(address) + offset);
}

// The first eight bytes, as 16-bit words.
ZARNET_INLINE __m128i widen_bytes(__m128i bytes) { return _mm_unpacklo_epi8(bytes, __m128i{}); }

ZARNET_INLINE i32x4 load_four_bytes(const uint8_t* from) {
  const __m128i words = widen_bytes(_mm_cvtsi32_si128(load<int32_t>(from)));
  return bits_as<i32x4>(_mm_unpacklo_epi16(words, __m128i{}));
}

ZARNET_INLINE texel_pairs load_four_pairs(const uint8_t* from) {
  const auto pairs = bits_as<u32x4>(widen_bytes(_mm_set_epi64x(0, load<int64_t>(from))));
  return {bits_as<i32x4>(pairs & 0xFFFF), bits_as<i32x4>(pairs >> 16)};
}

struct lane_addresses {
  const uint8_t* lane[4];
};

ZARNET_INLINE i32x4 gather_bytes(lane_addresses from) {
  return i32x4{*from.lane[0], *from.lane[1], *from.lane[2], *from.lane[3]};
}

// Two neighbouring bytes in the low half of each lane.
ZARNET_INLINE i32x4 gather_words(lane_addresses from) {
  u16x8 words = {};
#pragma unroll
  for (int k = 0; k < 4; ++k) words[2 * k] = load<uint16_t>(from.lane[k]);
  return bits_as<i32x4>(words);
}

ZARNET_INLINE texel_pairs gather_pairs(lane_addresses from) {
  const i32x4 words = gather_words(from);
  return {words & 0xFF, words >> 8};
}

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
