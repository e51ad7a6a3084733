#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows what it needs and what it has; the
# program runs on, and its screen comes back whole when the terminal is large
# enough again. A larger terminal shows the screen at the top left.
. "$(dirname "$0")/lib.sh"

start_pane
run_probe
tm resize-window -t t -x 60 -y 20
wait_for 5 pane_has "needs 80 x 25" || fail "no size message"
pane_has "has 60 x 20" || fail "message lacks the size it has"
tm send-keys -t t q
wait_for 5 log_has 1071 || fail "the program stopped while the terminal was small"
tm resize-window -t t -x 100 -y 30
wait_for 5 sh -c "[ \"\$(tmux -u -L '$SOCK' capture-pane -p -t t | sed -n 1p)\" = '╔═══╗' ]" ||
  fail "screen not back when large"
pane_has "Key 1071" || fail "what the program drew meanwhile is missing"
pane_has "needs 80" && fail "size message left over"
tm resize-window -t t -x 80 -y 25
tm send-keys -t t F10
modes_restored "resize"
finish
