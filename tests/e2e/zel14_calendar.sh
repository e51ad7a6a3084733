#!/usr/bin/env bash
# The calendar from the main menu opens on the current month with today
# marked in black on light grey; Down shows the next month, Up the current one
# again, and Esc brings the menu back on CALENDAR.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

start_pane
run_zel14 "$SUITE" || finish

# The date the program reads, and where today stands in the grid: week rows
# from row 15, Sunday first, three columns a day from column 28.
read -r day first < <(date "+%d %Y-%m-01")
first_weekday=$(date -d "$first" +%w)
title() {
  local name
  name=$(LC_ALL=C date -d "$1" +%B)
  printf ' %-10s %d    ' "$name" "$(date -d "$1" +%Y)"
}

# CALENDAR....... is item 7: Home, then six steps down.
tm send-keys -t t Home Down Down Down Down Down Down Enter
wait_for 20 pane_has 'Su Mo Tu We Th Fr Sa' || fail "no calendar"
mapfile -t P < <(pane)
[ "${P[3]:20:39}" = " Use Arrow Keys To Change Month & Year " ] || fail "prompt row: ${P[3]}"
[ "${P[10]:29:20}" = "$(title "$first")" ] || fail "title: '${P[10]:29:20}', want '$(title "$first")'"
[ "${P[9]:26:24}" = "╔══════════════════════╗" ] || fail "top frame: ${P[9]}"

d=$((10#$day))
cell=$((first_weekday + d - 1))
row=$((15 + cell / 7))
col=$((28 + 3 * (cell % 7)))
text=$(printf '%2d' "$d")
[ "${P[row - 1]:col:2}" = "$text" ] || fail "day $d not at row $row, column $((col + 1)): ${P[row - 1]}"
[ "$(run_attr "$row" "$text")" = "30 47" ] || fail "day $d colours: $(run_attr "$row" "$text")"

next=$(date -d "$first +1 month" +%Y-%m-%d)
tm send-keys -t t Down
wait_for 20 pane_has "$(title "$next")" || fail "Down: no $(title "$next")"
tm send-keys -t t Up
wait_for 20 pane_has "$(title "$first")" || fail "Up: no $(title "$first")"

tm send-keys -t t Escape
wait_for 20 menu_with "CALENDAR......." || fail "menu not back on CALENDAR"
pane_has 'Use Arrow Keys' && fail "the calendar prompt is still shown"
esc_ends "Esc"
finish
