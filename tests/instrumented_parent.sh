#!/usr/bin/env bash
# instrumented_parent.sh COMPILER GENERATOR CONFIG [CMAKE_OPTION...]: builds the library inside a
# project that instruments everything it compiles and links, and checks that it comes out as it does
# there without the instruments. Both are built as the build under test was, in one folder, so that
# the paths in debugging information agree.
set -euo pipefail
tests=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compiler=$1 generator=$2 config=$3 options=("${@:4}")

# build INSTRUMENTED: leaves the library's path in $library.
build() {
  # The compiler checks link nothing, since the instruments' runtimes need not be installed: the
  # library does without them. Each build checks afresh, as a parent of its own would.
  cmake --fresh -S "$tests/instrumented_parent" -B "$work/build" -G "$generator" "${options[@]}" \
    -DCMAKE_BUILD_TYPE="$config" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
    -DCMAKE_CXX_COMPILER="$compiler" -DZARNET_SOURCE_DIR="$tests/.." -DINSTRUMENTED="$1"
  cmake --build "$work/build" --config "$config" --target zarnet --parallel
  # A multi-config generator gives each configuration a folder.
  library=$work/build/zarnet/libzarnet.so
  [[ -e $library ]] || library=$work/build/zarnet/$config/libzarnet.so
}

build OFF
cp -L "$library" "$work/plain.so"
build ON
"$tests/linkage.sh" "$library"
cmp "$library" "$work/plain.so"
