#!/usr/bin/env bash
# install.sh BUILD_DIR: installs the library into a scratch prefix, and uses it as a host would.
set -euo pipefail
tests=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix"

echo "Through the CMake package, with Clang"
cmake -S "$tests/consumer" -B "$work/build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/build"
"$work/build/consumer"

echo "Through pkg-config, with GCC"
PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name zarnet.pc)")
export PKG_CONFIG_PATH
read -ra flags < <(pkg-config --cflags --libs zarnet)
g++ -std=c++17 -Wall -Wextra -Werror "$tests/consumer/main.cpp" "${flags[@]}" -o "$work/consumer"
LD_LIBRARY_PATH=$(pkg-config --variable=libdir zarnet) "$work/consumer"

echo "A four-lane call compiles only where it would be made correctly"
compiles_lane_call() {
  "$@" -std=c++17 -fsyntax-only -I "$work/prefix/include" -x c++ - 2>/dev/null <<'END'
#include <zarnet/zarnet.h>
void call(zarnet::shape::read4_2d* read) { read(nullptr, zarnet::f32x4{}, zarnet::f32x4{}); }
END
}
compiles_lane_call clang++
if compiles_lane_call g++ || compiles_lane_call clang++ -mavx512f; then exit 1; fi

echo "The README shows the consumer as it is"
sed -n '/^```cpp$/,/^```$/{/^```/!p}' "$tests/../README.md" | diff - "$tests/consumer/main.cpp"
