#!/usr/bin/env bash
# xterm mouse reports move the driver's pointer, press and release its buttons,
# and the text pointer is drawn with the driver's masks over the cell.
. "$(dirname "$0")/lib.sh"
E=$'\e'

hex() { printf '%s' "$1" | od -An -tx1 | tr -s ' \n' '  '; }
report() { tm send-keys -t t -H $(hex "$1"); }

start_pane
run_probe
# Press the left button at column 10, row 5 (SGR form).
report $'\e[<0;10;5M'
wait_for 5 pane_has "Mouse 10 5 1" || fail "press: $(pane_row 11)"
# The cell is 'J' in 09h; the pointer masks 77FFh/7700h make it 76h: brown on grey.
pane_row_e 5 | grep -qF "${E}[33m${E}[47mJ" || fail "pointer cell: $(pane_row_e 5 | cat -v)"
# Drag to column 3, row 2, release there.
report $'\e[<32;3;2M'
wait_for 5 pane_has "Mouse 3 2 1" || fail "drag: $(pane_row 11)"
report $'\e[<0;3;2m'
wait_for 5 pane_has "Mouse 3 2 0" || fail "release: $(pane_row 11)"
pane_row_e 5 | grep -qF "${E}[94mJ" || fail "pointer not removed: $(pane_row_e 5 | cat -v)"
# The X10 form: right button at column 20, row 7, then released.
report $'\e[M"4\''
wait_for 5 pane_has "Mouse 20 7 2" || fail "x10 press: $(pane_row 11)"
report $'\e[M#4\''
wait_for 5 pane_has "Mouse 20 7 0" || fail "x10 release: $(pane_row 11)"
tm send-keys -t t F10
modes_restored "mouse"
finish
