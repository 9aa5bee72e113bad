#!/bin/sh
# Every bench_sim operation does its work (each run checks itself), and the
# count callgrind gives for one is the same on a second run.
#   check_sim_ops.sh BENCH_SIM
set -eu
sim=$1
w=$(mktemp -d)
trap 'rm -rf "$w"' EXIT
for op in first-frame redraw bar-move error-box load save; do
  mkdir -p "$w/$op"
  "$sim" menu "$w/$op/VAKO0000.VKO" 'C:\' true
  "$sim" "$op" "$w/$op" | grep -q "^ok $op; least work: [0-9]" || { echo "FAIL: $op"; exit 1; }
done
# Not for a sanitizer build: valgrind cannot run those.
if command -v valgrind >/dev/null && ! ldd "$sim" | grep -q libasan; then
  for i in 1 2; do
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$w/cg$i" \
      "$sim" bar-move "$w/bar-move" >/dev/null 2>&1
  done
  a=$(awk '/^summary:/ { print $2 }' "$w/cg1")
  b=$(awk '/^summary:/ { print $2 }' "$w/cg2")
  [ -n "$a" ] && [ "$a" -gt 0 ] && [ "$a" = "$b" ] || { echo "FAIL: callgrind counts $a and $b"; exit 1; }
fi
echo "bench_sim ok"
