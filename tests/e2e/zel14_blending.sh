#!/usr/bin/env bash
# A two-component blend from the main menu: both components and a target
# entered, the blend read from the results window, back to the menu.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

start_pane
run_zel14 "$SUITE" || finish

# BLENDING....... is item 5: Home, then four steps down.
tm send-keys -t t Home Down Down Down Down Enter
wait_for 20 pane_has 'TWO COMPONENT VISCOSITY BLENDING' || fail "no action menu"
tm send-keys -t t 1
wait_for 20 pane_has 'FLUX COMPONENT' || fail "no flux screen"
# Flux 6.5 cSt at 40 °C and 0.895 kg/l; the resid's defaults, 450 cSt and 996 kg/m3.
tm send-keys -t t Enter 0.895 Enter
wait_for 20 pane_has 'RESID COMPONENT' || fail "no resid screen"
tm send-keys -t t Enter Enter
wait_for 20 pane_has 'Calculate Volume % of Components' || fail "no action menu after entry"
tm send-keys -t t 3
wait_for 20 pane_has 'Enter Target Blend Data' || fail "no target entry"
# Target 180 cSt at 50 °C and 975 kg/m3: the density limits the blend.
tm send-keys -t t Enter 975 Enter
wait_for 20 pane_has 'Press \[Enter\] To Continue' || fail "no results"

mapfile -t P < <(pane)
[ "${P[8]:16:5}" = " 180 " ] || fail "target: ${P[8]}"
[ "${P[8]:30:5}" = " 20.8" ] || fail "flux share: ${P[8]}"
[ "${P[8]:45:6}" = "0.9750" ] || fail "blend density: ${P[8]}"
[ "${P[8]:60:3}" = "849" ] || fail "CCAI: ${P[8]}"
[ "${P[9]:13:52}" = " This is a Density Blend. Actual cSt @ 50 C = 119.8 " ] || fail "message: ${P[9]}"
[ "${P[10]:10:58}" = "Flux-Viscosity cSt @ 40 C =   6.5   Density @ 15C = 0.8950" ] ||
  fail "flux line: ${P[10]}"

# Esc at the prompt goes straight back to the menu on BLENDING, Esc there ends it.
tm send-keys -t t Escape
wait_for 20 menu_with "BLENDING......." 15 || fail "menu not back on BLENDING"
esc_ends "Esc"
finish
