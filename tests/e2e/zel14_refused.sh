#!/usr/bin/env bash
# A terminal that cannot place the cursor (TERM=dumb) or that terminfo does not
# know is refused: one line on standard error, exit status 1, the terminal as it was.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

start_pane
# (The sanitizers' report of suppressed leaks would add lines of its own.)
for term in dumb no-such-terminal-type; do
  rm -f "$WORK/before" "$WORK/after" "$WORK/err"
  tm send-keys -t t clear Enter
  type_line "cd '$SUITE' && stty -g >'$WORK/before' && TERM=$term LSAN_OPTIONS=\"\$LSAN_OPTIONS:print_suppressions=0\" ./Zel14 2>'$WORK/err'; echo \"status=\$?\"; stty -g >'$WORK/after'"
  wait_for 20 test -s "$WORK/after" || {
    fail "$term: Zel14 did not end"
    tm send-keys -t t Escape
    continue
  }
  [ "$(status_of)" = status=1 ] || fail "$term: $(status_of), want status=1"
  [ "$(wc -l <"$WORK/err")" = 1 ] && grep -q "$term" "$WORK/err" ||
    fail "$term: want one line naming the terminal type: $(cat -v "$WORK/err")"
  cmp -s "$WORK/before" "$WORK/after" || fail "$term: stty -g changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
  [ "$(tm display -p -t t '#{alternate_on}#{mouse_any_flag}#{keypad_flag}')" = 000 ] ||
    fail "$term: terminal modes left on"
done
finish
