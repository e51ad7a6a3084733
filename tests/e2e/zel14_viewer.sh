#!/usr/bin/env bash
# FUEL QUALITY in Zel14's menu shows the document FUELQUAL in Zelview; PgDn
# pages it and Esc brings the menu back on FUEL QUALITY. HEALTH/SAFETY starts
# ZelMSDS on BFO; IF-30 there shows the sheet MSDS-030, Esc goes back to
# ZelMSDS on IF-30, and Esc there back to Zel14 on HEALTH/SAFETY. LUBE
# TYPICALS (with tabs) and ADDRESSES show their documents too.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/zel14_lib.sh"

DOCS="$(cd "$(dirname "$0")/../../data/documents" && pwd)"
for f in Zelview ZelMSDS FUELQUAL MSDS-030 LUBES ADDRESS; do
  [ -e "$SUITE/$f" ] || {
    fail "no $f in $SUITE"
    finish
  }
done

# doc_line DOC N: line N of the document's source as the window shows it:
# tabs expanded to stops every 8 characters, 70 characters cut or padded.
doc_line() {
  local raw s="" c i
  raw=$(sed -n "${2}p" "$DOCS/$1")
  for ((i = 0; i < ${#raw}; i++)); do
    c=${raw:i:1}
    if [ "$c" = $'\t' ]; then
      s+=" "
      while [ $((${#s} % 8)) -ne 0 ]; do s+=" "; done
    else
      s+=$c
    fi
  done
  while [ ${#s} -lt 70 ]; do s+=" "; done
  printf '%s' "${s:0:70}"
}

# viewer_from DOC N: the viewer's window is up with lines N to N + 16 of DOC
# in its 17 text rows, the frame, its title cell and the key bar around them.
viewer_from() {
  local -a P
  local i
  mapfile -t P < <(pane)
  [ "${P[3]:32:15}" = "╡ F2 TO PRINT ╞" ] && [ "${P[3]:4:1}" = "╔" ] && [ "${P[3]:75:1}" = "╗" ] ||
    return 1
  [ "${P[24]:7:66}" = "│ Esc to Exit │ To View - Use ↑↓, PgUp, PgDn, Home, or Ctrl-left │" ] || return 1
  [ "${P[4]:75:1}" = "↑" ] && [ "${P[20]:75:1}" = "↓" ] && [ "${P[21]:4:2}" = "╚←" ] || return 1
  for i in {0..16}; do
    [ "${P[4 + i]:4:1}" = "║" ] && [ "${P[4 + i]:5:70}" = "$(doc_line "$1" $(($2 + i)))" ] || return 1
  done
}

# msds_menu_on ITEM ROW: ZelMSDS's menu is up with ITEM alone under the bar on ROW.
msds_menu_on() {
  local -a P
  local r
  mapfile -t P < <(pane)
  [[ ${P[3]} == *" ZELVA MARINE PRODUCT HEALTH & SAFETY DATA "* ]] || return 1
  [ "${P[24]:25:27}" = "│ Exit-Esc  │ Select ↑↓◄┘ │" ] || return 1
  [ "${P[9]:29:15}" = "╔═════════════╗" ] && [ "${P[19]:29:15}" = "╚═════════════╝" ] || return 1
  [ "${P[$2 - 1]:31:11}" = "$1" ] || return 1
  for r in {11..19}; do
    if [ "$r" = "$2" ]; then
      [ "$(run_attr "$r" " ${1:0:6}")" = "97 44" ] || return 1
    else
      [ "$(run_attr "$r" " ${P[r - 1]:31:6}")" != "97 44" ] || return 1
    fi
  done
}

start_pane
run_zel14 "$SUITE" || finish

# FUEL QUALITY is two items above HELP INFO.
tm send-keys -t t Up Up
wait_for 20 menu_with "FUEL QUALITY..." || fail "Up: not on FUEL QUALITY"
tm send-keys -t t Enter
wait_for 20 viewer_from FUELQUAL 1 || fail "no FUELQUAL from its first line"
# The text rows in black on cyan, the scroll bar's arrows the other way round.
[ "$(run_attr 6 "$(doc_line FUELQUAL 2 | cut -c1-20)")" = "30 46" ] ||
  fail "text colours: $(run_attr 6 "$(doc_line FUELQUAL 2 | cut -c1-20)")"
tm send-keys -t t NPage
wait_for 20 viewer_from FUELQUAL 18 || fail "PgDn: not on line 18"
tm send-keys -t t Escape
wait_for 20 menu_with "FUEL QUALITY..." || fail "Esc in the viewer: not back on FUEL QUALITY"
pgrep -x Zelview -P "$ZPID" >/dev/null && fail "Zelview still runs: $(pgrep -a -P "$ZPID")"

# HEALTH/SAFETY: ZelMSDS on BFO; IF-30 is the item below it.
tm send-keys -t t Down
wait_for 20 menu_with "HEALTH/SAFETY.." || fail "Down: not on HEALTH/SAFETY"
tm send-keys -t t Enter
wait_for 20 msds_menu_on "BFO........" 14 || fail "no ZelMSDS menu on BFO"
MPID=$(pgrep -x ZelMSDS -P "$ZPID")
tm send-keys -t t Down
wait_for 20 msds_menu_on "IF-30......" 15 || fail "Down: ZelMSDS not on IF-30"
tm send-keys -t t Enter
wait_for 20 viewer_from MSDS-030 1 || fail "no sheet MSDS-030"
[ -n "$MPID" ] && pgrep -x Zelview -P "$MPID" >/dev/null || fail "the sheet is not ZelMSDS's child: $(pgrep -a -P "$ZPID"; [ -n "$MPID" ] && pgrep -a -P "$MPID")"
tm send-keys -t t Escape
wait_for 20 msds_menu_on "IF-30......" 15 || fail "Esc in the sheet: ZelMSDS not back on IF-30"
tm send-keys -t t Escape
wait_for 20 menu_with "HEALTH/SAFETY.." || fail "Esc in ZelMSDS: Zel14 not back on HEALTH/SAFETY"
pgrep -x ZelMSDS -P "$ZPID" >/dev/null && fail "ZelMSDS still runs: $(pgrep -a -P "$ZPID")"

# LUBE TYPICALS, three items further down: its table with tabs, ten lines on.
keys Down 3
wait_for 20 menu_with "LUBE TYPICALS.." || fail "Down: not on LUBE TYPICALS"
tm send-keys -t t Enter
wait_for 20 viewer_from LUBES 1 || fail "no LUBES from its first line"
keys Down 10
wait_for 20 viewer_from LUBES 11 || fail "Down: LUBES not from line 11"
tm send-keys -t t Escape
wait_for 20 menu_with "LUBE TYPICALS.." || fail "Esc in the viewer: not back on LUBE TYPICALS"
# ADDRESSES, the first item.
tm send-keys -t t Home Enter
wait_for 20 viewer_from ADDRESS 1 || fail "no ADDRESS from its first line"
tm send-keys -t t Escape
wait_for 20 menu_with "ADDRESSES......" 11 || fail "Esc in the viewer: not back on ADDRESSES"

esc_ends "Esc after the viewer and ZelMSDS"
finish
