#!/usr/bin/env bash
# Without colours (NO_COLOR, or a terminal that has none) the PC is a monochrome
# adapter, and its attributes show as it shows them.
. "$(dirname "$0")/lib.sh"
E=$'\e'

start_pane
for setting in NO_COLOR=1 TERM=vt100; do
  run_probe "$setting"
  [ "$(pane_row 8)" = mono ] || fail "$setting: adapter: $(pane_row 8)"
  row=$(pane_row_e 7)
  # 07h normal, 01h underline, 0Fh bold, 70h reverse, 00h hidden.
  for want in U:4 B:1 R:7; do
    echo "$row" | grep -qE "${E}\[([0-9]+;)*${want#*:}m(${E}\[[0-9;]*m)*${want%:*}" ||
      fail "$setting: ${want%:*} lacks SGR ${want#*:}: $(echo "$row" | cat -v)"
  done
  echo "$row" | grep -qE "${E}\[([0-9]+;)*(1|4|7)m(${E}\[[0-9;]*m)*N" &&
    fail "$setting: normal cell styled: $(echo "$row" | cat -v)"
  [ "$(pane_row 7)" = "NUBR" ] || fail "$setting: hidden cell shown: $(pane_row 7)"
  echo "$row" | grep -qE "${E}\[([0-9]+;)*[34][0-7]m" && fail "$setting: colours used: $(echo "$row" | cat -v)"
  tm send-keys -t t F10
  modes_restored "$setting"
done

# A terminal that cannot hide the cursor (vt100) keeps it where the program
# put it when the program hides it: it does not follow what is drawn.
run_probe TERM=vt100
[ "$(cursor)" = 10,9 ] || fail "vt100: cursor at $(cursor), not 10,9"
tm send-keys -t t n h
wait_for 5 log_has 2368 || fail "vt100: the probe did not take h"
sleep 0.2
[ "$(cursor)" = 10,9 ] || fail "vt100: hidden cursor at $(cursor) after drawing, not 10,9"
tm send-keys -t t F10
modes_restored "vt100, cursor hidden"
finish
