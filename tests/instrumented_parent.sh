#!/usr/bin/env bash
# instrumented_parent.sh LIBRARY COMPILER: builds the library inside a project that instruments
# everything it compiles and links, and checks that it comes out as LIBRARY did.
set -euo pipefail
tests=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compiler checks link nothing, since the instruments' runtimes need not be installed: the library
# does without them.
cmake -S "$tests/instrumented_parent" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
  -DCMAKE_CXX_COMPILER="$2" -DZARNET_SOURCE_DIR="$tests/.." \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG --coverage" \
  -DCMAKE_SHARED_LINKER_FLAGS="--coverage -fprofile-generate"
cmake --build "$work" --target zarnet
"$tests/linkage.sh" "$work/zarnet/libzarnet.so"
cmp "$work/zarnet/libzarnet.so" "$1"
