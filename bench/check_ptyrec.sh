#!/bin/sh
# ptyrec against a scripted program whose output and timing are known: the
# bytes and time of a frame and of the answer to a key, arrow keys in the
# cursor key mode the program asked for, idle accounting, memory, the exit.
#   check_ptyrec.sh PTYREC
set -eu
rec=$1
w=$(mktemp -d)
trap 'rm -rf "$w"' EXIT
fail() { echo "FAIL: $*"; cat "$w/out" "$w/relay" 2>/dev/null; exit 1; }

# 3 bytes, then after a key 100 ms of nothing and 2 bytes; quits on a second key.
"$rec" --out "$w/out" --gap 50 \
  --steps 'start; quiet frame; memory mem; key enter; quiet answer; idle still 1; key enter; wait' -- \
  sh -c 'stty -echo; printf abc; read x; sleep 0.1; printf de; read y; exit 3' >"$w/relay" </dev/null ||
  fail "steps did not all run"
awk '$1 == "frame" && $3 == 3 { ok = 1 } END { exit !ok }' "$w/out" || fail "frame bytes"
awk '$1 == "answer" && $3 == 2 && $2 >= 100000 && $2 < 1000000 { ok = 1 } END { exit !ok }' "$w/out" ||
  fail "answer bytes or time"
awk '$1 == "still" && $3 == 0 && $2 < 50000 { ok = 1 } END { exit !ok }' "$w/out" || fail "idle figures"
awk '$1 == "mem" && $2 > 0 && $3 > 0 && $3 < 1000000 { ok = 1 } END { exit !ok }' "$w/out" || fail "memory figures"
awk '$1 == "exit" && $2 == 3 && $3 > 0 { ok = 1 } END { exit !ok }' "$w/out" || fail "exit status or memory"
[ "$(cat "$w/relay")" = abcde ] || fail "output not passed on unchanged"

# Down is ESC O B once the program has switched the cursor keys to
# application mode, ESC [ B before.
: >"$w/out"
"$rec" --out "$w/out" --steps 'start; quiet ready; key down; quiet normal; key down; quiet app; wait' -- \
  sh -c 'stty raw -echo; printf ready; dd bs=3 count=1 2>/dev/null | od -An -tx1;
         printf "\033[?1h"; dd bs=3 count=1 2>/dev/null | od -An -tx1' >"$w/relay" </dev/null ||
  fail "arrow steps did not all run"
tr -s ' \r\n' ' ' <"$w/relay" | grep -q 'ready 1b 5b 42 .*1b 4f 42' || fail "arrow key bytes"
echo "ptyrec ok"
