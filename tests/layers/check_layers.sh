#!/usr/bin/env bash
# Reads every #include "…" line of the C++ files under ROOT and fails when one
# points up the layers or sideways, printing each as file:line → target.
# Usage: check_layers.sh ROOT
set -euo pipefail
root=$(cd "${1:?usage: check_layers.sh ROOT}" && pwd)

# The layers, lowest first: a folder, then the folders its files may include
# besides their own ('*': any). A subfolder not named here belongs to the
# folder above it (zelspecs/tables is zelspecs).
layers='
platform
platform/terminal   platform
platform/headless   platform
runtime             platform
data                platform
screenkit           runtime platform
fuelcalc            screenkit runtime platform
zel14               fuelcalc screenkit runtime platform
zelconv             screenkit runtime platform
zelspecs            screenkit runtime platform
zelmsds             screenkit runtime platform
zelview             screenkit runtime platform
fuzzing             *
tests/e2e           *
'
# Besides: tests and their benches run on the test backend, and a program's
# main.cpp starts it on the terminal.
test_files=('*_test.cpp' '*_test_bench.h')
test_backend=platform/headless
main_backend=platform/terminal

declare -A may=()
while read -r folder allowed; do
  [ -n "$folder" ] && may[$folder]=" $allowed "
done <<<"$layers"

# Sets `folder` to the table folder that DIR belongs to: the longest one it
# lies in, or empty.
FolderOf() {
  local dir=$1 f
  folder=''
  for f in "${!may[@]}"; do
    if [[ ($dir == "$f" || $dir == "$f"/*) && ${#f} -gt ${#folder} ]]; then folder=$f; fi
  done
}

# Whether a file named NAME in folder FROM may include something in folder TO.
MayInclude() {
  local name=$1 from=$2 to=$3 pattern
  [[ $to == "$from" || ${may[$from]} == *" * "* || ${may[$from]} == *" $to "* ]] && return 0
  for pattern in "${test_files[@]}"; do
    # shellcheck disable=SC2053  # the pattern is meant to match
    [[ $name == $pattern && $to == "$test_backend" ]] && return 0
  done
  [[ $name == main.cpp && $to == "$main_backend" ]]
}

offending=0
checked=0
mapfile -t files < <(find "$root" -mindepth 1 \( -path "$root/build*" -o -name '.*' -o -name testdata \) \
  -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
while IFS=: read -r file line text; do
  rel=${file#"$root"/}
  dir=.
  [[ $rel == */* ]] && dir=${rel%/*}
  FolderOf "$dir"
  from=$folder
  target=${text#*\"}
  target=${target%%\"*}
  to=$from
  if [[ $target == */* ]]; then
    FolderOf "${target%/*}"
    to=$folder
  fi
  checked=$((checked + 1))
  if [ -z "$from" ]; then
    reason="$dir is not in the layer table"
  elif [ -z "$to" ]; then
    reason="the target's folder is not in the layer table"
  elif MayInclude "${rel##*/}" "$from" "$to"; then
    continue
  else
    reason="$from may not include $to"
  fi
  echo "$rel:$line → $target ($reason)"
  offending=$((offending + 1))
done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" /dev/null || true)

if [ "$offending" -gt 0 ]; then
  echo "$offending of $checked includes point up the layers or sideways" >&2
  exit 1
fi
echo "the layers hold: $checked includes"
