#!/usr/bin/env bash
# A volume correction by Table 54B from the main menu: typed density,
# temperature and gross volume, and the results read from the screen.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

start_pane
run_zel14 "$SUITE" || finish

# API TABLE 54B.. is item 4: Home, then three steps down.
tm send-keys -t t Home Down Down Down Enter
wait_for 20 pane_has 'Enter Density, Temperature & Gross Volume' || fail "no Table 54B screen"
tm send-keys -t t 0.9912 Enter
wait_for 20 pane_has 'kg/l' || fail "density not taken as kg/l"
tm send-keys -t t 45.01 Enter 250000 Enter
wait_for 20 pane_has 'Press \[Enter\] To Continue' || fail "no results"

# 0.9912 kg/l is 991.2 kg/m3, rounded to 991.0; 45.01 °C is used as 45.00:
# the same results as the table's own example.
mapfile -t P < <(pane)
[ "${P[11]:17:27}" = "VCF          =       0.9795" ] || fail "VCF: ${P[11]}"
[ "${P[12]:17:27}" = "Net Volume   =    244,875.0" ] || fail "net volume: ${P[12]}"
[ "${P[13]:17:27}" = "Mass/Volume  =       0.9899" ] || fail "mass per volume: ${P[13]}"
[ "${P[14]:17:27}" = "Dens. x Vol. =       242.67" ] || fail "in vacuo: ${P[14]}"
[ "${P[15]:16:28}" = " Quantity     =       242.40" ] || fail "in air: ${P[15]}"
[ "${P[5]:44:6}" = "0.9912" ] || fail "density field: ${P[5]}"

# Esc at the prompt goes back to the menu on the same item, Esc there ends it.
tm send-keys -t t Escape
wait_for 20 menu_with "API TABLE 54B.." 14 || fail "menu not back on API TABLE 54B.."
esc_ends "Esc"
finish
