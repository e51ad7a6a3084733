#!/usr/bin/env bash
# Job control from an interactive bash while Zel14 runs a child. A SIGTSTP sent
# to Zel14 stops the child too (ZelSPECS; the command shell and the program it
# runs in the terminal's foreground) and gives the terminal back as a program
# stopped alone does; after fg the child's sheet is drawn again and takes Esc,
# and the shell's program has the terminal again (Ctrl-C reaches it). A
# command shell killed from outside leaves no program of its own running: what
# it left in the terminal's foreground is hung up.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

command -v bash >/dev/null || { echo "no bash: nothing to test"; exit 0; }
[ -x "$SUITE/ZelSPECS" ] || {
  fail "no ZelSPECS in $SUITE"
  finish
}

state() { ps -o stat= -p "$1" | cut -c1; }
# stopped PID...: every one is stopped; going PID...: every one runs.
stopped() {
  local p
  for p; do [ "$(state "$p")" = T ] || return 1; done
}
going() {
  local p s
  for p; do
    s=$(state "$p")
    [ -n "$s" ] && [ "$s" != T ] || return 1
  done
}
gone() { ! kill -0 "$1" 2>/dev/null; }
processes() { ps -o pid=,pgid=,tpgid=,stat=,args= -p "$(echo "$@" | tr ' ' ,)"; }

# stop_zel14 WHAT PID...: Zel14 and the PIDs stop on a SIGTSTP sent to Zel14,
# bash reports it, and the terminal is bash's as before Zel14 ran.
STOPS=0
stop_zel14() {
  local what=$1
  shift
  kill -s TSTP "$ZPID"
  STOPS=$((STOPS + 1))
  wait_for 20 sh -c "[ \$(tmux -u -L '$SOCK' capture-pane -p -t t | grep -c 'Stopped') -ge $STOPS ]" ||
    fail "$what: bash does not report Zel14 stopped"
  wait_for 20 stopped "$ZPID" "$@" || fail "$what: not all stopped: $(processes "$ZPID" "$@")"
  terminal_as_before "$what, stopped" stopped
}

sheet_shown() {
  local -a P
  mapfile -t P < <(pane)
  [[ ${P[2]} == *"ISO 8217: 1994"* ]] && [ "${P[2]:39:12}" = "║  RMG 35  ║" ] &&
    [[ ${P[6]} == *"Viscosity @ 50  °C"* ]]
}

PANE_SHELL="bash --norc --noprofile -i"
start_pane HOME="'$WORK'" COMSPEC=bash
type_line "cd '$SUITE' && stty -g >'$WORK/before'"
# Typed alone: Zel14 is the job of the pane's bash.
tm send-keys -t t ./Zel14 Enter
wait_for 20 menu_with "HELP INFO......" 19 || {
  fail "no first menu with HELP INFO on row 19"
  finish
}
ZPID=$(zel14_pid)

# ZelSPECS showing a sheet.
tm send-keys -t t Down Enter
wait_for 20 pane_has 'INTERNATIONAL MARINE FUEL SPECIFICATIONS' || fail "no ZelSPECS"
tm send-keys -t t Enter
wait_for 20 sheet_shown || fail "no sheet of ISO RMG 35"
SPECS=$(pgrep -P "$ZPID" -x ZelSPECS) || fail "no ZelSPECS under Zel14: $(pgrep -a -P "$ZPID")"
stop_zel14 "ZelSPECS" "$SPECS"
tm send-keys -t t fg Enter
wait_for 20 sheet_shown || fail "ZelSPECS, fg: the sheet is not drawn again"
going "$ZPID" "$SPECS" || fail "ZelSPECS, fg: not all continued: $(processes "$ZPID" "$SPECS")"
tm send-keys -t t Escape
wait_for 20 pane_has 'INTERNATIONAL MARINE FUEL SPECIFICATIONS' || fail "ZelSPECS, fg: Esc does not end the sheet"
tm send-keys -t t Escape
wait_for 20 menu_with "ISO SPECS......" || fail "Zel14's menu not back on ISO SPECS"

# The command shell running a program of its own in the foreground.
keys Down 4
wait_for 20 menu_with "SYSTEM [DOS]..." || fail "not on SYSTEM [DOS]"
tm send-keys -t t Enter
wait_for 20 pgrep -P "$ZPID" -x bash >/dev/null || fail "no command shell"
SHELL_PID=$(pgrep -P "$ZPID" -x bash)
wait_for 20 sh -c "tmux -u -L '$SOCK' capture-pane -p -t t | sed -n 6p | grep -q ." ||
  fail "no prompt of the command shell on row 6"
tm send-keys -t t "sleep 3019" Enter
wait_for 20 pgrep -P "$SHELL_PID" -x sleep >/dev/null || fail "the shell's program did not start"
JOB=$(pgrep -P "$SHELL_PID" -x sleep)
stop_zel14 "SYSTEM" "$SHELL_PID" "$JOB"
tm send-keys -t t fg Enter
wait_for 20 going "$ZPID" "$SHELL_PID" "$JOB" ||
  fail "SYSTEM, fg: not all continued: $(processes "$ZPID" "$SHELL_PID" "$JOB")"
tm send-keys -t t C-c
wait_for 20 gone "$JOB" || fail "SYSTEM, fg: Ctrl-C does not reach the shell's program: $(processes "$JOB")"
tm send-keys -t t 'echo "got $((6 * 7))"' Enter
wait_for 20 pane_has '^got 42$' || fail "SYSTEM, fg: the shell does not answer"

# The command shell killed while its program runs: the program is hung up.
tm send-keys -t t "sleep 3023" Enter
wait_for 20 pgrep -P "$SHELL_PID" -x sleep >/dev/null || fail "the shell's second program did not start"
JOB=$(pgrep -P "$SHELL_PID" -x sleep)
kill -s KILL "$SHELL_PID"
wait_for 20 menu_with "SYSTEM [DOS]..." || fail "killed shell: Zel14's menu not back on SYSTEM [DOS]"
wait_for 20 gone "$JOB" || fail "killed shell: its program runs on: $(processes "$JOB")"

# The same with a program that writes to the terminal when it is hung up
# (as a full-screen one leaves its screen): Zel14 draws its screen after it.
cat >"$WORK/hangup.sh" <<'EOF'
trap 'sleep 0.5; printf "\033[?1049lhung up\n"; exit 0' HUP
while :; do sleep 1; done
EOF
tm send-keys -t t Enter
wait_for 20 pgrep -P "$ZPID" -x bash >/dev/null || fail "no second command shell"
SHELL_PID=$(pgrep -P "$ZPID" -x bash)
tm send-keys -t t "bash '$WORK/hangup.sh'" Enter
wait_for 20 pgrep -P "$SHELL_PID" -x bash >/dev/null || fail "the shell's hang-up writer did not start"
JOB=$(pgrep -P "$SHELL_PID" -x bash)
kill -s KILL "$SHELL_PID"
wait_for 20 gone "$JOB" || fail "killed shell: its hang-up writer runs on: $(processes "$JOB")"
wait_for 20 menu_with "SYSTEM [DOS]..." || fail "killed shell: the hang-up writer's bytes came after Zel14's screen"
[ "$(tm display -p -t t '#{alternate_on}')" = 1 ] || fail "killed shell: Zel14 is off the alternate screen"

tm send-keys -t t Escape
wait_for 20 gone "$ZPID" || fail "Esc did not end Zel14"
tm send-keys -t t 'echo "status=$?"' Enter
wait_for 20 status_shown && [ "$(status_of)" = status=0 ] || fail "Zel14's $(status_of), want status=0"
terminal_as_before "Esc at the end" after

# A command interpreter that is no shell (cat) shares Zel14's process group
# and stops as any program does: the terminal is given back all the same, and
# on the continue it is the interpreter's again.
tm send-keys -t t clear Enter
STOPS=0
tm send-keys -t t "COMSPEC=cat ./Zel14" Enter
wait_for 20 menu_with "HELP INFO......" 19 || fail "cat as the interpreter: no first menu"
ZPID=$(zel14_pid)
keys Down 5
wait_for 20 menu_with "SYSTEM [DOS]..." || fail "cat as the interpreter: not on SYSTEM [DOS]"
tm send-keys -t t Enter
wait_for 20 pgrep -P "$ZPID" -x cat >/dev/null || fail "cat as the interpreter: no cat"
CAT=$(pgrep -P "$ZPID" -x cat)
stop_zel14 "cat as the interpreter" "$CAT"
tm send-keys -t t fg Enter
wait_for 20 going "$ZPID" "$CAT" || fail "cat as the interpreter, fg: not all continued: $(processes "$ZPID" "$CAT")"
tm send-keys -t t 'said $((6 * 7))' Enter
wait_for 20 sh -c "[ \$(tmux -u -L '$SOCK' capture-pane -p -t t | grep -c '^said \$((6 \* 7))\$') -ge 2 ]" ||
  fail "cat as the interpreter, fg: cat does not take the line"
tm send-keys -t t C-d
wait_for 20 menu_with "SYSTEM [DOS]..." || fail "cat as the interpreter: Zel14's menu not back after it"
tm send-keys -t t Escape
wait_for 20 gone "$ZPID" || fail "cat as the interpreter: Esc did not end Zel14"
terminal_as_before "cat as the interpreter, Esc at the end" after2
finish
