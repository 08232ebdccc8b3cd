#!/usr/bin/env bash
# linkage.sh LIBRARY: what the dynamic loader sees of the library.
set -euo pipefail
export LC_ALL=C
library=$1

fail() {
  echo "$library: $*" >&2
  exit 1
}

exports=$(nm --dynamic --defined-only --just-symbols "$library" | sort | xargs)
[[ $exports == "$(echo __FunctionTable{Transposed,}_{AVX10,SSE3,SSE41})" ]] || fail "exports $exports"

dynamic=$(readelf --dynamic "$library")
if grep NEEDED <<<"$dynamic" | grep -v 'libc\.so'; then fail "needs more than libc"; fi
if grep -E 'INIT|FINI|TEXTREL' <<<"$dynamic"; then fail "runs or patches code at load"; fi

read -r _ _ relro_start _ _ relro_size _ < <(readelf --segments --wide "$library" | grep GNU_RELRO)
while read -r start size _ name; do
  ((0x$start >= relro_start && 0x$start + 0x$size <= relro_start + relro_size)) ||
    fail "$name stays writable"
done < <(nm --dynamic --defined-only --print-size "$library")
