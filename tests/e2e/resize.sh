#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows what it needs and what it has; keys and
# mouse presses typed blind meanwhile are dropped, and the screen comes back as
# it was when the terminal is large enough again. A larger terminal shows the
# screen at the top left.
. "$(dirname "$0")/lib.sh"

hex() { printf '%s' "$1" | od -An -tx1 | tr -s ' \n' '  '; }
report() { tm send-keys -t t -H $(hex "$1"); }

start_pane
run_probe
wait_for 5 pane_has "Mouse 41 13 0" || fail "no mouse line: $(pane_row 11)"
before=$(pane)
tm resize-window -t t -x 60 -y 20
wait_for 5 pane_has "needs 80 x 25" || fail "no size message"
pane_has "has 60 x 20" || fail "message lacks the size it has"
tm send-keys -t t q h
report $'\e[<0;10;5M'
report $'\e[<0;10;5m'
sleep 0.5
log_has 1071 && fail "a key typed while the terminal was small reached the program"
tm resize-window -t t -x 80 -y 25
same() { [ "$(pane)" = "$before" ]; }
wait_for 5 same || { diff <(echo "$before") <(pane) | cat -A >&2; fail "the screen is not as it was"; }
tm resize-window -t t -x 100 -y 30
wait_for 5 pane_has "Mouse 41 13 0" || fail "screen not back when large"
[ "$(pane_row 1)" = '╔═══╗' ] || fail "not at the top left when large"
tm send-keys -t t q
wait_for 5 log_has 1071 || fail "the program stopped while the terminal was small"
wait_for 5 pane_has "Key 1071" || fail "what the program draws now is missing"
pane_has "needs 80" && fail "size message left over"
tm resize-window -t t -x 80 -y 25
tm send-keys -t t F10
modes_restored "resize"
finish
