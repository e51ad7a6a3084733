#!/usr/bin/env bash
# ISO SPECS in Zel14's menu starts ZelSPECS from the suite folder: its menu on
# ISO RMG 35, the sheet of that grade, any key back to its menu on the same
# grade, and Esc there back to Zel14's menu on ISO SPECS.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

[ -x "$SUITE/ZelSPECS" ] || {
  fail "no ZelSPECS in $SUITE"
  finish
}

# specs_menu_on GRADE ROW: ZelSPECS's menu is up with GRADE alone under the bar on ROW.
specs_menu_on() {
  local -a P
  local r
  mapfile -t P < <(pane)
  [[ ${P[3]} == *" INTERNATIONAL MARINE FUEL SPECIFICATIONS "* ]] || return 1
  [ "${P[24]:26:27}" = "│ Exit-Esc │ Select ↑↓ ◄┘ │" ] || return 1
  [ "${P[7]:31:16}" = "╔══════════════╗" ] && [ "${P[20]:31:16}" = "╚══════════════╝" ] || return 1
  [ "${P[$2 - 1]:33:13}" = "$(printf '%-13s' "$1")" ] || return 1
  for r in {9..20}; do
    if [ "$r" = "$2" ]; then
      [ "$(run_attr "$r" " ${1:0:6}")" = "97 44" ] || return 1
    else
      [ "$(run_attr "$r" " ${P[r - 1]:33:6}")" != "97 44" ] || return 1
    fi
  done
}

start_pane
run_zel14 "$SUITE" || finish

# ISO SPECS is the item below HELP INFO.
tm send-keys -t t Down
wait_for 20 menu_with "ISO SPECS......" || fail "Down: not on ISO SPECS"
tm send-keys -t t Enter
wait_for 20 specs_menu_on "ISO RMG 35" 19 || {
  fail "no ZelSPECS menu on ISO RMG 35"
}

# The sheet of ISO RMG 35: the heading labels, the grade code over its column,
# a value against its property and the remark on row 23.
tm send-keys -t t Enter
wait_for 20 pane_has 'ISO 8217: 1994' || fail "no sheet"
mapfile -t P < <(pane)
[ "${P[2]:39:12}" = "║  RMG 35  ║" ] || fail "grade code: ${P[2]}"
[[ ${P[2]} == *"IF-380"* ]] || fail "common name: ${P[2]}"
[ "${P[6]:3:72}" = "║  Viscosity @ 50  °C          ║    ║   380    ║    ║    cSt   ║  max  ║" ] ||
  fail "viscosity row: ${P[6]}"
[ "${P[22]:7:61}" = "Similar to BSMA 100:1989 & ASTM D 2069-91 (TSE and Al+Si new)" ] ||
  fail "remark: ${P[22]}"
[[ ${P[24]} =~ ^\ *$ ]] || fail "row 25 not black: ${P[24]}"

# An extended key ends the sheet; Up there and Esc from a second sheet as well,
# and the menu comes back on the grade of the sheet.
tm send-keys -t t F5
wait_for 20 specs_menu_on "ISO RMG 35" 19 || fail "F5: menu not back on ISO RMG 35"
tm send-keys -t t Up Enter
wait_for 20 pane_has 'IF-180' || fail "no sheet of ISO RMF 25"
tm send-keys -t t Escape
wait_for 20 specs_menu_on "ISO RMF 25" 18 || fail "Esc in a sheet: menu not back on ISO RMF 25"

# Esc in its menu ends ZelSPECS; Zel14's menu is back on ISO SPECS.
tm send-keys -t t Escape
wait_for 20 menu_with "ISO SPECS......" || fail "Zel14's menu not back on ISO SPECS"
pgrep -x ZelSPECS -P "$ZPID" >/dev/null && fail "ZelSPECS still runs: $(pgrep -a -P "$ZPID")"
esc_ends "Esc after ZelSPECS"
finish
