#!/bin/sh
# vako's first frame and round trip with the data folder holding its main menu
# alone and with 10,000 other files beside it (a user's own files, half of
# them with names DOS can take, half with long ones): finding a file for a
# DOS name must cost the same however full the folder is. Every run under
# ptyrec on a pty of its own, 80 x 25, the two folders taking turns.
#   bench/folder_size.sh BUILD_DIR WORK_DIR    rows for bench/run on standard output
# BENCH_RUNS (default 11): runs for each median.
set -eu
build=$(cd "$1" && pwd)
work=$2/folder-size
mkdir -p "$work"
. "$(dirname "$0")/rows.sh"
runs=${BENCH_RUNS:-11}
others=10000
section="Data folder of $(thousands $others) other files, TERM=xterm-256color"

rec=$build/bench/ptyrec
vako=$build/vako
if [ ! -x "$rec" ] || [ ! -x "$vako" ] || [ ! -x "$build/bench/bench_sim" ]; then
  row "$section" "all figures" "not built" "ptyrec, vako or bench_sim missing" "" "" ""
  exit 0
fi

for n in 0 $others; do
  data=$work/data-$n
  rm -rf "$data"
  mkdir -p "$data"
  "$build/bench/bench_sim" menu "$data/VAKO0000.VKO" 'C:\' true
  (cd "$data" && awk -v n=$n 'BEGIN {
    for (i = 1; i <= n / 2; i++) {
      printf "" > sprintf("doc%05d.txt", i)
      printf "" > sprintf("Notes from meeting %d.odt", i)
      close(sprintf("doc%05d.txt", i)); close(sprintf("Notes from meeting %d.odt", i))
    } }')
done

cmd() { echo "env LC_ALL=C.UTF-8 ESCDELAY=50 TERM=xterm-256color $vako --data $work/data-$1"; }
frame_steps="align 100; start; quiet frame; key alt-x; wait"
trip_steps="align 100; start; quiet frame"
i=0
while [ $i -lt "$runs" ]; do trip_steps="$trip_steps; align 100; key enter; quiet trip"; i=$((i + 1)); done
trip_steps="$trip_steps; key alt-x; wait"

i=0
while [ $i -lt "$runs" ]; do
  for n in 0 $others; do
    "$rec" --out "$work/$n.frames.$i" --steps "$frame_steps" -- $(cmd $n) >"$work/screen" 2>&1 </dev/null ||
      echo "bench: a frame run with $n files failed" >&2
  done
  i=$((i + 1))
done
for k in 1 2 3; do
  for n in 0 $others; do
    "$rec" --out "$work/$n.trips.$k" --steps "$trip_steps" -- $(cmd $n) >"$work/screen" 2>&1 </dev/null ||
      echo "bench: a round-trip run with $n files failed" >&2
  done
done

figure() {  # files, kind, step name: the median in ms
  cat "$work/$1.$2".* 2>/dev/null | awk -v k="$3" '$1 == k { print $2 }' | median |
    awk '{ printf "%.2f\n", $1 / 1000 }'
}
rows_for() {  # kind, step name, figure's name, command
  one=$(figure 0 "$1" "$2")
  many=$(figure $others "$1" "$2")
  ratio=""
  [ -n "$one" ] && [ -n "$many" ] && ratio=$(awk -v a="$many" -v b="$one" 'BEGIN { if (b > 0) printf "%.2f", a / b }')
  row "$section" "$3, with $(thousands $others) other files (median)" "${many:-failed} ms" \
    "the main menu alone: ${one:-failed} ms (${ratio:-?}x)" "within 1.2x of the menu alone" \
    "$(verdict "$ratio" "<=" 1.2)" "$4"
}
rows_for frames frame "Start to first full frame" \
  "$rec --steps '$frame_steps' -- $(cmd N) (N = 0, $others; $runs runs each, taking turns)"
rows_for trips trip "Round trip: item running true until the menu is back" \
  "$rec --steps '$trip_steps' -- $(cmd N) (N = 0, $others; 3 runs each)"
