#!/usr/bin/env bash
# Menu items that start other programs: looked up in the suite folder, then on
# PATH; when the program is found nowhere the menu comes back on the same item
# and goes on taking keys. Zel14 runs from a private copy of the suite folder,
# so that programs built into the real one later do not change the cases.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

PRIV=$WORK/suite
mkdir -p "$PRIV" "$WORK/bin"
cp "$ZEL14" "$SUITE/Zel.Scr" "$PRIV/" || exit 1
# fixture WHERE FILE: a child that notes where it was found and its arguments.
fixture() {
  printf '#!/bin/sh\necho "%s|$*" >>"%s"\n' "$1" "$WORK/ran" >"$2"
  chmod +x "$2"
}

# choose ITEM WANT: Enter on ITEM runs the child noted as WANT ("" for none),
# and the menu is back on ITEM.
choose() {
  : >"$WORK/ran"
  tm send-keys -t t Enter
  if [ -n "$2" ]; then
    wait_for 20 test -s "$WORK/ran" || fail "$1: no child ran, want $2"
    [ "$(cat "$WORK/ran")" = "$2" ] || fail "$1: ran '$(cat "$WORK/ran")', want '$2'"
  fi
  wait_for 20 menu_with "$1" || fail "$1 ($2): menu not back on the item"
}

fixture path "$WORK/bin/ZelSPECS.exe"
fixture suite "$PRIV/Zelview"
fixture path "$WORK/bin/Zelview"
start_pane PATH="'$WORK/bin:$PATH'"
run_zel14 "$PRIV" || finish

# ISO SPECS runs ZelSPECS.exe from PATH; with that gone, Enter finds no program:
# the menu stays on ISO SPECS, no child runs, and Down still moves the bar.
tm send-keys -t t Down
wait_for 20 menu_with "ISO SPECS......" || fail "Down: not on ISO SPECS"
choose "ISO SPECS......" "path|"
rm -f "$WORK/bin/ZelSPECS.exe"
choose "ISO SPECS......" ""
tm send-keys -t t Down
wait_for 20 menu_with "LUBE TYPICALS.." || fail "keys after the missing program"
[ -s "$WORK/ran" ] && fail "the missing program ran something: $(cat "$WORK/ran")"
kill -0 "$ZPID" 2>/dev/null || fail "Zel14 ended after the missing program"

# ADDRESSES runs "Zelview ADDRESS": the suite folder's copy before PATH's.
keys Up 13
wait_for 20 menu_with "ADDRESSES......" 11 || fail "Up: not on ADDRESSES"
choose "ADDRESSES......" "suite|ADDRESS"
rm -f "$PRIV/Zelview"
choose "ADDRESSES......" "path|ADDRESS"

esc_ends "Esc after the children"
finish
