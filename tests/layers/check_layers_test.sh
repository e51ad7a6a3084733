#!/usr/bin/env bash
# The layering checker on a small tree that breaks the layers: it must fail
# and name exactly the includes that point up or sideways.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if out=$(bash "$here/check_layers.sh" "$here/testdata" 2>&1); then
  echo "the checker passed a tree that breaks the layers:"
  echo "$out"
  exit 1
fi
expected='runtime/up.cpp:4 → platform/terminal/terminal_backend.h (runtime may not include platform/terminal)
runtime/up.cpp:5 → screenkit/console.h (runtime may not include screenkit)
zelconv/side.cpp:6 → zelspecs/spec_sheet.h (zelconv may not include zelspecs)'
reported=$(grep ' → ' <<<"$out")
if [ "$reported" != "$expected" ]; then
  echo "the checker reported other lines than expected:"
  diff <(echo "$expected") <(echo "$reported")
  exit 1
fi
echo "the checker fails on the broken tree and names its three includes"
