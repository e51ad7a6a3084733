#!/usr/bin/env bash
# However the program ends, the terminal is as it was: modes (stty -g), the
# normal screen, mouse reporting and keypad mode off, the cursor shown. A
# stopped program gives the terminal back and redraws when it continues.
. "$(dirname "$0")/lib.sh"

flags='#{alternate_on}#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}#{keypad_flag}#{keypad_cursor_flag}#{cursor_flag}'

start_pane
for way in F10 TERM INT HUP QUIT SEGV ABRT; do
  run_probe || continue
  [ "$(tm display -p -t t '#{alternate_on}#{mouse_button_flag}#{mouse_sgr_flag}')" = 111 ] ||
    fail "$way: the probe did not take the terminal over"
  if [ "$way" = F10 ]; then
    tm send-keys -t t F10
  else
    kill -s "$way" "$PID"
  fi
  modes_restored "$way"
  got=$(tm display -p -t t "$flags")
  [ "$got" = 0000001 ] || fail "$way: terminal flags $got, want 0000001"
  # (a crash report may have scrolled the command line away)
  case $way in SEGV | ABRT) ;; *) pane | grep -qF -- "$TYPED" || fail "$way: the shell's screen is not back" ;; esac
  tm send-keys -t t clear Enter
done

# Stopped: the shell gets a sane terminal; continued: the screen comes back whole.
run_probe
kill -s TSTP "$PID"
wait_for 5 pane_has 'Stopped' || fail "TSTP: not stopped"
tm send-keys -t t "stty -g >'$WORK/stopped'" Enter
wait_for 5 test -s "$WORK/stopped" || fail "TSTP: the shell did not answer"
cmp -s "$WORK/before" "$WORK/stopped" || fail "TSTP: modes while stopped differ"
[ "$(tm display -p -t t '#{alternate_on}#{mouse_button_flag}')" = 00 ] ||
  fail "TSTP: screen or mouse still taken while stopped"
tm send-keys -t t fg Enter
wait_for 5 sh -c "[ \"\$(tmux -u -L '$SOCK' capture-pane -p -t t | sed -n 1p)\" = '╔═══╗' ]" ||
  fail "TSTP: no redraw after fg: $(pane_row 1)"
tm send-keys -t t x
wait_for 5 log_has 2D78 || fail "TSTP: keys do not arrive after fg"
tm send-keys -t t F10
modes_restored "TSTP"
finish
