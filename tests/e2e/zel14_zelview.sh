#!/usr/bin/env bash
# Zelview started by hand beside the hub: control bytes of a document reach
# the terminal only as their glyphs (an escape sequence that would clear the
# screen or retitle the window shows as text); a name that is a FIFO, a folder
# or nothing at all ends the viewer at once with the screen cleared and status
# 0; F2 sends the document byte for byte to the printer file; Esc ends it
# with the terminal as it was.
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
# the terminal modes saved before.
viewer() {
  rm -f "$WORK/before" "$WORK/after"
  type_line "cd '$DOCS' && stty -g >'$WORK/before' && '$SUITE/Zelview' $*; echo \"status=\$?\""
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

start_pane ZEL_PRINTER="'$WORK/printer'"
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
finish
