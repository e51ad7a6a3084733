#!/usr/bin/env bash
# The calculator from the main menu with a printer attached: F7 turns printing
# on, a sum is shown on the screen tape and printed, Q closes the window and
# the menu comes back on CALCULATOR.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

LPT="$WORK/lpt"
start_pane "ZEL_PRINTER='$LPT'"
run_zel14 "$SUITE" || finish

# CALCULATOR.... is item 6: Home, then five steps down.
tm send-keys -t t Home Down Down Down Down Down Enter
wait_for 20 pane_has '╡ CALCULATOR ╞' || fail "no calculator window"
mapfile -t P < <(pane)
[ "${P[3]:26:22}" = "╔═══╡ CALCULATOR ╞═══╗" ] || fail "title row: ${P[3]}"
[ "${P[20]:26:22}" = "╚═╡ F7 for Printer ╞═╝" ] || fail "footer row: ${P[20]}"

tm send-keys -t t F7
wait_for 20 pane_has '═════╡ Print ╞═════' || fail "printing not switched on: ${P[20]}"
tm send-keys -t t 5 + 3 Enter
wait_for 20 pane_has '(A)nother / (Q)uit' || fail "no prompt after the sum"

# 5.00 on row 6, "+" and 3.00 on row 7, "=" and 8.00 on row 8, numbers ending at column 44.
mapfile -t P < <(pane)
[ "${P[5]:27:20}" = "             5.00   " ] || fail "row 6: ${P[5]}"
[ "${P[6]:27:20}" = "  +          3.00   " ] || fail "row 7: ${P[6]}"
[ "${P[7]:27:20}" = "  =          8.00   " ] || fail "row 8: ${P[7]}"
[ "${P[20]:27:20}" = "╡(A)nother / (Q)uit╞" ] || fail "prompt: ${P[20]}"

# The printer got the ready test's blank and backspace, then the tape.
printf ' \b%s\r\n%s\r\n%s\r\n%s\r\n' \
  "                    5.00" \
  "                    5.00 *" \
  "        +           3.00" \
  "        =           8.00 *" >"$WORK/want"
cmp -s "$WORK/want" "$LPT" || fail "printed tape: $(od -c "$LPT" | head -20)"

tm send-keys -t t q
wait_for 20 menu_with "CALCULATOR....." || fail "menu not back on CALCULATOR"
esc_ends "Esc"
finish
