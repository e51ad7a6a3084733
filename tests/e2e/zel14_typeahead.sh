#!/usr/bin/env bash
# Keys typed ahead of a child program are the child's: Enter on ADDRESSES and
# "l" arrive together; the child (the probe program standing in for Zelview)
# reads the "l" first, and the menu comes back on ADDRESSES, not on LUBE TYPICALS.
PROBE_PROGRAM=${2:?usage: $0 ZEL14 PROBE}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

PRIV=$WORK/suite
mkdir -p "$PRIV"
cp "$ZEL14" "$SUITE/Zel.Scr" "$PRIV/" || exit 1
cp "$PROBE_PROGRAM" "$PRIV/Zelview" || exit 1
start_pane
run_zel14 "$PRIV" || finish
keys Up 11
wait_for 20 menu_with "ADDRESSES......" 11 || fail "Up: not on ADDRESSES"
: >"$LOG"
tm send-keys -t t -l $'\rl'
wait_for 20 log_has '^ready' || fail "the child did not start"
wait_for 5 log_has '^266C$' || fail "the child did not get the l typed ahead: $(cat "$LOG")"
[ "$(sed -n 2p "$LOG")" = 266C ] || fail "the child's first key is not the l: $(cat "$LOG")"
tm send-keys -t t F10
wait_for 20 menu_with "ADDRESSES......" 11 || fail "after the child: menu not on ADDRESSES"
sleep 0.3
menu_with "ADDRESSES......" 11 || fail "the menu moved after the child"
esc_ends "Esc after the child"
finish
