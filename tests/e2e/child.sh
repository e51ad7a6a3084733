#!/usr/bin/env bash
# A child program that wrecks the terminal's modes and crashes: the program
# takes the terminal back, sends its whole screen again and ends cleanly.
. "$(dirname "$0")/lib.sh"

mkdir -p "$WORK/bin"
cat >"$WORK/bin/zelcrash" <<'SCRIPT'
#!/bin/sh
stty raw -echo
printf '\033[?1049l\033[2J\033[?1000h'
kill -SEGV $$
SCRIPT
chmod +x "$WORK/bin/zelcrash"

start_pane PATH="'$WORK/bin:$PATH'"
run_probe PROBE_CHILD=zelcrash
tm send-keys -t t F8
wait_for 5 log_has '^back' || fail "the program did not come back from the child"
wait_for 5 sh -c "[ \"\$(tmux -u -L '$SOCK' capture-pane -p -t t | sed -n 1p)\" = '╔═══╗' ]" ||
  fail "screen not sent again: $(pane_row 1)"
[ "$(pane_row 3)" = "░▒▓█↑↓→←" ] || fail "row 3 after the child: $(pane_row 3)"
[ "$(tm display -p -t t '#{alternate_on}')" = 1 ] || fail "not on the program's screen"
tm send-keys -t t Up
wait_for 5 log_has 4800 || fail "keys after the child"
tm send-keys -t t F10
modes_restored "crashed child"
finish
