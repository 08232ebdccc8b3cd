// Which of the three builds this translation unit is.
#pragma once

#if defined(__FAST_MATH__) || __FINITE_MATH_ONLY__
#error "zarnet relies on NaN and infinity to stay inside the image: compile it with -fno-fast-math"
#endif

// The suffix of the build's names, and the namespace of all its code: two builds that shared an
// inline function would be left with one copy of it, perhaps in instructions the other lacks.
#if defined(__AVX__)
#define ZARNET_BUILD AVX10
#elif defined(__SSE4_1__)
#define ZARNET_BUILD SSE41
#else
#define ZARNET_BUILD SSE3
#endif

#define ZARNET_PASTE(left, right) left##right
#define ZARNET_JOIN(left, right) ZARNET_PASTE(left, right)

// ZARNET_NAME(convert_pixel_transposed) is __convert_pixel_transposed_zarnet_SSE41, for instance.
#define ZARNET_NAME(stem) ZARNET_JOIN(__##stem##_zarnet_, ZARNET_BUILD)

#define ZARNET_INLINE [[gnu::always_inline]] inline
#define ZARNET_OUT_OF_LINE [[gnu::noinline]] inline

namespace zarnet::ZARNET_BUILD {

#ifdef __SSE4_1__
inline constexpr bool is_sse3_build = false;
#else
inline constexpr bool is_sse3_build = true;
#endif

}  // namespace zarnet::ZARNET_BUILD
