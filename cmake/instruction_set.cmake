# The processor has SSE2 and no more, unless a target adds SSE4.1 or AVX. These options come after
# any flags from CXXFLAGS or a parent project, and so overrule them. -march alone would leave on the
# extensions that were asked for by name. Without SSE3 the vector extensions that build on it go;
# those below may stay, and each Clang takes them away by name only. src/simd/build.h stops a build
# that keeps an extension all the same.
set(zarnet_extensions_without_sse3
    3dnow adx aes amx-tile apx-features=ccmp apx-features=cf apx-features=egpr apx-features=ndd
    apx-features=nf apx-features=ppx apx-features=push2pop2 apx-features=zu avx10.1 avx10.1-512 bmi
    bmi2 cldemote clflushopt clwb clzero cmpccxadd crc32 cx16 enqcmd evex512 fsgsbase gfni hreset
    invpcid kl lwp lzcnt movbe movdir64b movdiri movrs mwaitx pclmul pconfig pku popcnt prefetchi
    prefetchwt1 prfchw ptwrite raoint rdpid rdpru rdrnd rdseed rtm sahf serialize sgx sha shstk tbm
    tsxldtrk uintr usermsr waitpkg wbnoinvd xsave)

include(CheckCXXCompilerFlag)
block(PROPAGATE switched_off)
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(switched_off "")
  # A Clang refuses the names of extensions that it does not know.
  foreach(extension IN LISTS zarnet_extensions_without_sse3)
    string(MAKE_C_IDENTIFIER ZARNET_CAN_SWITCH_OFF_${extension} known)
    check_cxx_compiler_flag(-mno-${extension} ${known})
    if(${known})
      string(APPEND switched_off " -mno-${extension}")
    endif()
  endforeach()
endblock()

set(zarnet_instruction_set "-march=x86-64 -mtune=generic -msse2 -mno-sse3${switched_off}")
# SHELL keeps CMake from dropping an option that the parent has given too.
add_compile_options("SHELL:${zarnet_instruction_set}")
