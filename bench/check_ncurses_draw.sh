#!/bin/sh
# ncurses_draw under ptyrec: it draws the menu of the simulated PC on the
# alternate screen, answers Down with a smaller update, ends on Alt+X with
# status 0, and leaves the alternate screen.
#   check_ncurses_draw.sh PTYREC NCURSES_DRAW BENCH_SIM
set -eu
rec=$1
draw=$2
sim=$3
w=$(mktemp -d)
trap 'rm -rf "$w"' EXIT
fail() { echo "FAIL: $*"; cat "$w/out" 2>/dev/null; exit 1; }

"$sim" menu "$w/VAKO0000.VKO" 'C:\' true
"$rec" --out "$w/out" --steps 'start; quiet frame; key down; quiet move; key alt-x; wait' -- \
  env TERM=xterm-256color LC_ALL=C.UTF-8 "$draw" "$w" >"$w/relay" </dev/null || fail "steps did not all run"
awk '$1 == "exit" && $2 == 0 { ok = 1 } END { exit !ok }' "$w/out" || fail "exit status"
awk '$1 == "frame" { f = $3 } $1 == "move" { m = $3 } END { exit !(f > 2000 && m > 0 && m < f / 10) }' \
  "$w/out" || fail "frame or move bytes"
grep -q 'Program N' "$w/relay" || fail "the menu's items are not on the screen"
grep -q "$(printf '\033\\[?1049h')" "$w/relay" || fail "no alternate screen"
grep -q "$(printf '\033\\[?1049l')" "$w/relay" || fail "the alternate screen is not left"

echo "ncurses_draw ok"
