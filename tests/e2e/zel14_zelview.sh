#!/usr/bin/env bash
# Zelview started by hand beside the hub: control bytes of a document reach
# the terminal only as their glyphs (an escape sequence that would clear the
# screen or retitle the window shows as text); a name that is a FIFO, a folder
# or nothing at all ends the viewer at once with the screen cleared and status
# 0; F2 sends the document byte for byte to the printer file; Esc ends it
# with the terminal as it was. A printer that takes no more (a FIFO whose
# reader never reads) ends the copy of a large document quietly, and viewing
# goes on.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

[ -x "$SUITE/Zelview" ] || {
  fail "no Zelview in $SUITE"
  finish
}
DOCS=$WORK/docs
mkdir -p "$DOCS/FOLDER"
mkfifo "$DOCS/FIFO"
printf 'plain\r\nesc \033[2J\033]0;owned\007 end\r\nbell \007 cr\rX lf\r\n\032' >"$DOCS/BYTES"

# viewer ARGS: runs Zelview from the document folder in the pane's shell,
# the terminal modes saved before, with the printer PRINTER.
PRINTER=$WORK/printer
viewer() {
  rm -f "$WORK/before" "$WORK/after"
  type_line "cd '$DOCS' && stty -g >'$WORK/before' && ZEL_PRINTER='$PRINTER' '$SUITE/Zelview' $*; echo \"status=\$?\""
}

# ended WHAT: the viewer has ended with status 0 and the terminal modes it found.
ended() {
  wait_for 20 status_shown || {
    fail "$1: the viewer did not end"
    return
  }
  [ "$(status_of)" = status=0 ] || fail "$1: $(status_of), want status=0"
  tm send-keys -t t "stty -g >'$WORK/after'" Enter
  wait_for 20 test -s "$WORK/after" || fail "$1: the shell did not come back"
  cmp -s "$WORK/before" "$WORK/after" || fail "$1: stty -g changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
  tm send-keys -t t clear Enter
  wait_for 20 no_status || fail "$1: the shell did not clear"
}
no_status() { ! status_shown; }

start_pane
viewer bytes
wait_for 20 pane_has 'F2 TO PRINT' || fail "no viewer"
mapfile -t P < <(pane)
[ "${P[4]:5:10}" = "plain     " ] || fail "row 5: ${P[4]}"
[ "${P[5]:5:27}" = "esc ←[2J←]0;owned• end     " ] || fail "row 6: ${P[5]}"
[ "${P[6]:5:15}" = "bell • cr      " ] || fail "row 7: ${P[6]}"
[ "${P[7]:5:8}" = " lf     " ] || fail "row 8 (after the byte the CR skipped): ${P[7]}"
[ "${P[3]:4:1}" = "╔" ] && [[ ${P[0]} == "╔═"* ]] || fail "the screen was cleared or moved"
[ "$(tm display -p -t t '#{pane_title}')" != owned ] || fail "the document retitled the window"
tm send-keys -t t F2
wait_for 20 cmp -s "$WORK/printer" "$DOCS/BYTES" || fail "F2: the printer did not get the document"
tm send-keys -t t Escape
ended "Esc"

for name in fifo folder missing; do
  viewer "$name"
  ended "$name"
done

# 1 MiB in 16384 lines of 64 bytes, to a printer that takes 64 KiB at most:
# F2 gives up on it, and PgDn and Esc work.
awk 'BEGIN { for (i = 1; i <= 16384; i++) printf "line %05d %51s\r\n", i, "of a large document" }' >"$DOCS/LARGE"
printf '\032' >>"$DOCS/LARGE"
PRINTER=$WORK/stalled
mkfifo "$PRINTER"
exec 3<>"$PRINTER" # the reader that never reads
# large_from N: the window shows line N of LARGE first.
large_from() {
  local row
  row=$(pane_row 5)
  [ "${row:5:10}" = "line $(printf %05d "$1")" ]
}
viewer large
wait_for 20 large_from 1 || fail "no viewer of LARGE from its first line"
tm send-keys -t t F2 PgDn
wait_for 20 large_from 18 || fail "stalled printer: PgDn after F2 did not page"
tm send-keys -t t Escape
ended "stalled printer: Esc"
exec 3<&-
finish
