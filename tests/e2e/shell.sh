#!/usr/bin/env bash
# The command shell: it starts below the program's line on the same screen,
# EXIT brings the program back with its whole screen, and a shell that is
# killed leaves the program in charge of the terminal.
. "$(dirname "$0")/lib.sh"
E=$'\e'

# The shell runs: the program's line on row 5 and a prompt on row 6.
shell_up() {
  [ "$(pane_row 5)" = "                    To Return, Type EXIT and Press Enter" ] &&
    pane_row 6 | grep -q . && pgrep -P "$PID" >/dev/null
}

start_pane HOME="'$WORK'"
for sh in /bin/sh /bin/bash; do
  [ -x "$sh" ] || continue
  run_probe SHELL="$sh" COMSPEC= || continue
  tm send-keys -t t F9
  wait_for 5 shell_up || fail "$sh: no prompt on row 6"
  [ "$(pane_row 5)" = "                    To Return, Type EXIT and Press Enter" ] ||
    fail "$sh: row 5: '$(pane_row 5)'"
  pane_row_e 5 | grep -qF "${E}[97m${E}[44m To Return" || fail "$sh: row 5 colours"
  [ "$(cursor)" = "$(($(pane_row 6 | wc -L) + 1)),5" ] || fail "$sh: shell cursor at $(cursor), want after the prompt on row 6"
  [ "$(tm display -p -t t '#{mouse_button_flag}#{keypad_flag}')" = 00 ] ||
    fail "$sh: the shell got the terminal with mouse or keypad modes"
  tm send-keys -t t EXIT Enter
  wait_for 5 log_has '^back' || fail "$sh: EXIT did not return"
  wait_for 5 sh -c "[ \"\$(tmux -u -L '$SOCK' capture-pane -p -t t | sed -n 1p)\" = '╔═══╗' ]" ||
    fail "$sh: screen not redrawn: $(pane_row 1)"
  [ "$(tm display -p -t t '#{mouse_button_flag}#{mouse_sgr_flag}')" = 11 ] ||
    fail "$sh: mouse reporting not taken back"

  # The shell killed: the program takes the terminal (and its process group) back.
  : >"$LOG"
  tm send-keys -t t F9
  wait_for 5 shell_up || fail "$sh: no second shell"
  child=$(pgrep -P "$PID" | head -1)
  [ -n "$child" ] && kill -KILL "$child" || fail "$sh: no shell process found"
  wait_for 5 log_has '^back' || fail "$sh: killed shell did not return"
  tm send-keys -t t x
  wait_for 5 log_has 2D78 || fail "$sh: keys lost after the shell was killed (stopped?)"
  tm send-keys -t t F10
  modes_restored "$sh"
  tm send-keys -t t clear Enter
done
finish
