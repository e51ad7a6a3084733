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

# fail WHAT: counts a failure and tells it with what the pane shows (each row
# after "|"), and the end of the probe's log when there is one.
fail() {
  echo "FAIL: $*" >&2
  if tm has-session -t t 2>/dev/null; then
    echo "  the screen:" >&2
    pane | sed 's/^/  |/' >&2
  fi
  if [ -s "$LOG" ]; then
    echo "  the probe's log ends:" >&2
    tail -5 "$LOG" | sed 's/^/  |/' >&2
  fi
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

# start_pane [VAR=value ...]: the pane with sh (or the shell command in
# PANE_SHELL), 80 x 25, sanitizer options set, in the work folder (so that a
# prompt showing the folder stays short).
start_pane() {
  tm new-session -d -s t -x 80 -y 25 -c "$WORK" \
    "env PS1='$ ' LANG=C.UTF-8 PROBE_LOG='$LOG' \
     LSAN_OPTIONS='${LSAN_OPTIONS:-}' ASAN_OPTIONS='${ASAN_OPTIONS:-}' $* ${PANE_SHELL:-sh}" || exit 1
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
# A line "status=N" that a command line's `echo "status=$?"` printed
# (never the wrapped echo of the command itself), and the status it shows.
status_shown() { pane_has '^status=[0-9][0-9]*$'; }
status_of() { pane | grep '^status=[0-9][0-9]*$' | tail -1; }
log_has() { grep -q -- "$1" "$LOG" 2>/dev/null; }
cursor() { tm display -p -t t '#{cursor_x},#{cursor_y}'; }
probe_pid() { awk '/^ready/ {print $2}' "$LOG" | tail -1; }

# type_line LINE: the pane's shell runs LINE from a script file of its own,
# so that a long command is not typed (and wrapped) on the screen; TYPED is
# what was typed.
type_line() {
  LINES_TYPED=$((${LINES_TYPED:-0} + 1))
  printf '%s\n' "$1" >"$WORK/line$LINES_TYPED"
  TYPED=". '$WORK/line$LINES_TYPED'"
  tm send-keys -t t "$TYPED" Enter
}

# Runs the probe from the shell with its own settings, the terminal modes
# saved before; waits until it has drawn.
run_probe() {
  : >"$LOG"
  rm -f "$WORK/before" "$WORK/after"
  type_line "stty -g >'$WORK/before'; $* '$PROBE'; echo \"status=\$?\""
  wait_for 10 log_has '^ready' || { fail "the probe did not start"; return 1; }
  PID=$(probe_pid)
}

# After the probe ended: the terminal modes are the ones it found.
modes_restored() {
  wait_for 10 sh -c "! kill -0 $PID 2>/dev/null" || { fail "$1: the probe did not end"; return; }
  tm send-keys -t t "stty -g >'$WORK/after'" Enter
  wait_for 10 test -s "$WORK/after" || { fail "$1: the shell did not come back"; return; }
  cmp -s "$WORK/before" "$WORK/after" || fail "$1: stty -g changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
}

finish() {
  [ "$FAILURES" -eq 0 ] && echo "all passed"
  exit $((FAILURES > 0))
}
