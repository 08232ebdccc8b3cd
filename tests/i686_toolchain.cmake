# A cross build for 32-bit x86, as a toolchain file sets one up. CMake then runs none of its
# programs, unless CMAKE_CROSSCOMPILING_EMULATOR names a way to.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -m32)
