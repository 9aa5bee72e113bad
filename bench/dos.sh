#!/bin/sh
# The DOS executables: their sizes, and one DOSBox run (tests/dos/dosbox-run,
# cycles=fixed 30000, the key feeder KEYFEED.COM of tests/dos) of the real
# launcher VAKO.COM with VAKOMAIN.EXE, whose menu items run PROBE.EXE:
#   item A  PROBE MEM MENU   the memory chain while a chosen program runs
#   item B  PROBE TICK       the BIOS tick count, chosen again and again
# Before VAKO the batch runs PROBE MEM PROMPT from the plain DOS prompt.
#   bench/dos.sh BUILD_DIR WORK_DIR    rows for bench/run on standard output
# BENCH_DOS_TRIPS (default 400): round trips timed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$2/dos
mkdir -p "$work"
. "$here/rows.sh"
trips=${BENCH_DOS_TRIPS:-400}
section="DOS, DOSBox"
dos=$build/dos

for f in VAKOMAIN.EXE VAKOINST.EXE VAKO.COM; do
  if [ -f "$dos/$f" ]; then
    size=$(wc -c <"$dos/$f")
    row "$section" "Size of $f" "$(thousands "$size") bytes" "" "" "" "wc -c $dos/$f"
  else
    row "$section" "Size of $f" "not built" "" "" "" "wc -c $dos/$f"
  fi
done

# ---- the run -----------------------------------------------------------------------
missing=""
for f in "$dos/VAKOMAIN.EXE" "$dos/VAKO.COM" "$dos/bench/PROBE.EXE" "$dos/test/KEYFEED.COM" \
    "$build/tests/dos/keycompile" "$build/bench/bench_sim"; do
  [ -e "$f" ] || missing="$missing $(basename "$f")"
done
command -v dosbox >/dev/null || missing="$missing dosbox"
figures="Launcher resident while an item runs|Conventional memory free for a program|Round trip: choosing an item until the menu is back"
not_run() {  # why
  echo "$figures" | tr '|' '\n' | while read -r figure; do row "$section" "$figure" "$1" "" "" "" ""; done
}
if [ -n "$missing" ]; then
  not_run "not built:$missing"
  exit 0
fi

c=$work/c
d=$work/d
rm -rf "$c" "$d"
mkdir -p "$c" "$d"
cp "$dos/VAKOMAIN.EXE" "$dos/VAKO.COM" "$dos/bench/PROBE.EXE" "$c/"
cp "$dos/test/KEYFEED.COM" "$d/"
# The launcher's settings as VAKOINST writes them (bytes 5..87): the menu
# program on C:\, DOSBox's command interpreter.
pad() { printf '%s' "$1"; head -c $(($2 - ${#1})) /dev/zero; }
{ printf '\002'; pad '\' 41; pad 'Z:\COMMAND.COM' 41; } |
  dd of="$c/VAKO.COM" bs=1 seek=5 conv=notrunc 2>/dev/null
"$build/bench/bench_sim" menu "$c/VAKO0000.VKO" 'C:\' 'PROBE MEM MENU' 'PROBE TICK'
{
  echo "key Enter"
  i=0
  while [ $i -lt "$trips" ]; do echo "key B"; i=$((i + 1)); done
} >"$work/keys"
"$build/tests/dos/keycompile" "$work/keys" "$d/KEYS.BIN" "$work/snaps.map" 'D:\' 'D:\END.BIN' Esc AltX
# The feeder first, so that both measurements of free memory have it.
printf '@echo off\r\nD:\\KEYFEED.COM D:\\KEYS.BIN\r\nC:\\PROBE.EXE MEM PROMPT\r\nC:\\VAKO.COM\r\n' >"$d/T.BAT"
cmd="tests/dos/dosbox-run --tools D C 'D:\\T.BAT' (C: VAKOMAIN.EXE, VAKO.COM set to C:\\ and Z:\\COMMAND.COM, PROBE.EXE, menu: A 'PROBE MEM MENU', B 'PROBE TICK'; D: KEYFEED.COM, keys Enter + $trips x B; T.BAT: KEYFEED, PROBE MEM PROMPT, VAKO)"
sh "$here/../tests/dos/dosbox-run" --timeout 180 --tools "$d" "$c" 'D:\T.BAT' || true

report=$c/PROBE.TXT
if [ ! -f "$report" ]; then
  not_run "failed: PROBE.EXE wrote nothing"
  exit 0
fi
tr -d '\r' <"$report" >"$work/probe.txt"
mem() {  # tag, key
  awk -v tag="$1" -v k="$2" '$1 == "MEM" && $2 == tag {
    for (i = 3; i <= NF; i++) if (index($i, k "=") == 1) print substr($i, length(k) + 2) }' "$work/probe.txt"
}

# Why the items did not run, when they did not: an error box on the screen
# the menu program showed when the keys ran out (the box's text on row 7).
why=""
if [ -f "$d/END.BIN" ]; then
  perl -e 'local $/; my $d = <STDIN>; for my $r (0 .. 24) {
    print join("", map { substr($d, 2 * ($r * 80 + $_), 1) } 0 .. 79), "\n" }' <"$d/END.BIN" |
    iconv -f CP865 -t UTF-8 >"$work/end.txt" 2>/dev/null || true
  box=$(sed -n 7p "$work/end.txt" | sed 's/^[^║]*║[^║]*║ *//; s/ *║.*$//')
  [ -n "$box" ] && why=" (the menu showed: $box)"
fi

launcher=$(mem MENU launcher)
launcher_whole=$(mem MENU launcher_whole)
launcher_name=$(mem MENU launcher_name)
if [ -n "$launcher" ]; then
  program=${launcher%+*}
  environment=${launcher#*+}
  # The whole cost: its blocks (the program block holds the copy of its
  # environment), their headers and any hole between or right below them.
  row "$section" "Launcher resident while an item runs" \
    "$launcher_whole paragraphs ($((launcher_whole * 16)) bytes) in all" \
    "program block $program (its environment's copy inside) + other blocks $environment + headers and holes $((launcher_whole - program - environment)) (MCB name ${launcher_name:-none})" "" "" "$cmd"
else
  row "$section" "Launcher resident while an item runs" "failed: item A did not run$why" "" "" "" "$cmd"
fi

free_prompt=$(mem PROMPT free)
free_menu=$(mem MENU free)
if [ -n "$free_prompt" ] && [ -n "$free_menu" ]; then
  row "$section" "Conventional memory free for a program" \
    "from the menu $(thousands $((free_menu * 16))) bytes" \
    "from the prompt $(thousands $((free_prompt * 16))) bytes: $(thousands $(((free_prompt - free_menu) * 16))) bytes less (launcher and the command interpreter it starts)" \
    "" "" "$cmd"
else
  row "$section" "Conventional memory free for a program" "failed: no report from the menu$why" \
    "${free_prompt:+from the prompt $(thousands $((free_prompt * 16))) bytes}" "" "" "$cmd"
fi

# One tick is 65536 / 1193182 s.
ticks=$(awk '$1 == "TICK" { print $2 }' "$work/probe.txt")
count=$(echo "$ticks" | grep -c . || true)
if [ "$count" -ge 2 ]; then
  first=$(echo "$ticks" | head -n 1)
  last=$(echo "$ticks" | tail -n 1)
  # The count starts again at midnight (1800B0h ticks a day).
  trip=$(awk -v a="$first" -v b="$last" -v n="$count" \
    'BEGIN { if (b < a) b += 1573040; printf "%.1f", (b - a) * 65536 / 1193.182 / (n - 1) }')
  row "$section" "Round trip: choosing an item until the menu is back" \
    "$trip ms" "BIOS ticks $first to $last over $((count - 1)) round trips, cycles=fixed 30000 (emulated time)" \
    "" "" "$cmd"
else
  row "$section" "Round trip: choosing an item until the menu is back" \
    "failed: item B ran $count times$why" "" "" "" "$cmd"
fi
