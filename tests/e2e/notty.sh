#!/usr/bin/env bash
# Not on a terminal: a message on standard error and a non-zero exit, nothing drawn.
PROBE=${1:?usage: $0 PROBE}
work=$(mktemp -d "${TMPDIR:-/tmp}/zel-notty.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
for how in stdin stdout; do
  if [ $how = stdin ]; then
    "$PROBE" </dev/null >"$work/out" 2>"$work/err" && rc=0 || rc=$?
  else
    script -qec "'$PROBE' >'$work/out' 2>'$work/err'" /dev/null </dev/null >/dev/null && rc=0 || rc=$?
  fi
  if [ "$rc" -eq 0 ]; then echo "FAIL: $how not a terminal, exit status 0" >&2; failures=1; fi
  grep -qi terminal "$work/err" || { echo "FAIL: $how: no message: $(cat "$work/err")" >&2; failures=1; }
  [ -s "$work/out" ] && { echo "FAIL: $how: output written: $(cat -v "$work/out")" >&2; failures=1; }
done
[ $failures -eq 0 ] && echo "all passed"
exit $failures
