#!/usr/bin/env bash
# The calculator from the main menu with a printer attached: F7 turns printing
# on, a sum is shown on the screen tape and printed, Q closes the window and
# the menu comes back on CALCULATOR. With a printer that takes no more (a full
# FIFO that no one reads) F7 tests it until a key is pressed, which leaves
# printing off, or until the printer is ready (the FIFO read, or a printer
# switched off that is switched on).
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

FULL=$WORK/full
mkfifo "$FULL"
exec 3<>"$FULL" # the reader that never reads
dd if=/dev/zero of="$FULL" bs=64k count=64 oflag=nonblock 2>/dev/null # until it is full
# drained: what the FIFO held, read without waiting.
drained() { dd if="$FULL" iflag=nonblock bs=64k 2>/dev/null; }
type_line "export ZEL_PRINTER='$FULL'"
run_zel14 "$SUITE" || finish
tm send-keys -t t Home Down Down Down Down Down Enter
wait_for 20 pane_has '╡ CALCULATOR ╞' || fail "full printer: no calculator window"
tm send-keys -t t F7
wait_for 20 pane_has '╡ Turn printer on ╞' || fail "full printer: F7 does not ask for the printer"
tm send-keys -t t x 2
wait_for 20 sh -c "tmux -u -L '$SOCK' capture-pane -p -t t | sed -n 6p | grep -q '[0-9]'" ||
  fail "full printer: a key did not end the test"
pane_has '╡ Turn printer on ╞' || fail "full printer: the prompt did not stay"
tm send-keys -t t + 2 Enter
wait_for 20 pane_has '(A)nother / (Q)uit' || fail "full printer: no sum"
# Printing stayed off: the FIFO holds what filled it, and nothing else.
[ -z "$(drained | tr -d '\0')" ] || fail "full printer: something was printed"
tm send-keys -t t a F7
wait_for 20 pane_has '═════╡ Print ╞═════' || fail "printer emptied: printing not switched on"
got=$(drained | od -An -c)
[ "$got" = "$(printf ' \b' | od -An -c)" ] || fail "printer emptied: the ready test sent $got"
tm send-keys -t t Escape
wait_for 20 menu_with "CALCULATOR....." || fail "full printer: menu not back on CALCULATOR"
esc_ends "Esc after the full printer"
exec 3<&-

# A printer switched off (a FIFO without a reader) that is switched on while
# F7 waits for it: printing goes on without a key.
OFF=$WORK/off
mkfifo "$OFF"
type_line "export ZEL_PRINTER='$OFF'"
run_zel14 "$SUITE" || finish
tm send-keys -t t Home Down Down Down Down Down Enter
wait_for 20 pane_has '╡ CALCULATOR ╞' || fail "printer off: no calculator window"
tm send-keys -t t F7
wait_for 20 pane_has '╡ Turn printer on ╞' || fail "printer off: F7 does not ask for the printer"
sleep 0.5
cat "$OFF" >"$WORK/off.out" &
READER=$!
wait_for 20 pane_has '═════╡ Print ╞═════' || fail "printer switched on: printing not switched on"
tm send-keys -t t Escape
wait_for 20 menu_with "CALCULATOR....." || fail "printer off: menu not back on CALCULATOR"
esc_ends "Esc after the printer was switched on"
kill "$READER" 2>/dev/null
wait "$READER" 2>/dev/null
[ "$(od -An -c "$WORK/off.out")" = "$(printf ' \b' | od -An -c)" ] ||
  fail "printer switched on: the ready test sent $(od -An -c "$WORK/off.out")"
finish
