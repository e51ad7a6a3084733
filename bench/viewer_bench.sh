#!/usr/bin/env bash
# Measures Zelview on big documents in an 80 x 25 tmux pane, side by side with
# `less -S` in the same run:
#   - BIG, 20 lines of 5 MB each (100 MB): the time to open it, to PgDn (which
#     reaches the end) and to Home, and the peak memory; the median of three
#     runs (goals: open no slower than less, PgDn and Home at most 150 ms, peak
#     memory under 64 MB);
#   - SPARSE, a sparse document just over 2 GiB (30 text lines, a line of
#     about 2 GiB of NUL bytes, "end line"), and SPARSE2, the same size with
#     the long line first (then "text line 2" to "text line 41", "end line"):
#     the time to open it and to reach the end (PgDn twice; G in less), the
#     peak memory, what the window shows below "end line", whether Down there
#     changes anything and the row of the vertical thumb (goals: the end in
#     at most 10 s, under 64 MB).
# A time is taken from the key (or the start) until the screen shows the
# result, polling the pane.
# Usage: bench/viewer_bench.sh [ZELVIEW]   (without ZELVIEW: an optimised build
# in build/bench-viewer). The documents are made in a temporary folder, which
# is deleted at the end.
set -euo pipefail
export LC_ALL=C.UTF-8
root="$(cd "$(dirname "$0")/.." && pwd)"
zelview=${1:-}
if [ -z "$zelview" ]; then
  build="$root/build/bench-viewer"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=OFF >/dev/null
  cmake --build "$build" --target Zelview -j "$(nproc)" >/dev/null
  zelview="$build/suite/Zelview"
fi
zelview="$(cd "$(dirname "$zelview")" && pwd)/$(basename "$zelview")"
command -v less >/dev/null || { echo "less is needed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zel-viewer-bench.XXXXXX")
sock="zel-vbench-$$"
tm() { tmux -u -L "$sock" -f "$work/tmux.conf" "$@"; }
trap 'tm kill-server >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
free_kb=$(df -Pk "$work" | awk 'NR == 2 {print $4}')
if [ "$free_kb" -lt $((1024 * 1024)) ]; then
  echo "needs 1 GiB free where $work lies" >&2
  exit 1
fi

echo "making the documents in $work"
for i in $(seq -w 1 20); do
  printf 'line %s ' "$i"
  head -c 4999992 /dev/zero | tr '\0' x
  printf '\r\n'
done >"$work/BIG"
for i in $(seq 1 30); do printf 'text line %d\r\n' "$i"; done >"$work/SPARSE"
truncate -s $(((1 << 31) + 4096)) "$work/SPARSE"
printf '\r\nend line\r\n' >>"$work/SPARSE"
truncate -s $(((1 << 31) + 4096)) "$work/SPARSE2"
{
  printf '\r\n'
  for i in $(seq 2 41); do printf 'text line %d\r\n' "$i"; done
  printf 'end line\r\n'
} >>"$work/SPARSE2"

term=tmux-256color
infocmp "$term" >/dev/null 2>&1 || term=screen-256color
printf 'set -g status off\nset -g default-terminal %s\n' "$term" >"$work/tmux.conf"
tm new-session -d -s base -x 80 -y 25 cat

viewer="exec env LANG=C.UTF-8 '$zelview'"
# -f only spares the question whether a document starting with NULs is to be shown.
pager="exec env -u LESSOPEN -u LESSCLOSE -u LESS LESSHISTFILE=- LANG=C.UTF-8 less -S -f"
start() {  # start COMMAND DOCUMENT: a fresh pane "v" in the documents' folder
  t0=$(date +%s%N)
  tm new-session -d -s v -x 80 -y 25 "cd '$work' && $1 $2"
}
stop() { tm kill-session -t v >/dev/null 2>&1 || true; }
screen() { tm capture-pane -p -t v 2>/dev/null; }
press() {  # press KEY: sends it and starts the clock
  t0=$(date +%s%N)
  tm send-keys -t v "$1"
}
# until_row SECONDS ROW TEXT: waits until row ROW (0: any row) shows TEXT; the
# milliseconds since the clock started, "timeout", or "gone" when the pane is.
until_row() {
  local end=$(($(date +%s) + $1)) shown
  until shown=$(screen) && if [ "$2" = 0 ]; then echo "$shown"; else echo "$shown" | sed -n "$2p"; fi |
    grep -q -- "$3"; do
    tm has-session -t v 2>/dev/null || { echo gone; return 0; }
    [ "$(date +%s)" -lt "$end" ] || { echo timeout; return 0; }
  done
  echo $((($(date +%s%N) - t0) / 1000000))
}
# settle: waits until the pane's program has used no CPU time for half a
# second (at most 300 s), that is until it has done what the last key asked.
settle() {
  local stat a b end=$(($(date +%s) + 300))
  stat="/proc/$(tm display -p -t v '#{pane_pid}' 2>/dev/null)/stat"
  b=$(awk '{print $14 + $15}' "$stat" 2>/dev/null) || return 0
  while [ "$(date +%s)" -lt "$end" ]; do
    sleep 0.5
    a=$b
    b=$(awk '{print $14 + $15}' "$stat" 2>/dev/null) || return 0
    [ "$a" = "$b" ] && return 0
  done
}
peak_mb() {  # the peak resident memory of the pane's program
  awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' \
    "/proc/$(tm display -p -t v '#{pane_pid}' 2>/dev/null)/status" 2>/dev/null || echo "?"
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

echo
echo "BIG: 20 lines of 5 MB, median of 3 runs (ms; MB)"
z_open=() z_pgdn=() z_home=() z_mem=() l_open=() l_mem=()
for run in 1 2 3; do
  start "$viewer" BIG
  z_open+=("$(until_row 60 5 'line 01')")
  press NPage
  z_pgdn+=("$(until_row 60 5 'line 04')")
  press Home
  z_home+=("$(until_row 60 5 'line 01')")
  z_mem+=("$(peak_mb)")
  stop
  start "$pager" BIG
  l_open+=("$(until_row 60 1 'line 01')")
  l_mem+=("$(peak_mb)")
  stop
done
printf '  %-10s %8s %8s %8s %10s\n' "" open PgDn Home "peak MB"
printf '  %-10s %8s %8s %8s %10s\n' Zelview "$(median "${z_open[@]}")" "$(median "${z_pgdn[@]}")" \
  "$(median "${z_home[@]}")" "$(median "${z_mem[@]}")"
printf '  %-10s %8s %8s %8s %10s\n' "less -S" "$(median "${l_open[@]}")" - - "$(median "${l_mem[@]}")"
echo "  (the 20 lines fit on less's screen: it has no page to go to)"
echo "  Zelview runs: open ${z_open[*]}; PgDn ${z_pgdn[*]}; Home ${z_home[*]}"
echo "  less runs: open ${l_open[*]}"

# What rows FIRST to LAST show (columns FROM to FROM + WIDTH - 1) below the
# row with "end line", each in quotes with its trailing blanks cut.
below_end() {  # below_end FIRST LAST FROM WIDTH
  local r=0 line out="" seen=0 text
  while IFS= read -r line; do
    r=$((r + 1))
    [ $r -ge "$1" ] && [ $r -le "$2" ] || continue
    if [ $seen = 1 ]; then
      text="${line:$(($3 - 1)):$4}"
      text="${text%"${text##*[! ]}"}"
      out+="\"$text\" "
    fi
    [[ "$line" == *"end line"* ]] && seen=1
  done <<<"$(screen)"
  [ $seen = 1 ] || out="(no \"end line\" shown)"
  echo "${out:-nothing (it is the last row)}"
}
thumb_row() {
  local r=0 line
  while IFS= read -r line; do
    r=$((r + 1))
    [ $r -ge 6 ] && [ $r -le 20 ] && [ "${line:75:1}" = "♦" ] && { echo "row $r (track rows 6 to 20)"; return; }
  done <<<"$(screen)"
  echo none
}

# sparse_case DOCUMENT ROW TEXT: opens it (timed until row ROW of the window
# shows TEXT, as row ROW - 4 in less), goes to the end (PgDn twice; G in less)
# and looks at the window there and after Down.
sparse_case() {
  local open end below thumb down before after mem
  echo
  echo "$1: $(stat -c %s "$work/$1") bytes, $(du -k "$work/$1" | cut -f1) KiB on disk"
  start "$viewer" "$1"
  open=$(until_row 300 "$2" "$3")
  settle
  press NPage
  tm send-keys -t v NPage
  end=$(until_row 300 0 'end line')
  settle
  below=$(below_end 5 21 6 70)
  thumb=$(thumb_row)
  before=$(screen)
  press Down
  settle
  after=$(screen)
  mem=$(peak_mb)
  if [ "$before" = "$after" ]; then
    down="nothing changes"
  else
    down="the window changes; below \"end line\": $(below_end 5 21 6 70)"
  fi
  stop
  echo "  Zelview: open $open ms; to the end $end ms; peak $mem MB"
  echo "    below \"end line\": $below"
  echo "    vertical thumb: $thumb; Down at the end: $down"
  start "$pager" "$1"
  open=$(until_row 300 $(($2 - 4)) "$3")
  settle
  press G
  end=$(until_row 300 0 'end line')
  settle
  mem=$(peak_mb)
  below=$(below_end 1 25 1 80)
  stop
  echo "  less -S: open $open ms; G to the end $end ms; peak $mem MB"
  echo "    below \"end line\" (the prompt row included): $below"
}
sparse_case SPARSE 5 'text line 1'
sparse_case SPARSE2 6 'text line 2'
tm kill-server >/dev/null 2>&1 || true
