#!/bin/sh
# vako beside `dialog --menu` and `whiptail --menu` (the same 14 items), all in
# one tmux pane of 80 x 25, each run under ptyrec, which times and counts what
# the program sends and plays the keys as the terminal would. The runs go in
# rounds: in each, every program's frame on each TERM and its round trips,
# the first program of a round another each time, so that a slow moment of
# the machine hits all alike. The timings show their minimum and, when their
# runs scatter too widely to be held against one another, say so.
# The frames are measured twice: with the pane's own TERM (tmux-256color) and
# with TERM=xterm-256color, as when xterm's settings come along into tmux.
# Beside vako's frames stand those of bench/ncurses_draw: the same cells of
# the simulated PC drawn by ncursesw's own screen update.
#   bench/terminal.sh BUILD_DIR WORK_DIR    rows for bench/run on standard output
# BENCH_RUNS (default 11): rounds, so runs for each median.
set -eu
build=$(cd "$1" && pwd)
work=$2/terminal
mkdir -p "$work"
. "$(dirname "$0")/rows.sh"
runs=${BENCH_RUNS:-11}
section="Terminal, tmux 80x25"
frame_terms="tmux-256color xterm-256color"

rec=$build/bench/ptyrec
vako=$build/vako
if [ ! -x "$rec" ] || ! command -v tmux >/dev/null; then
  row "$section" "all figures" "not built" "ptyrec or tmux missing" "" "" ""
  exit 0
fi
have_vako=yes
[ -x "$vako" ] || have_vako=""
ncurses_draw=$build/bench/ncurses_draw

# ---- the programs and their menus --------------------------------------------
data=$work/vako-data
mkdir -p "$data"
"$build/bench/bench_sim" menu "$data/VAKO0000.VKO" 'C:\' true
items=""
for l in A B C D E F G H I J K L M N; do items="$items $l 'Program $l'"; done
title="'H O V E D M E N Y'"
peer_args="--menu $title 25 80 14$items"
# The round trip of a peer: a shell loop around it, as a user would write.
for p in dialog whiptail; do
  cat >"$work/$p-loop.sh" <<EOF
while choice=\$($p $peer_args 3>&1 1>&2 2>&3); do
  case \$choice in A) true ;; esac
done
EOF
done

# The same locale and Esc wait for all.
env_all="env LC_ALL=C.UTF-8 ESCDELAY=50"
cmd_vako="$env_all $vako --data $data"
cmd_dialog="$env_all dialog $peer_args"
cmd_whiptail="$env_all whiptail $peer_args"
cmd_ncurses="$env_all $ncurses_draw $data"
trip_vako=$cmd_vako
trip_dialog="$env_all sh $work/dialog-loop.sh"
trip_whiptail="$env_all sh $work/whiptail-loop.sh"
quit_vako=alt-x
quit_dialog=esc
quit_whiptail=esc
quit_ncurses=alt-x
programs="vako dialog whiptail"
[ -n "$have_vako" ] || programs="dialog whiptail"
for p in dialog whiptail; do
  command -v $p >/dev/null || programs=$(echo "$programs" | sed "s/ *$p//")
done
# ncurses_draw only draws the two pictures: it takes part in the frame runs.
frame_programs=$programs
[ -x "$ncurses_draw" ] && frame_programs="$programs ncurses"

# ---- one tmux server of our own -------------------------------------------------
server=vako-bench-$$
t() { tmux -L "$server" -f /dev/null "$@"; }
term=screen
infocmp tmux-256color >/dev/null 2>&1 && term=tmux-256color
t new-session -d -s bench -x 80 -y 25
socket=$(t display -p '#{socket_path}')
trap 't kill-server 2>/dev/null || true; rm -f "$socket"' EXIT
t set -g status off
t set -g remain-on-exit on
t set -g default-terminal "$term"

# Runs a shell command in the pane and waits for it to end.
in_pane() {
  t respawn-pane -k -t bench "$1; tmux -L $server wait-for -S bench-done"
  timeout 120 tmux -L "$server" wait-for bench-done || echo "bench: a terminal run did not end: $1" >&2
}
pane_flags() { t display -p -t bench "$1"; }
eval_var() { eval "echo \"\$$1_$2\""; }

frame_steps() { echo "align 100; start; quiet frame; align 100; key down; quiet move; memory mem; key $1; wait"; }
idle_steps() { echo "align 100; start; quiet frame; align 500; idle idle 10; key $1; wait"; }
trips_per_round=3
trip_steps() {
  s="align 100; start; quiet frame"
  k=0
  while [ $k -lt "$trips_per_round" ]; do s="$s; align 100; key enter; quiet trip"; k=$((k + 1)); done
  echo "$s; key $1; wait"
}
# The words after the first, turned by the first: the order of round N.
turn() {  # N word...
  n=$1
  shift
  [ $# -gt 0 ] || return 0
  k=$((n % $#))
  while [ $k -gt 0 ]; do
    w=$1
    shift
    set -- "$@" "$w"
    k=$((k - 1))
  done
  echo "$@"
}

# ---- the runs ---------------------------------------------------------------------
known_terms=""
for ft in $frame_terms; do
  infocmp "$ft" >/dev/null 2>&1 && known_terms="$known_terms $ft"
done
frame_terms=$known_terms
i=0
while [ $i -lt "$runs" ]; do
  for ft in $(turn $i $frame_terms); do
    for p in $(turn $i $frame_programs); do
      in_pane "$rec --out $work/$p.$ft.frames --steps '$(frame_steps "$(eval_var quit $p)")' -- env TERM=$ft $(eval_var cmd $p)"
    done
  done
  for p in $(turn $i $programs); do
    in_pane "$rec --out $work/$p.trips --steps '$(trip_steps "$(eval_var quit $p)")' -- $(eval_var trip $p)"
  done
  i=$((i + 1))
done
# Idle is CPU time, not wall-clock time: a busy machine hardly moves it.
for p in $programs; do
  in_pane "$rec --out $work/$p.idle --steps '$(idle_steps "$(eval_var quit $p)")' -- $(eval_var cmd $p)"
done

# The terminal after vako ends each way: stty settings as before, the normal
# screen, the cursor shown, the cursor keys and keypad in normal mode. The
# pane's shell stays until the flags are read: tmux hides the cursor of a
# pane whose process has ended.
restore_check() {  # how
  w=$work/restore-$1
  rm -rf "$w"
  mkdir -p "$w"
  t respawn-pane -k -t bench "trap : INT TERM HUP; stty -g > $w/before; sh -c 'echo \$\$ > $w/pid; exec $cmd_vako'; echo \$? > $w/status; stty -g > $w/after; tmux -L $server wait-for -S bench-done; exec sleep 60"
  n=0
  while [ "$(pane_flags '#{alternate_on}')" != 1 ] && [ $n -lt 100 ]; do sleep 0.05; n=$((n + 1)); done
  sleep 0.3
  wrong=""
  case $1 in
    exit) t send-keys -t bench M-x ;;
    # Ctrl-C is one of the menu's keys: vako goes on, and Alt+X ends it.
    Ctrl-C)
      t send-keys -t bench C-c
      sleep 0.3
      kill -0 "$(cat "$w/pid")" 2>/dev/null || wrong=" Ctrl-C ended vako"
      t send-keys -t bench M-x ;;
    SIGINT) kill -INT "$(cat "$w/pid")" ;;
    SIGTERM) kill -TERM "$(cat "$w/pid")" ;;
    SIGHUP) kill -HUP "$(cat "$w/pid")" ;;
  esac
  if ! timeout 10 tmux -L "$server" wait-for bench-done; then
    echo "$1 still running"
    kill -KILL "$(cat "$w/pid")" 2>/dev/null || true
    timeout 10 tmux -L "$server" wait-for bench-done || true
    return
  fi
  flags=$(pane_flags '#{alternate_on}#{cursor_flag}#{keypad_cursor_flag}#{keypad_flag}')
  cmp -s "$w/before" "$w/after" || wrong="$wrong stty"
  [ "$flags" = 0100 ] || wrong="$wrong screen/cursor/keypad=$flags"
  if [ -z "$wrong" ]; then echo "$1 ok"; else echo "$1 NOT restored:$wrong"; fi
}
# Each way three times: a fault that shows only now and then shows as 2/3.
restore=""
if [ -n "$have_vako" ]; then
  for how in exit Ctrl-C SIGINT SIGTERM SIGHUP; do
    good=0
    faults=""
    for k in 1 2 3; do
      r=$(restore_check $how)
      if [ "$r" = "$how ok" ]; then good=$((good + 1)); else faults=" (${r#"$how "})"; fi
    done
    restore="$restore${restore:+, }$how $good/3$faults"
  done
fi

# ---- the figures ------------------------------------------------------------------
field() { [ -f "$1" ] && awk -v k="$2" -v c="$3" '$1 == k { print $c }' "$1"; }
ms() { awk '{ printf "%.1f\n", $1 / 1000 }'; }
# A timing's figures from the runs' microseconds: NAME_PROGRAM (the median in
# ms), NAME_min_PROGRAM and NAME_spread_PROGRAM (per cent), and NAME_show_PROGRAM,
# the median with the minimum beside it.
timing() {  # name, program, file, key
  us=$(field "$3" "$4" 2 || true)
  eval "$1_$2=\$(echo \"\$us\" | grep . | median | ms)"
  eval "$1_min_$2=\$(echo \"\$us\" | grep . | minimum | ms)"
  eval "$1_spread_$2=\$(echo \"\$us\" | grep . | spread)"
  eval "$1_show_$2="
  if [ -n "$(eval_var "$1" "$2")" ]; then
    eval "$1_show_$2=\"\$$1_$2 ms (min \$$1_min_$2)\""
  fi
}
# ", spread too wide to compare: vako 40 %, dialog 9 %" when one of the
# programs' runs scatter more than spread_limit; empty otherwise.
spread_note() {  # name, program...
  name=$1
  shift
  wide=""
  list=""
  for p in "$@"; do
    v=$(eval_var "${name}_spread" "$p")
    [ -n "$v" ] || continue
    [ -n "$(too_wide "$v")" ] && wide=yes
    list="$list${list:+, }$p $v %"
  done
  [ -n "$wide" ] && echo "; spread too wide to compare: $list"
  return 0
}
# The verdict, or ? when the runs scatter too widely for one.
timing_verdict() {  # verdict, spread note
  if [ -n "$2" ] && [ -n "$1" ]; then echo "?"; else echo "$1"; fi
}
for p in vako dialog whiptail; do
  eval "idle_cpu_$p=\$(field $work/$p.idle idle 2 | ms)"
  eval "wakeups_$p=\$(awk '\$1 == \"idle\" { printf \"%.1f\", \$3 / \$4 }' $work/$p.idle 2>/dev/null)"
  timing trip_ms $p "$work/$p.trips" trip
done

value() {  # figure variable, program, unit
  v=$(eval_var "$1" "$2")
  if [ -z "$v" ]; then
    if [ "$2" = vako ] && [ -z "$have_vako" ]; then echo "not built"; else echo "failed"; fi
  else echo "$v$3"; fi
}
peers() {  # figure variable, unit
  echo "dialog $(value "$1" dialog "$2"), whiptail $(value "$1" whiptail "$2")"
}
# The frame figures also stand beside ncursesw's update of the same cells.
frame_peers() {  # figure variable, unit
  v=$(eval_var "$1" ncurses)
  [ -x "$ncurses_draw" ] || v="not built"
  [ -n "$v" ] || v=failed
  case $v in not*|failed) ;; *) v="$v$2" ;; esac
  echo "ncursesw update of the same cells $v; $(peers "$1" "$2")"
}
cmd_idle="in tmux 80x25: $rec --steps '$(idle_steps QUIT)' -- PROGRAM (vako: $cmd_vako, QUIT alt-x; peers: $env_all dialog|whiptail $peer_args, QUIT esc)"
cmd_trips="in tmux 80x25, $runs rounds taking turns with the other programs: $rec --steps 'align 100; start; quiet frame; $trips_per_round x (align 100; key enter; quiet trip); key QUIT; wait' -- PROGRAM (vako as above; peers: sh $work/PEER-loop.sh)"
cmd_restore="in tmux 80x25: stty -g before and after $cmd_vako, ended by tmux send-keys M-x, C-c then M-x (Ctrl-C is a key: vako must go on), kill -INT / -TERM / -HUP; tmux display -p '#{alternate_on}#{cursor_flag}#{keypad_cursor_flag}#{keypad_flag}'"

# The figures of the frame runs on one TERM.
for ft in $frame_terms; do
  for p in vako ncurses dialog whiptail; do
    f=$work/$p.$ft.frames
    timing frame_ms $p "$f" frame
    eval "frame_bytes_$p=\$(field $f frame 3 | median)"
    eval "move_bytes_$p=\$(field $f move 3 | median)"
    eval "pss_$p=\$(field $f mem 2 | median)"
    eval "private_$p=\$(field $f mem 3 | median)"
    eval "rss_$p=\$(field $f exit 3 | sort -n | tail -n 1)"
  done
  s_ft="$section, TERM=$ft"
  faster_peer=$(printf '%s\n%s\n' "$frame_ms_dialog" "$frame_ms_whiptail" | grep . | sort -n | head -n 1)
  faster_name=dialog
  [ "$faster_peer" = "$frame_ms_dialog" ] || faster_name=whiptail
  frame_spread=$(spread_note frame_ms vako $faster_name)
  cmd_frames="in tmux 80x25, TERM=$ft, $runs rounds taking turns with the other programs and TERM: $rec --steps '$(frame_steps QUIT)' -- env TERM=$ft PROGRAM (vako: $cmd_vako, QUIT alt-x; ncursesw: $cmd_ncurses, QUIT alt-x; peers: $env_all dialog|whiptail $peer_args, QUIT esc)"
  row "$s_ft" "Start to first full frame (median of $runs)" "$(value frame_ms_show vako "")" \
    "$(frame_peers frame_ms_show "")$frame_spread" "no slower than the faster peer" \
    "$(timing_verdict "$(verdict "$frame_ms_vako" "<=" "$faster_peer")" "$frame_spread")" "$cmd_frames"
  row "$s_ft" "Bytes sent for the first frame (median)" "$(value frame_bytes vako "")" \
    "$(frame_peers frame_bytes "")" "" "" "$cmd_frames"
  row "$s_ft" "Bytes sent for one bar move (median)" "$(value move_bytes vako "")" \
    "$(frame_peers move_bytes "")" "no more than whiptail's" \
    "$(verdict "$move_bytes_vako" "<=" "$move_bytes_whiptail")" "$cmd_frames"
  row "$s_ft" "Memory at the menu: PSS (median, smaps_rollup)" "$(value pss vako " KB")" \
    "$(frame_peers pss " KB")" "no more than dialog's" "$(verdict "$pss_vako" "<=" "$pss_dialog")" "$cmd_frames"
  row "$s_ft" "Memory at the menu: private (median, smaps_rollup)" "$(value private vako " KB")" \
    "$(frame_peers private " KB")" "" "" "$cmd_frames"
  row "$s_ft" "Peak resident memory (wait4)" "$(value rss vako " KB")" "$(frame_peers rss " KB")" \
    "" "" "$cmd_frames"
done

section="$section, TERM=$term"
# What of the binary can be mapped at all: code and constants, no symbols.
code="not built"
if [ -n "$have_vako" ]; then
  code=$(size "$vako" 2>/dev/null | awk 'NR == 2 { print $1 }')
  if [ -n "$code" ]; then code="$(thousands "$code") bytes"; else code=failed; fi
fi
row "$section" "Code and constants of vako (text of size)" "$code" "" "" "" "size $vako"
row "$section" "CPU used while idle 10 s at the menu" "$(value idle_cpu vako " ms")" \
  "$(peers idle_cpu " ms")" "" "" "$cmd_idle"
row "$section" "Wake-ups a second while idle" "$(value wakeups vako "")" "$(peers wakeups "")" \
  "exactly 1" "$(verdict "$wakeups_vako" "==" 1.0)" "$cmd_idle"
trip_spread=$(spread_note trip_ms vako)
row "$section" "Round trip: item running true until the menu is back (median of $((runs * trips_per_round)))" \
  "$(value trip_ms_show vako "")" "$(peers trip_ms_show "") (shell loops)$trip_spread" "within 7 ms" \
  "$(timing_verdict "$(verdict "$trip_ms_vako" "<=" 7)" "$trip_spread")" "$cmd_trips"
met=""
if [ -n "$restore" ]; then
  met=yes
  case $restore in *[012]/3*) met=NO ;; esac
else
  restore="not built"
fi
row "$section" "Terminal restored after exit, Ctrl-C and exit, SIGINT, SIGTERM, SIGHUP" "$restore" "" \
  "restored every way" "$met" "$cmd_restore"
