#!/usr/bin/env bash
# Zel14 started from the suite folder: the backdrop, the red title banner, the
# key legend and the first menu with HELP INFO under the bar; Esc ends it with
# status 0 and leaves the terminal as it was.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

start_pane
run_zel14 "$SUITE" || finish
mapfile -t P < <(pane)

# The backdrop: a double frame round the whole screen, filled with the name.
[ "${P[0]}" = "╔$(printf '═%.0s' {1..78})╗" ] || fail "row 1: ${P[0]}"
[ "${P[24]:0:1}${P[24]:79:1}" = "╚╝" ] || fail "row 25: ${P[24]}"
for r in 2 24; do
  [ "${P[r - 1]:0:1}${P[r - 1]:79:1}" = "║║" ] || fail "row $r frame: ${P[r - 1]}"
  [[ ${P[r - 1]} == *"Zelva Marine Zelva Marine"* ]] || fail "row $r backdrop: ${P[r - 1]}"
done

# The banner on rows 3-5, on red.
[[ ${P[3]} == *" ZELVA MARINE "* ]] || fail "banner name: ${P[3]}"
[[ ${P[3]} == *" ◄ FUELBENCH-SUITE ► "* ]] || fail "banner title: ${P[3]}"
[[ ${P[4]} == *"╡ Version 3.2 ╞"* ]] || fail "banner version: ${P[4]}"
for cell in "4: ZELVA MARINE " "5:╡ Version 3.2 ╞"; do
  attr=$(run_attr "${cell%%:*}" "${cell#*:}")
  [ "${attr#* }" = 41 ] || fail "banner '${cell#*:}' colours '$attr', want a red background"
done
runs | awk '$1 == 3 && $3 == 41' | grep -q . || fail "row 3: no red"

# The key legend on row 25 from column 26.
[ "${P[24]:25:27}" = "│ Exit-Esc  │ Select ↑↓◄┘ │" ] || fail "legend: ${P[24]}"

# The menu: items 4-12 show, HELP INFO under the bar on row 19.
[ "${P[10]:31:15}" = "API TABLE 54B.." ] || fail "first item shown: ${P[10]}"
[ "$(run_attr 19 " HELP INFO......")" = "97 44" ] || fail "bar colours: $(pane_row_e 19 | cat -v)"
[ "$(zel14_pid)" != "" ] || fail "no Zel14 process under the shell"

esc_ends "Esc"

# A terminal without a screen of its own for programs (the Linux console): the
# last screen stays, and the line the shell goes on from is cleared first, so
# the status line shows nothing of it.
tm send-keys -t t clear Enter
type_line "cd '$SUITE' && TERM=linux ./Zel14; echo \"status=\$?\""
wait_for 20 pane_has "HELP INFO......" || fail "TERM=linux: no first menu"
tm send-keys -t t Escape
wait_for 20 status_shown || fail "TERM=linux: Esc did not end the program"
line=$(tm capture-pane -p -e -t t | grep -a '^.*status=0' | tail -1)
[ "$(echo "$line" | sed 's/\x1b\[[0-9;]*m//g; s/ *$//')" = status=0 ] ||
  fail "TERM=linux: status line: $(echo "$line" | cat -v)"
echo "${line#*status=0}" | grep -q $'\e\\[4[0-7]m' &&
  fail "TERM=linux: the program's colours after the status: $(echo "$line" | cat -v)"
finish
