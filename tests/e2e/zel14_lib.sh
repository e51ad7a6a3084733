# Helpers for the tests of the hub program Zel14, sourced after lib.sh (whose
# argument is then the program in the suite folder): starting it in the pane,
# reading the menu and the colours of the screen, ending it with Esc.
export LC_ALL=C.UTF-8 # substrings count characters, not bytes

ZEL14=$PROBE
SUITE=$(dirname "$ZEL14")
ITEMS=("ADDRESSES......" "API TABLE 6B..." "API TABLE 24B.." "API TABLE 54B.."
  "BLENDING......." "CALCULATOR....." "CALENDAR......." "CCAI/CII/CNp..."
  "ENERGY VALUE..." "FUEL QUALITY..." "HEALTH/SAFETY.." "HELP INFO......"
  "ISO SPECS......" "LUBE TYPICALS.." "MEASUREMENT...." "PREHEAT........"
  "SYSTEM [DOS]..." "VOLUME/WEIGHT..")

# runs: the screen as runs of one colour, one a line: "ROW FG BG TEXT" with the
# SGR codes in force (39 and 49 for the terminal's defaults), trailing blanks kept.
runs() {
  local fg=39 bg=49 r=0 line seg code p i
  local -a segs codes
  while IFS= read -r line; do
    r=$((r + 1))
    IFS=$'\x1f' read -ra segs <<<"${line//$'\e['/$'\x1f'}"
    for i in "${!segs[@]}"; do
      seg=${segs[i]}
      if [ "$i" -gt 0 ]; then
        code=${seg%%m*} seg=${seg#*m}
        IFS=';' read -ra codes <<<"${code:-0}"
        for p in "${codes[@]}"; do
          case $p in
          0) fg=39 bg=49 ;;
          3[0-79] | 9[0-7]) fg=$p ;;
          4[0-79] | 10[0-7]) bg=$p ;;
          esac
        done
      fi
      [ -n "$seg" ] && printf '%d %s %s %s\n' "$r" "$fg" "$bg" "$seg"
    done
  done < <(tm capture-pane -p -e -N -t t)
}

# run_attr ROW TEXT: "FG BG" of the run on ROW that holds TEXT.
run_attr() { runs | grep -F -- "$2" | awk -v r="$1" '$1 == r { print $2, $3; exit }'; }

# menu_with ITEM [ROW]: the menu box (rows 10-20, columns 30-47) shows nine
# consecutive items, ITEM alone under the bar (bright white on blue), on ROW if given.
menu_with() {
  local -a P
  local r text first=-1 i bar=0 attr
  mapfile -t P < <(pane)
  [ "${P[9]:29:18}" = "╔════════════════╗" ] && [ "${P[19]:29:18}" = "╚════════════════╝" ] || return 1
  for r in {11..19}; do
    [ "${P[r - 1]:29:2}" = "║ " ] || return 1
    text=${P[r - 1]:31:15}
    for i in "${!ITEMS[@]}"; do [ "${ITEMS[i]}" = "$text" ] && break; done
    [ "${ITEMS[i]}" = "$text" ] || return 1
    [ "$first" -lt 0 ] && first=$((i - (r - 11)))
    [ "$i" -eq $((first + r - 11)) ] || return 1
    attr=$(run_attr "$r" " ${text:0:8}")
    if [ "$text" = "$1" ]; then
      [ "$attr" = "97 44" ] && [ "${2:-$r}" = "$r" ] || return 1
      bar=1
    elif [ "$attr" = "97 44" ]; then
      return 1
    fi
  done
  [ "$bar" = 1 ]
}

zel14_pid() { pgrep -P "$(tm display -p -t t '#{pane_pid}')" -x Zel14; }

# run_zel14 DIR: runs DIR/Zel14 from DIR in the pane's shell, the terminal
# modes saved before, and waits for the first menu (HELP INFO on row 19).
run_zel14() {
  rm -f "$WORK/before" "$WORK/after"
  type_line "cd '$1' && stty -g >'$WORK/before' && ./Zel14; echo \"status=\$?\""
  wait_for 20 menu_with "HELP INFO......" 19 || {
    fail "no first menu with HELP INFO on row 19"
    return 1
  }
  ZPID=$(zel14_pid)
}

# keys KEY COUNT: the key sent COUNT times.
keys() {
  local n
  for ((n = 0; n < $2; n++)); do tm send-keys -t t "$1"; done
}

# esc_ends WHAT: Esc in the menu ends Zel14 with status 0, the terminal modes
# as they were, the normal screen, mouse and keypad modes off, the cursor shown.
esc_ends() {
  tm send-keys -t t Escape
  wait_for 20 status_shown || {
    fail "$1: Esc did not end the program"
    return
  }
  [ "$(status_of)" = status=0 ] || fail "$1: $(status_of), want status=0"
  terminal_as_before "$1" after
}

# terminal_as_before WHAT NAME: the shell in the pane has the terminal modes
# saved before Zel14 ran (stty -g, written to NAME), the normal screen, mouse
# and keypad modes off, the cursor shown.
terminal_as_before() {
  rm -f "$WORK/$2"
  tm send-keys -t t "stty -g >'$WORK/$2'" Enter
  wait_for 20 test -s "$WORK/$2" || {
    fail "$1: the shell did not come back"
    return
  }
  cmp -s "$WORK/before" "$WORK/$2" || fail "$1: stty -g changed: $(cat "$WORK/before") -> $(cat "$WORK/$2")"
  local flags
  flags=$(tm display -p -t t '#{alternate_on}#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}#{keypad_flag}#{keypad_cursor_flag}#{cursor_flag}')
  [ "$flags" = 0000001 ] || fail "$1: terminal flags $flags, want 0000001"
}
