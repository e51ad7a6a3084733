# Helpers for the end-to-end tests: a private tmux server per test (its own
# socket, so that parallel runs do not meet), an 80 x 25 pane running sh, and
# waits on conditions with a time limit.
set -u

PROBE=${1:?usage: $0 PROBE}
NAME=$(basename "$0" .sh)
SOCK="zel-$NAME-$$"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zel-$NAME.XXXXXX")
LOG="$WORK/log"
FAILURES=0

TERMTYPE=tmux-256color
infocmp "$TERMTYPE" >/dev/null 2>&1 || TERMTYPE=screen-256color

cat >"$WORK/tmux.conf" <<CONF
set -g status off
set -g default-terminal $TERMTYPE
set -g escape-time 0
set -g history-limit 0
CONF

tm() { tmux -u -L "$SOCK" -f "$WORK/tmux.conf" "$@"; }

cleanup() {
  tm kill-server >/dev/null 2>&1
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  FAILURES=$((FAILURES + 1))
}

# wait_for SECONDS COMMAND...: true as soon as COMMAND succeeds.
wait_for() {
  local limit=$1
  shift
  local end=$(($(date +%s%N) + limit * 1000000000))
  while [ "$(date +%s%N)" -lt "$end" ]; do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# start_pane [VAR=value ...]: the pane with sh, 80 x 25, sanitizer options set.
start_pane() {
  tm new-session -d -s t -x 80 -y 25 \
    "env PS1='$ ' LANG=C.UTF-8 PROBE_LOG='$LOG' \
     LSAN_OPTIONS='${LSAN_OPTIONS:-}' ASAN_OPTIONS='${ASAN_OPTIONS:-}' $* sh" || exit 1
  local size
  size=$(tm display -p -t t '#{pane_width}x#{pane_height}')
  if [ "$size" != 80x25 ]; then
    echo "the pane is $size, not 80x25" >&2
    exit 1
  fi
  wait_for 20 pane_has '^\$' || { echo "no shell prompt" >&2; exit 1; }
}

pane() { tm capture-pane -p -t t; }
pane_e() { tm capture-pane -p -e -t t; }
pane_row() { pane | sed -n "${1}p"; }
pane_row_e() { pane_e | sed -n "${1}p"; }
pane_has() { pane | grep -q -- "$1"; }
log_has() { grep -q -- "$1" "$LOG" 2>/dev/null; }
cursor() { tm display -p -t t '#{cursor_x},#{cursor_y}'; }
probe_pid() { awk '/^ready/ {print $2}' "$LOG" | tail -1; }

# Runs the probe from the shell with its own settings, the terminal modes
# saved before; waits until it has drawn.
run_probe() {
  : >"$LOG"
  rm -f "$WORK/before" "$WORK/after"
  tm send-keys -t t "stty -g >'$WORK/before'; $* '$PROBE'; echo \"status=\$?\"" Enter
  wait_for 10 log_has '^ready' || { fail "the probe did not start"; pane >&2; return 1; }
  PID=$(probe_pid)
}

# After the probe ended: the terminal modes are the ones it found.
modes_restored() {
  wait_for 10 sh -c "! kill -0 $PID 2>/dev/null" || { fail "$1: the probe did not end"; return; }
  tm send-keys -t t "stty -g >'$WORK/after'" Enter
  wait_for 10 test -s "$WORK/after" || { fail "$1: the shell did not come back"; pane >&2; return; }
  cmp -s "$WORK/before" "$WORK/after" || fail "$1: stty -g changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
}

finish() {
  [ "$FAILURES" -eq 0 ] && echo "all passed"
  exit $((FAILURES > 0))
}
