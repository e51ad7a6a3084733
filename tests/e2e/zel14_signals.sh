#!/usr/bin/env bash
# A signal sent to Zel14 while the command shell runs (SYSTEM [DOS]) ends the
# shell too (a SIGQUIT from outside as a SIGINT does) and gives the terminal
# back: modes as they were, the normal screen, mouse reporting off, no process
# of the run left and no temporary folder; Zel14 ends by the signal. So it
# does while the shell waits for a program of its own (the terminal's
# foreground job): that program is ended too.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

command -v bash >/dev/null || { echo "no bash: nothing to test"; exit 0; }
mkdir -p "$WORK/tmp"
# Zel14 runs under a script of its own: an interactive shell whose job died of
# SIGINT would skip the rest of the line, and with it the status (and no core
# file is written for SIGQUIT).
printf '#!/bin/sh\nulimit -c 0\ncd "$1" && ./Zel14; echo "status=$?"\n' >"$WORK/run.sh"
start_pane HOME="'$WORK'" COMSPEC=bash TMPDIR="'$WORK/tmp'"
for run in TERM HUP INT QUIT TERM+job INT+job QUIT+job; do
  sig=${run%+job}
  tm send-keys -t t clear Enter
  rm -f "$WORK/before" "$WORK/after"
  type_line "stty -g >'$WORK/before' && sh '$WORK/run.sh' '$SUITE'"
  wait_for 20 menu_with "HELP INFO......" 19 || {
    fail "$run: no first menu"
    break
  }
  ZPID=$(pgrep -x Zel14 -P "$(pgrep -f "$WORK/run.sh")")
  keys Down 5
  wait_for 20 menu_with "SYSTEM [DOS]..." || fail "$run: not on SYSTEM [DOS]"
  tm send-keys -t t Enter
  wait_for 20 sh -c "pgrep -P $ZPID -x bash >/dev/null && tmux -u -L '$SOCK' capture-pane -p -t t | sed -n 6p | grep -q ." ||
    fail "$run: no shell prompt on row 6"
  child=$(pgrep -P "$ZPID" -x bash)
  job=
  if [ "$run" != "$sig" ]; then
    tm send-keys -t t "sleep 3007" Enter
    wait_for 20 pgrep -P "$child" -x sleep >/dev/null || fail "$run: the shell's job did not start"
    job=$(pgrep -P "$child" -x sleep)
  fi
  ls -d "$WORK"/tmp/zel-shell-* >/dev/null 2>&1 || fail "$run: no start-up folder while the shell runs"
  kill -s "$sig" "$ZPID"
  wait_for 20 status_shown || {
    fail "$run: Zel14 did not end"
    break
  }
  want=$((128 + $(kill -l "$sig")))
  [ "$(status_of)" = "status=$want" ] || fail "$run: $(status_of), want status=$want"
  tm send-keys -t t "stty -g >'$WORK/after'" Enter
  wait_for 20 test -s "$WORK/after" || fail "$run: the shell did not come back"
  cmp -s "$WORK/before" "$WORK/after" || fail "$run: stty -g changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
  flags=$(tm display -p -t t '#{alternate_on}#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}#{cursor_flag}')
  [ "$flags" = 00001 ] || fail "$run: terminal flags $flags, want 00001"
  for pid in $ZPID $child $job; do
    kill -0 "$pid" 2>/dev/null && fail "$run: process $pid ($(ps -o comm= -p "$pid")) still runs"
  done
  ls -d "$WORK"/tmp/zel-shell-* >/dev/null 2>&1 && fail "$run: left behind: $(ls -d "$WORK"/tmp/zel-shell-*)"
done
finish
