#!/usr/bin/env bash
# SYSTEM [DOS]: black on light grey, the return line at row 5, column 20 in
# bright white on blue, the shell from COMSPEC with its prompt on row 6; EXIT
# brings the menu back on SYSTEM [DOS]. SHELL is a decoy: COMSPEC comes first.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

LINE=" To Return, Type EXIT and Press Enter "
# The shell is up: the return line, a prompt on row 6, a sh under Zel14.
shell_up() {
  [ "$(pane_row 5)" = "                   ${LINE% }" ] && [ "$(pane_row 6)" = '$' ] &&
    pgrep -P "$ZPID" -x sh >/dev/null
}

start_pane HOME="'$WORK'" COMSPEC=/bin/sh SHELL=/bin/false
run_zel14 "$SUITE" || finish
keys Down 5
wait_for 20 menu_with "SYSTEM [DOS]..." || fail "Down: not on SYSTEM [DOS]"
tm send-keys -t t Enter
if wait_for 20 shell_up; then
  # Every cell but the return line and the shell's row is black on light grey.
  [ -z "$(pane | sed -n '1,4p;7,25p' | tr -d ' ')" ] || fail "text besides the return line"
  other=$(runs | awk '$1 != 6 && !($2 == 30 && $3 == 47)')
  [ "$other" = "5 97 44 $LINE" ] || fail "colours other than black on grey: $other"
  [ "$(cursor)" = 2,5 ] || fail "cursor at $(cursor), want after the prompt on row 6"
  tm send-keys -t t 'echo "got $((6 * 7))"' Enter
  wait_for 20 pane_has '^got 42$' || fail "the shell does not answer"
  tm send-keys -t t EXIT Enter
  wait_for 20 menu_with "SYSTEM [DOS]..." || fail "EXIT: menu not back on SYSTEM [DOS]"
  pgrep -P "$ZPID" >/dev/null && fail "EXIT: the shell still runs: $(pgrep -a -P "$ZPID")"
else
  fail "no shell on row 6"
fi

esc_ends "Esc after the shell"
finish
