#!/bin/sh
# The simulated PC counted in instructions: each operation of the menu program
# run once by bench_sim under callgrind, collection on around that operation
# only (the instructions of the host's system calls are not counted).
#   bench/sim.sh BUILD_DIR WORK_DIR    rows for bench/run on standard output
set -eu
build=$1
work=$2/sim
mkdir -p "$work"
. "$(dirname "$0")/rows.sh"

sim=$build/bench/bench_sim
if [ ! -x "$sim" ]; then
  row "Simulated PC" "menu program operations" "not built" "" "" "" ""
  exit 0
fi

menu_cmd="$sim menu DIR/VAKO0000.VKO 'C:\\' true"
measure() {  # operation, label
  dir=$work/$1
  mkdir -p "$dir"
  "$sim" menu "$dir/VAKO0000.VKO" 'C:\' true
  out=$work/callgrind.$1
  cmd="valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=$out $sim $1 $dir"
  if ! valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
      "$sim" "$1" "$dir" >"$work/$1.txt" 2>"$work/$1.log"; then
    row "Simulated PC" "$2" "failed" "$(tail -n 1 "$work/$1.log")" "" "" "$cmd"
    return
  fi
  instructions=$(awk '/^summary:/ { print $2 }' "$out")
  least=$(sed -n 's/^ok [a-z-]*; least work: //p' "$work/$1.txt")
  units=$(echo "$least" | awk '{ print $1 }')
  unit=$(echo "$least" | awk '{ print $2 }' | tr -cd 'a-z')
  per=$(awk -v i="$instructions" -v u="$units" 'BEGIN { printf "%.0f", i / u }')
  row "Simulated PC" "$2" "$(thousands "$instructions") instructions" \
    "least: $least ($per per ${unit%s})" "" "" "$cmd  (DIR made by $menu_cmd)"
}

measure first-frame "VAKOMAIN start to first full menu frame"
measure redraw "Full redraw of the menu screen"
measure bar-move "One bar move (Down, key to next wait)"
measure error-box "Error box opened and closed (Esc)"
measure load "Loading a menu file (menu_load)"
measure save "Saving a menu file (menu_save)"
