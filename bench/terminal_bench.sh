#!/usr/bin/env bash
# Measures the terminal backend in tmux at 80 x 25.
# First the test probe:
#   - the CPU time the probe uses over 5 seconds while it waits for a key;
#   - the bytes sent to the terminal when the highlight bar moves by one row,
#     next to a full repaint for comparison.
# Then the suite's programs side by side with less, in one run
# (bench/terminal_bench.py): key latency in the menus, 400 pasted keys and Esc,
# wake-ups and CPU in each waiting state, bytes of a bar move in ZelSPECS.
# Usage: bench/terminal_bench.sh [SUITE_DIR...]   (without SUITE_DIR: the
# optimised build in build/bench-terminal; with several, one column each, for
# example a build of another commit beside this one).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/bench-terminal"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEL_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
probe="$build/tests/e2e/zel_terminal_probe"
suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=("$build/suite")

sock="zel-bench-$$"
work=$(mktemp -d "${TMPDIR:-/tmp}/zel-bench.XXXXXX")
term=tmux-256color
infocmp "$term" >/dev/null 2>&1 || term=screen-256color
printf 'set -g status off\nset -g default-terminal %s\n' "$term" >"$work/tmux.conf"
tm() { tmux -u -L "$sock" -f "$work/tmux.conf" "$@"; }
trap 'tm kill-server >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

wait_for() {  # wait_for SECONDS COMMAND...
  local end=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || { echo "timed out: $*" >&2; exit 1; }
    sleep 0.05
  done
}
size() { stat -c %s "$work/out" 2>/dev/null || echo 0; }
settled() {  # the output file stopped growing
  local a b
  a=$(size); sleep 0.3; b=$(size)
  [ "$a" = "$b" ] && [ "$b" -gt 0 ]
}
cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }

tm new-session -d -s t -x 80 -y 25 "env LANG=C.UTF-8 PROBE_LOG='$work/log' PROBE_CHILD=true '$probe'"
wait_for 10 grep -qs '^ready' "$work/log"
pid=$(awk '/^ready/ {print $2}' "$work/log")
sleep 0.5

# Waiting for a key.
before=$(cpu_ns "$pid")
start=$(date +%s%N)
sleep 5
after=$(cpu_ns "$pid")
stop=$(date +%s%N)
cpu=$(awk -v c=$((after - before)) -v t=$((stop - start)) 'BEGIN {printf "%.3f", 100 * c / t}')
echo "idle CPU while waiting for a key: $cpu % of one core over 5 s ($(((after - before) / 1000)) us)"

# The highlight bar moves one row down: two rows of 30 cells change attributes.
tm pipe-pane -O -t t "cat >'$work/out'"
sleep 0.2
tm send-keys -t t h
wait_for 5 grep -q '^2368' "$work/log"
wait_for 5 settled
echo "highlight bar moved by one row: $(size) bytes"
tm pipe-pane -t t
rm -f "$work/out"

# A full repaint, as after a child program.
tm pipe-pane -O -t t "cat >'$work/out'"
sleep 0.2
tm send-keys -t t F8
wait_for 5 grep -q '^back' "$work/log"
wait_for 5 settled
echo "full repaint (after a child program): $(size) bytes"
tm pipe-pane -t t
tm send-keys -t t F10
wait_for 5 sh -c "! kill -0 $pid 2>/dev/null"

echo
python3 "$root/bench/terminal_bench.py" "${suites[@]}"
