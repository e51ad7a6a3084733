#!/usr/bin/env bash
# Keys typed in the terminal reach the program as the PC's key words, in order.
. "$(dirname "$0")/lib.sh"

start_pane
run_probe

keys() { grep -v '^ready' "$LOG" | tr '\n' ' '; }
expect_keys() {
  local want="$1 " label=$2
  wait_for 5 sh -c "[ \"\$(grep -v '^ready' '$LOG' | tr '\n' ' ')\" = '$want' ]" ||
    fail "$label: got '$(keys)', want '$want'"
  : >"$LOG"
}

# One key at a time, each with its PC scan code.
want=""
for pair in Up:4800 Down:5000 Left:4B00 Right:4D00 F2:3C00 Home:4700 End:4F00 \
  PPage:4900 NPage:5100 IC:5200 DC:5300 M-c:2E00 M-r:1300 C-c:2E03 C-Left:7300 \
  C-Right:7400 F1:3B00 Enter:1C0D Tab:0F09 BSpace:0E08 a:1E61 Z:2C5A; do
  tm send-keys -t t "${pair%%:*}"
  want+="${pair##*:} "
  sleep 0.05
done
expect_keys "${want% }" "named keys"

# Esc alone arrives by itself, also when a letter follows after a pause.
tm send-keys -t t Escape
wait_for 2 log_has 011B || fail "Esc alone did not arrive"
sleep 0.2
tm send-keys -t t c
expect_keys "011B 2E63" "Esc then c"

# A burst longer than the type-ahead keeps every key in order.
tm send-keys -t t -l "abcdefghijklmnopqrstuvwxyz0123456789"
want=""
for w in 1E61 3062 2E63 2064 1265 2166 2267 2368 1769 246A 256B 266C 326D 316E 186F 1970 1071 \
  1372 1F73 1474 1675 2F76 1177 2D78 1579 2C7A 0B30 0231 0332 0433 0534 0635 0736 0837 \
  0938 0A39; do want+="$w "; done
expect_keys "${want% }" "burst"

# A typed non-ASCII character becomes its code page byte; one without a byte vanishes.
tm send-keys -t t -l "é€ü"
expect_keys "0082 0081" "UTF-8"

# The keypad in application mode: cursor keys with Num Lock off, digits with it on.
tm send-keys -t t KP7 KP2 KP.
expect_keys "4700 5000 5300" "keypad, Num Lock off"
tm send-keys -t t '!'
sleep 0.1
tm send-keys -t t KP7 KP2 KP.
expect_keys "0221 4737 5032 532E" "keypad, Num Lock on"

tm send-keys -t t F10
modes_restored "keys"
finish
