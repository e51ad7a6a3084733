#!/usr/bin/env bash
# The measurement conversions from the main menu: MEASUREMENT starts ZelCONV
# from the suite folder, a typed value on the Angstrom screen gives its
# results, and Esc in ZelCONV's menu brings back Zel14's menu on the same item.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

conv_pid() { pgrep -P "$ZPID" -x ZelCONV; }
# bar_on ROW TEXT: the run holding TEXT on ROW is bright white on blue, read afresh at each call.
bar_on() { test "$(run_attr "$1" "$2")" = "97 44"; }

start_pane
run_zel14 "$SUITE" || finish

keys Down 3
wait_for 20 menu_with "MEASUREMENT...." || fail "not on MEASUREMENT"
tm send-keys -t t Enter
wait_for 20 pane_has 'MEASUREMENT CONVERSIONS' || {
  fail "ZelCONV did not start"
  finish
}
wait_for 20 bar_on 12 ' barrel petroleum (bbl)...' ||
  fail "first ZelCONV menu not on barrel petroleum"
[ -n "$(conv_pid)" ] || fail "no ZelCONV process under Zel14"

# Screen 1, Angstrom: 2.5 typed over the default.
tm send-keys -t t Home Enter
wait_for 20 pane_has 'Input Angstroms' || fail "no Angstrom screen"
mapfile -t P < <(pane)
[ "${P[10]:32:10}" = "1.00000000" ] || fail "default value: ${P[10]}"
tm send-keys -t t 2.5 Enter
wait_for 20 pane_has 'Press Any Key' || fail "no results"
mapfile -t P < <(pane)
[ "${P[10]:25:20}" = "Angstroms      =  2." ] && [ "${P[10]:45:4}" = "5   " ] ||
  fail "echo: ${P[10]}"
# Each result line: the label padded to 15 columns, "= " and the value's text.
r=12
for line in "inch| 9.8425E-09 " "micron| .00025 " "centimetre| 2.5E-08 " "metre| 2.5E-10 "; do
  want=$(printf '%-15s= %s' "${line%%|*}" "${line#*|}")
  [ "${P[r]:25:${#want}}" = "$want" ] || fail "row $((r + 1)): ${P[r]}, want '$want'"
  r=$((r + 1))
done

# Any key: ZelCONV's menu on the same unit; Esc there: Zel14's menu on MEASUREMENT.
tm send-keys -t t x
wait_for 20 bar_on 9 ' Angstrom unit' ||
  fail "ZelCONV menu not back on Angstrom"
tm send-keys -t t Escape
wait_for 20 menu_with "MEASUREMENT...." || fail "Zel14 menu not back on MEASUREMENT"
[ -z "$(conv_pid)" ] || fail "ZelCONV still runs: $(conv_pid)"

esc_ends "Esc after ZelCONV"
finish
