#!/usr/bin/env bash
# Specific energy from the main menu: the defaults of all three fuels taken
# with Enter, and the results read from the screen.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

start_pane
run_zel14 "$SUITE" || finish

# ENERGY VALUE... is item 9: Home, then eight steps down.
tm send-keys -t t Home
keys Down 8
tm send-keys -t t Enter
wait_for 20 pane_has 'Enter Fuel Inspections and Cost Data' || fail "no specific energy screen"

# Five fields a fuel; the next fuel's header shows when its entry begins.
for next in 'Fuel 2' 'Fuel 3'; do
  keys Enter 5
  wait_for 20 pane_has "$next" || fail "no $next"
done
keys Enter 5
wait_for 20 pane_has 'Press \[Enter\] To Continue' || fail "no results"

# The three fuels alike: each shows the same energies and costs, and one box
# from row 4 to row 16 says they are equal.
mapfile -t P < <(pane)
[ "${P[1]:48:15}" = "╡ F2 TO PRINT ╞" ] || fail "print hint: ${P[1]}"
[ "${P[3]:42:26}" = "┌┤    All Fuels Equal   ├┐" ] || fail "verdict: ${P[3]}"
[ "${P[15]:42:26}" = "└────────────────────────┘" ] || fail "box bottom: ${P[15]}"
for r in 5 9 13; do
  [ "${P[r]:9:57}" = "Gross ► 42.562  18299   10166    │ 1.997   2.107    8.361" ] ||
    fail "gross of row $((r + 1)): ${P[r]}"
  [ "${P[r + 1]:9:57}" = "  Net ► 40.274  17316    9620    │ 2.111   2.227    8.836" ] ||
    fail "net of row $((r + 2)): ${P[r + 1]}"
done

# Esc at the prompt goes back to the menu on the same item, Esc there ends it.
tm send-keys -t t Escape
wait_for 20 menu_with "ENERGY VALUE..." || fail "menu not back on ENERGY VALUE..."
esc_ends "Esc"
finish
