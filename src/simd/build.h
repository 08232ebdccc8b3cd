// Which of the three builds this translation unit is.
#pragma once

#if defined(__FAST_MATH__) || __FINITE_MATH_ONLY__
#error "zarnet relies on NaN and infinity to stay inside the image: compile it with -fno-fast-math"
#endif

// The configure refuses x32 too, but does not see every flag that a compile may be given.
#if defined(__x86_64__) && defined(__ILP32__)
#error "zarnet serves x86-64 and 32-bit x86, not x32"
#endif

// A build has SSE2 and, by its target, SSE4.1 or AVX, and no other extension, whatever flags it
// inherits. The build switches the others off by name; this stops it where a name was missed.
#if !defined(__SSE4_1__) && defined(__SSE3__)
#error "zarnet sets each build's instruction set itself, and was given SSE3"
#elif !defined(__AVX__) && defined(__SSE4_2__)
#error "zarnet sets each build's instruction set itself, and was given SSE4.2"
#elif defined(__AVX2__)
#error "zarnet sets each build's instruction set itself, and was given AVX2"
#elif defined(__AVX512F__)
#error "zarnet sets each build's instruction set itself, and was given AVX-512"
#elif defined(__AVX10_1__)
#error "zarnet sets each build's instruction set itself, and was given AVX10"
#elif defined(__F16C__)
#error "zarnet sets each build's instruction set itself, and was given F16C"
#elif defined(__FMA__)
#error "zarnet sets each build's instruction set itself, and was given FMA"
#elif defined(__FMA4__)
#error "zarnet sets each build's instruction set itself, and was given FMA4"
#elif defined(__XOP__)
#error "zarnet sets each build's instruction set itself, and was given XOP"
#elif defined(__SSE4A__)
#error "zarnet sets each build's instruction set itself, and was given SSE4A"
#elif defined(__VAES__)
#error "zarnet sets each build's instruction set itself, and was given VAES"
#elif defined(__VPCLMULQDQ__)
#error "zarnet sets each build's instruction set itself, and was given VPCLMULQDQ"
#elif defined(__SM3__)
#error "zarnet sets each build's instruction set itself, and was given SM3"
#elif defined(__3dNOW__)
#error "zarnet sets each build's instruction set itself, and was given 3DNow!"
#elif defined(__ADX__)
#error "zarnet sets each build's instruction set itself, and was given ADX"
#elif defined(__AES__)
#error "zarnet sets each build's instruction set itself, and was given AES"
#elif defined(__AMX_TILE__) || defined(__AMXTILE__)
#error "zarnet sets each build's instruction set itself, and was given AMX"
#elif defined(__APX_F__) || defined(__EGPR__) || defined(__PUSH2POP2__) || defined(__PPX__) || \
    defined(__NDD__) || defined(__CCMP__) || defined(__NF__) || defined(__CF__) || defined(__ZU__)
#error "zarnet sets each build's instruction set itself, and was given APX"
#elif defined(__BMI__)
#error "zarnet sets each build's instruction set itself, and was given BMI"
#elif defined(__BMI2__)
#error "zarnet sets each build's instruction set itself, and was given BMI2"
#elif defined(__CLDEMOTE__)
#error "zarnet sets each build's instruction set itself, and was given CLDEMOTE"
#elif defined(__CLFLUSHOPT__)
#error "zarnet sets each build's instruction set itself, and was given CLFLUSHOPT"
#elif defined(__CLWB__)
#error "zarnet sets each build's instruction set itself, and was given CLWB"
#elif defined(__CLZERO__)
#error "zarnet sets each build's instruction set itself, and was given CLZERO"
#elif defined(__CMPCCXADD__)
#error "zarnet sets each build's instruction set itself, and was given CMPCCXADD"
#elif defined(__GCC_HAVE_SYNC_COMPARE_AND_SWAP_16)
#error "zarnet sets each build's instruction set itself, and was given CMPXCHG16B"
#elif defined(__CRC32__)
#error "zarnet sets each build's instruction set itself, and was given CRC32"
#elif defined(__ENQCMD__)
#error "zarnet sets each build's instruction set itself, and was given ENQCMD"
#elif defined(__EVEX512__)
#error "zarnet sets each build's instruction set itself, and was given EVEX512"
#elif defined(__FSGSBASE__)
#error "zarnet sets each build's instruction set itself, and was given FSGSBASE"
#elif defined(__GFNI__)
#error "zarnet sets each build's instruction set itself, and was given GFNI"
#elif defined(__HRESET__)
#error "zarnet sets each build's instruction set itself, and was given HRESET"
#elif defined(__INVPCID__)
#error "zarnet sets each build's instruction set itself, and was given INVPCID"
#elif defined(__KL__)
#error "zarnet sets each build's instruction set itself, and was given Key Locker"
#elif defined(__x86_64__) && defined(__LAHF_SAHF__)  // 32-bit code always has them
#error "zarnet sets each build's instruction set itself, and was given LAHF and SAHF"
#elif defined(__LWP__)
#error "zarnet sets each build's instruction set itself, and was given LWP"
#elif defined(__LZCNT__)
#error "zarnet sets each build's instruction set itself, and was given LZCNT"
#elif defined(__MOVBE__)
#error "zarnet sets each build's instruction set itself, and was given MOVBE"
#elif defined(__MOVDIR64B__)
#error "zarnet sets each build's instruction set itself, and was given MOVDIR64B"
#elif defined(__MOVDIRI__)
#error "zarnet sets each build's instruction set itself, and was given MOVDIRI"
#elif defined(__MOVRS__)
#error "zarnet sets each build's instruction set itself, and was given MOVRS"
#elif defined(__MWAITX__)
#error "zarnet sets each build's instruction set itself, and was given MWAITX"
#elif defined(__PCLMUL__)
#error "zarnet sets each build's instruction set itself, and was given PCLMUL"
#elif defined(__PCONFIG__)
#error "zarnet sets each build's instruction set itself, and was given PCONFIG"
#elif defined(__PKU__)
#error "zarnet sets each build's instruction set itself, and was given PKU"
#elif defined(__POPCNT__)
#error "zarnet sets each build's instruction set itself, and was given POPCNT"
#elif defined(__PREFETCHI__)
#error "zarnet sets each build's instruction set itself, and was given PREFETCHI"
#elif defined(__PREFETCHWT1__)
#error "zarnet sets each build's instruction set itself, and was given PREFETCHWT1"
#elif defined(__PRFCHW__)
#error "zarnet sets each build's instruction set itself, and was given PRFCHW"
#elif defined(__PTWRITE__)
#error "zarnet sets each build's instruction set itself, and was given PTWRITE"
#elif defined(__RAOINT__)
#error "zarnet sets each build's instruction set itself, and was given RAO-INT"
#elif defined(__RDPID__)
#error "zarnet sets each build's instruction set itself, and was given RDPID"
#elif defined(__RDPRU__)
#error "zarnet sets each build's instruction set itself, and was given RDPRU"
#elif defined(__RDRND__)
#error "zarnet sets each build's instruction set itself, and was given RDRND"
#elif defined(__RDSEED__)
#error "zarnet sets each build's instruction set itself, and was given RDSEED"
#elif defined(__RTM__)
#error "zarnet sets each build's instruction set itself, and was given RTM"
#elif defined(__SERIALIZE__)
#error "zarnet sets each build's instruction set itself, and was given SERIALIZE"
#elif defined(__SGX__)
#error "zarnet sets each build's instruction set itself, and was given SGX"
#elif defined(__SHA__)
#error "zarnet sets each build's instruction set itself, and was given SHA"
#elif defined(__SHSTK__)
#error "zarnet sets each build's instruction set itself, and was given CET shadow stacks"
#elif defined(__TBM__)
#error "zarnet sets each build's instruction set itself, and was given TBM"
#elif defined(__TSXLDTRK__)
#error "zarnet sets each build's instruction set itself, and was given TSXLDTRK"
#elif defined(__UINTR__)
#error "zarnet sets each build's instruction set itself, and was given UINTR"
#elif defined(__USERMSR__)
#error "zarnet sets each build's instruction set itself, and was given USER_MSR"
#elif defined(__WAITPKG__)
#error "zarnet sets each build's instruction set itself, and was given WAITPKG"
#elif defined(__WBNOINVD__)
#error "zarnet sets each build's instruction set itself, and was given WBNOINVD"
#elif defined(__XSAVE__)
#error "zarnet sets each build's instruction set itself, and was given XSAVE"
#endif

// The suffix of the build's names, and the namespace of all its code: two builds that shared an
// inline function would be left with one copy of it, perhaps in instructions the other lacks.
#if defined(__AVX__)
#define ZARNET_BUILD AVX10
#elif defined(__SSE4_1__)
// This test comes after the one for __AVX__ because a compiler that is given AVX defines
// __SSE4_1__ too. In the other order an AVX build would take this name, and with it the namespace
// of the SSE4.1 build. Elsewhere the same overlap is of use: rounding.h tests __SSE4_1__ to serve
// both builds, and vectors.h tests __AVX__ for its eight-lane code.
#define ZARNET_BUILD SSE41
#else
// Neither macro is defined here, and the first check above has stopped a compile that has __SSE3__
// without __SSE4_1__. Code in this build therefore has to do without SSE3 instructions as well as
// later ones, and takes the emulated branch in rounding.h.
#define ZARNET_BUILD SSE3
#endif

// The ## operator joins its operands as they are written, without expanding them. Used directly on
// ZARNET_BUILD, it would put those very letters into the name instead of the suffix, so names go
// through ZARNET_JOIN.
#define ZARNET_PASTE(left, right) left##right
// The extra level makes the preprocessor expand the arguments before they are pasted. In the
// SSE4.1 build ZARNET_NAME(read) becomes ZARNET_JOIN(__read_zarnet_, ZARNET_BUILD), then
// ZARNET_PASTE(__read_zarnet_, SSE41), then __read_zarnet_SSE41. Without this step all three
// builds would define __read_zarnet_ZARNET_BUILD and clash when linked together. The stem itself
// stands beside ## in ZARNET_NAME, so it is used as written even if a macro has the same name.
#define ZARNET_JOIN(left, right) ZARNET_PASTE(left, right)

// ZARNET_NAME(convert_pixel_transposed) is __convert_pixel_transposed_zarnet_SSE41, for instance.
#define ZARNET_NAME(stem) ZARNET_JOIN(__##stem##_zarnet_, ZARNET_BUILD)

// The attribute makes the compiler inline the function even when it does not optimise, where the
// keyword alone is no more than a hint. The small vector helpers then cost no call. The keyword is
// still needed, as it lets a header define the function in several translation units.
#define ZARNET_INLINE [[gnu::always_inline]] inline
// Here the keyword does not ask for inlining, which the attribute forbids. It allows the same
// definition in several translation units, of which the linker keeps one copy. That is right only
// because the copies come from one build, which the namespace ensures. Use this for a body that
// should not be repeated in its callers.
#define ZARNET_OUT_OF_LINE [[gnu::noinline]] inline

namespace zarnet::ZARNET_BUILD {

#ifdef __SSE4_1__
// The AVX build comes here too, since it also defines __SSE4_1__. As a constant this can steer an
// `if constexpr`, but outside a template both branches are still compiled. Intrinsics that a build
// lacks therefore need an #ifdef, not this flag.
inline constexpr bool is_sse3_build = false;
#else
// This holds under the same condition as the emulated floor and rint in rounding.h. Code can test
// it to allow for their one visible difference: the floor of an infinity is 2^31 with its sign
// here, and the infinity itself in the other two builds.
inline constexpr bool is_sse3_build = true;
#endif

}  // namespace zarnet::ZARNET_BUILD
