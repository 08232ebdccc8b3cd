#!/usr/bin/env bash
# install.sh BUILD_DIR CONFIG LIBDIR COMPILER: installs the 64-bit library that BUILD_DIR built in
# CONFIG, whose libraries go to LIBDIR, and a 32-bit one, built here with COMPILER, into one scratch
# prefix, and uses both as hosts of each width would.
set -euo pipefail
tests=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$tests/.." -B "$work/build32" -G Ninja -DCMAKE_CXX_COMPILER="$4" -DCMAKE_CXX_FLAGS=-m32
cmake --build "$work/build32" --target zarnet
cmake --install "$1" --config "$2" --prefix "$work/prefix"
cmake --install "$work/build32" --prefix "$work/prefix"

# Some kernels refuse 32-bit programs.
echo 'int main() {}' | g++ -m32 -x c++ - -o "$work/starts"
launcher32=()
"$work/starts" 2>/dev/null || launcher32=(qemu-i386 -cpu max)

for bits in 64 32; do
  launcher=()
  if [ "$bits" = 32 ]; then launcher=("${launcher32[@]}"); fi

  echo "$bits bits, through the CMake package, with Clang"
  cmake -S "$tests/consumer" -B "$work/consumer$bits" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-m$bits" -DCMAKE_PREFIX_PATH="$work/prefix"
  cmake --build "$work/consumer$bits"
  "${launcher[@]}" "$work/consumer$bits/consumer"

  echo "$bits bits, through pkg-config, with GCC"
  # No manifest says where: CMake writes none when BUILD_DIR is the folder of a subproject.
  libdir=$3
  if [ "$bits" = 32 ]; then libdir=lib32; fi
  PKG_CONFIG_PATH=$work/prefix/$libdir/pkgconfig
  export PKG_CONFIG_PATH
  read -ra flags < <(pkg-config --cflags --libs zarnet)
  g++ "-m$bits" -std=c++17 -Wall -Wextra -Werror "$tests/consumer/main.cpp" "${flags[@]}" \
    -o "$work/consumer$bits.gcc"
  LD_LIBRARY_PATH=$(pkg-config --variable=libdir zarnet) "${launcher[@]}" "$work/consumer$bits.gcc"
done

echo "A four-lane call compiles only where it would be made correctly"
compiles_lane_call() {
  "$@" -std=c++17 -fsyntax-only -I "$work/prefix/include" -x c++ - 2>/dev/null <<'END'
#include <zarnet/zarnet.h>
void call(zarnet::shape::read4_2d* read) { read(nullptr, zarnet::f32x4{}, zarnet::f32x4{}); }
END
}
compiles_lane_call clang++
if compiles_lane_call g++ || compiles_lane_call clang++ -mavx512f; then exit 1; fi

echo "Under an older standard, the first error names the one that the header needs"
for compiler in clang++ g++; do
  first_error=$("$compiler" -std=c++14 -fsyntax-only -I "$work/prefix/include" -x c++ - 2>&1 \
    <<<'#include <zarnet/zarnet.h>' | grep -m 1 'error:' || true)
  [[ $first_error == *C++17* ]] || { echo "$compiler: $first_error" >&2; exit 1; }
done

echo "The README shows the consumer as it is"
sed -n '/^```cpp$/,/^```$/{/^```/!p}' "$tests/../README.md" | diff - "$tests/consumer/main.cpp"
