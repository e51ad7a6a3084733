#!/usr/bin/env bash
# The probe's pattern in tmux: code page 437 glyphs, the PC's colours in the
# terminal's order, blink, the cursor; 8-colour terminals show bright through bold.
. "$(dirname "$0")/lib.sh"
E=$'\e'

start_pane
run_probe
[ "$(pane_row 1)" = "╔═══╗" ] || fail "frame row: $(pane_row 1)"
[ "$(pane_row 3)" = "░▒▓█↑↓→←" ] || fail "shades row: $(pane_row 3)"
[ "$(pane_row 4)" = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼" ] || fail "glyph row: $(pane_row 4)"
# 1Fh bright white on blue, 4Eh yellow on red, 8Fh blinking bright white.
pane_row_e 1 | grep -qF "${E}[97m${E}[44m╔" || fail "1Fh: $(pane_row_e 1 | cat -v)"
pane_row_e 2 | grep -qF "${E}[93m${E}[41mHello" || fail "4Eh: $(pane_row_e 2 | cat -v)"
pane_row_e 2 | grep -qF "${E}[5m${E}[97mBlink" || fail "8Fh: $(pane_row_e 2 | cat -v)"
# The 16 foregrounds A..P in PC order: black blue green cyan red magenta brown grey, bright.
want="${E}[30mA${E}[34mB${E}[32mC${E}[36mD${E}[31mE${E}[35mF${E}[33mG${E}[37mH"
want+="${E}[90mI${E}[94mJ${E}[92mK${E}[96mL${E}[91mM${E}[95mN${E}[93mO${E}[97mP"
pane_row_e 5 | grep -qF "$want" || fail "foregrounds: $(pane_row_e 5 | cat -v)"
[ "$(pane_row 8)" = colour ] || fail "adapter: $(pane_row 8)"
[ "$(cursor)" = 10,9 ] || fail "cursor at $(cursor), not 10,9"
[ "$(tm display -p -t t '#{cursor_flag}')" = 1 ] || fail "cursor hidden"
# The cursor's shape: a block (start line 0 of 7), an underline (6 of 7), hidden (bit 5).
tm pipe-pane -O -t t "cat >'$WORK/out'"
sleep 0.2
tm send-keys -t t b
wait_for 5 grep -q "${E}\[1 q" "$WORK/out" || fail "no block cursor: $(cat -v "$WORK/out")"
tm send-keys -t t u
wait_for 5 grep -q "${E}\[3 q" "$WORK/out" || fail "no underline cursor: $(cat -v "$WORK/out")"
tm send-keys -t t n
wait_for 5 sh -c "[ \"\$(tmux -u -L '$SOCK' display -p -t t '#{cursor_flag}')\" = 0 ]" ||
  fail "cursor not hidden"
tm pipe-pane -t t
tm send-keys -t t F10
modes_restored "colour"
wait_for 5 status_shown && [ "$(status_of)" = status=0 ] || fail "the probe's exit status: $(status_of)"

# TERM=screen: 8 colours and 64 pairs; 1Fh is bold white on blue, 08h bold black.
run_probe TERM=screen
pane_row_e 1 | grep -qF "${E}[1m" || fail "screen: no bold for 1Fh: $(pane_row_e 1 | cat -v)"
pane_row_e 1 | grep -qF "${E}[44m" || fail "screen: no blue for 1Fh: $(pane_row_e 1 | cat -v)"
pane_row_e 5 | grep -qF "${E}[90mI" && fail "screen: colour 8 used on an 8-colour terminal"
pane_row_e 5 | grep -qF "${E}[1m" || fail "screen: bright foregrounds not bold: $(pane_row_e 5 | cat -v)"
tm send-keys -t t F10
modes_restored "screen"
finish
