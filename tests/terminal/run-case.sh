#!/bin/sh
# One run of the real terminal programs under tmux at 80 x 25: keys sent with
# send-keys, screens read with capture-pane.
#   run-case.sh CASE VAKO VAKOSIM
# Each run has its own tmux server and temporary folders, so runs may go in
# parallel; nothing outside the temporary folder is touched.
set -eu
case_name=$1
vako=$2
vakosim=$3
here=$(cd "$(dirname "$0")" && pwd)

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vako-term.XXXXXX")
sock="vako-test-$$"
finish() {
    tmux -L "$sock" kill-server 2>/dev/null || true
    rm -rf "$tmp"
}
trap finish EXIT INT TERM

fail() {
    echo "FAIL ($case_name): $*" >&2
    echo "--- screen:" >&2
    pane >&2 || true
    exit 1
}

# Starts a shell in the pane (a UTF-8 locale, as most users have); the programs are then typed at its prompt, as
# a user would, so that the terminal's own state before and after can be seen.
start() {
    tmux -L "$sock" -f /dev/null new-session -d -s t -x 80 -y 25 \
        "env -i PATH=/usr/bin:/bin HOME=$tmp/home TERM=tmux-256color LANG=${term_lang:-C.UTF-8} SHELL=${1:-/bin/sh} PS1='\$ ' /bin/sh"
    mkdir -p "$tmp/home"
    wait_for '$'
}

pane() { tmux -L "$sock" capture-pane -p -t t; }
pane_colours() { tmux -L "$sock" capture-pane -p -e -t t > "$tmp/pane.esc"; perl "$here/grid.pl" pane "$tmp/pane.esc"; }
send() { tmux -L "$sock" send-keys -t t "$@"; }
type_text() { tmux -L "$sock" send-keys -t t -l "$1"; }
pane_var() { tmux -L "$sock" display-message -p -t t "#{$1}"; }

# Waits up to 5 s for a text on the screen.
wait_for() {
    i=0
    while ! pane | grep -qF -- "$1"; do
        i=$((i + 1))
        [ $i -lt 100 ] || fail "never saw: $1"
        sleep 0.05
    done
}

wait_gone() {
    i=0
    while pane | grep -qF -- "$1"; do
        i=$((i + 1))
        [ $i -lt 100 ] || fail "still there: $1"
        sleep 0.05
    done
}

# Waits up to 5 s for a command to succeed; fails with the message if not.
wait_until() {
    what=$1
    shift
    i=0
    while ! "$@"; do
        i=$((i + 1))
        [ $i -lt 100 ] || fail "$what"
        sleep 0.05
    done
}
third_shows_menu() { tmux -L "$sock" capture-pane -p -t t:third | grep -qF 'F10 Skall'; }

# Runs vako at the prompt; its exit status lands in $tmp/status.
run_vako() {
    type_text "${vako_env:-} '$vako' --data '$tmp/data' $*; echo \"status=\$?\" > '$tmp/status'"
    send Enter
    wait_for "${menu_shown:-F10 Skall}"
}

wait_status() {
    i=0
    while [ ! -s "$tmp/status" ]; do
        i=$((i + 1))
        [ $i -lt 100 ] || fail "vako did not end"
        sleep 0.05
    done
    cat "$tmp/status"
}

# The screen without the clock (row 3, columns 31 to 49), which follows
# different clocks in vako and vakosim.
mask_clock() { perl -CSD -pe 'substr($_, 30, 19) = " " x 19 if $. == 3 && length($_) > 49'; }
mask_clock_grid() { perl -pe 'if ($. == 3) { my @c = split / /; @c[30 .. 48] = ("-") x 19; $_ = join " ", @c }'; }

menu_item_row() { pane | sed -n "$1p"; }

# Item B, made with F2, leaves a mark in $tmp/ran when it runs; the bar is on
# it afterwards.
make_item_b() {
    send Down F2
    wait_for 'Startkommando'
    type_text 'Merke'
    send Enter Enter
    send Enter
    type_text "touch '$tmp/ran'"
    send Enter Enter
    wait_gone 'Startkommando'
    menu_item_row 10 | grep -qF 'B -  Merke' || fail "item B was not made"
}

# A click as the terminal reports it (the SGR form), written into the pane:
# tmux's own mouse is off, so the bytes reach the program as they are.
#   click BUTTON COLUMN ROW   (button 0 left, 2 right; cells from 1)
click() { type_text "$(printf '\033[<%d;%d;%dM' "$1" "$2" "$3")"; }
# The column (from 1) where a text starts on a row of the pane.
column_of() { pane | sed -n "$1p" | perl -CSD -ne "print index(\$_, '$2') + 1"; }
# The colour of column 8 of a row: on an item's row, whether the bar is on it.
row_colour() { pane_colours | sed -n "$1p" | cut -d' ' -f8; }
bar_on() { [ "$(row_colour "$1")" = "$bar" ]; }

# Fails when item B ran (after a moment for it to start).
check_item_b_not_run() {
    sleep 0.3
    [ ! -e "$tmp/ran" ] || fail "$1 ran item B"
    pane | grep -qF 'F10 Skall' || fail "$1 left the menu"
}

case $case_name in
main_menu)
    # The menu as vakosim draws it after the same keys: text and colours.
    mkdir -p "$tmp/simdata" "$tmp/screens"
    printf 'key Down Down Right\nsnap menu\n' > "$tmp/keys"
    "$vakosim" vakomain --lang no --linux-forms --dir "$tmp/simdata" --keys "$tmp/keys" --screens "$tmp/screens" >/dev/null || true
    [ -s "$tmp/screens/menu.txt" ] || fail "vakosim wrote no screen"
    start
    run_vako
    send Down Down Right
    wait_for 'J -'
    sleep 0.3
    pane | sed 's/ *$//' | mask_clock > "$tmp/got.txt"
    sed 's/ *$//' "$tmp/screens/menu.txt" | mask_clock > "$tmp/want.txt"
    diff "$tmp/want.txt" "$tmp/got.txt" >&2 || fail "text differs from vakosim's"
    pane_colours | mask_clock_grid > "$tmp/got.grid"
    perl "$here/grid.pl" bin "$tmp/screens/menu.bin" | mask_clock_grid > "$tmp/want.grid"
    diff "$tmp/want.grid" "$tmp/got.grid" >&2 || fail "colours differ from vakosim's"
    ;;

english)
    # An English locale: the menu as vakosim draws it in English with the
    # Linux forms, the item editor's labels and its Y, F1 and F6 in English,
    # F9 naming free, the closing line naming vako.
    mkdir -p "$tmp/simdata" "$tmp/screens"
    printf 'snap menu\n' > "$tmp/keys"
    "$vakosim" vakomain --lang en --linux-forms --dir "$tmp/simdata" --keys "$tmp/keys" \
        --screens "$tmp/screens" >/dev/null || true
    [ -s "$tmp/screens/menu.txt" ] || fail "vakosim wrote no screen"
    term_lang=en_US.UTF-8 menu_shown='F10 Shell' start
    term_lang=en_US.UTF-8 menu_shown='F10 Shell' run_vako
    sleep 0.3
    pane | sed 's/ *$//' | mask_clock > "$tmp/got.txt"
    sed 's/ *$//' "$tmp/screens/menu.txt" | mask_clock > "$tmp/want.txt"
    diff "$tmp/want.txt" "$tmp/got.txt" >&2 || fail "text differs from vakosim's"
    pane | grep -qF 'M A I N   M E N U' || fail "no English heading"
    send F2
    wait_for 'Start command'
    type_text 'Mark'
    send Enter J N Enter
    type_text 'true'
    send Enter
    wait_for 'Wait for a key?'
    send Y
    wait_gone 'Start command'
    menu_item_row 8 | grep -qF 'A -  Mark' || fail "item A was not made"
    send F2
    wait_for 'Wait for a key?     [Yes]'
    pane | grep -qF 'Is this a submenu?       [No ]' || fail "J made a submenu"
    send Escape
    wait_gone 'Start command'
    send F1
    wait_for 'Program menu for MS-DOS'
    send Escape
    wait_gone 'Program menu for MS-DOS'
    send F6
    wait_for 'Minutes before the screen is blanked'
    send Escape
    wait_gone 'Minutes before the screen is blanked'
    send F9
    wait_for 'Running: "free -h"'
    wait_for 'Press a key to return to the menu'
    send x
    wait_for 'F10 Shell'
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "exit status $(cat "$tmp/status")"
    wait_for 'start the menu again if you wish.'
    pane | grep -qF 'Type vako and press <Return> to' || fail "no closing message"
    ;;

item_runs)
    # An item made with F2 runs its command in its directory; the menu comes
    # back with the bar on the same item, after the key prompt it asked for.
    mkdir -p "$tmp/Work_Dir"
    start
    run_vako "--drive D='$tmp'"
    send Down Down F2
    wait_for 'Startkommando'
    type_text 'Vis mappe'
    send Enter Enter
    type_text 'd:\work_dir\'
    send Enter
    type_text 'pwd > where.txt; echo command-output-here'
    send Enter
    send J
    wait_gone 'Startkommando'
    send Enter
    wait_for "$(printf 'Trykk en tast for \303\245 returnere til menyen')"
    pane | grep -qF 'command-output-here' || fail "the command's output is not above the prompt"
    pane | tail -1 | grep -qF 'Trykk en tast' || fail "the prompt is not on the last row"
    [ "$(cat "$tmp/Work_Dir/where.txt" 2>/dev/null)" = "$tmp/Work_Dir" ] || fail "ran in the wrong folder"
    send x
    wait_for 'F10 Skall'
    # Item C (third row of items) carries the bar: its cells have the bar's colour.
    pane_colours > "$tmp/grid"
    bar=$(sed -n 12p "$tmp/grid" | cut -d' ' -f8)
    plain=$(sed -n 8p "$tmp/grid" | cut -d' ' -f8)
    menu_item_row 12 | grep -qF 'C -  Vis mappe' || fail "item C is not shown"
    [ "$bar" != "$plain" ] || fail "the bar is not on item C"
    ;;

missing_folder)
    # An item whose folder does not exist: nothing runs, and the menu comes
    # straight back (no key prompt, though the item asks for one) naming it.
    start
    run_vako
    send F2
    wait_for 'Startkommando'
    type_text 'Borte'
    send Enter Enter
    type_text 'c:\no\such\folder'
    send Enter
    type_text 'touch ran.txt'
    send Enter J
    wait_gone 'Startkommando'
    send Enter
    wait_for 'Finner ikke katalogen C:\no\such\folder.  Trykk ESC'
    pane | grep -qF 'Trykk en tast' && fail "a key prompt came first"
    send Escape
    wait_gone 'Finner ikke katalogen'
    menu_item_row 8 | grep -qF 'A -  Borte' || fail "the menu is not back"
    # A drive with no folder (see --drive) counts the same.
    send Down F2
    wait_for 'Startkommando'
    type_text 'Ingen stasjon'
    send Enter Enter
    type_text 'q:\'
    send Enter
    type_text 'touch ran.txt'
    send Enter J
    wait_gone 'Startkommando'
    send Enter
    wait_for 'Finner ikke katalogen Q:\.  Trykk ESC'
    send Escape
    wait_gone 'Finner ikke katalogen'
    [ ! -e "$tmp/data/ran.txt" ] || fail "the command ran in the menu's folder"
    ;;

root_folder)
    # C:\ typed as an item's directory is the root of C: (/), not the drive's
    # current directory, which is the menu's folder.
    start
    run_vako
    send F2
    wait_for 'Startkommando'
    type_text 'Rot'
    send Enter Enter
    type_text 'c:\'
    send Enter
    type_text "pwd > $tmp/where.txt"
    send Enter Enter
    wait_gone 'Startkommando'
    send Enter
    wait_for 'F10 Skall'
    i=0
    while [ ! -s "$tmp/where.txt" ] && [ $i -lt 100 ]; do i=$((i + 1)); sleep 0.05; done
    [ "$(cat "$tmp/where.txt" 2>/dev/null)" = / ] || fail "ran in $(cat "$tmp/where.txt" 2>/dev/null), not in /"
    ;;

shell_exit)
    # F10 opens $SHELL (bash, then a POSIX sh); EXIT, as typed on DOS, returns.
    for shell in /bin/bash /bin/sh; do
        [ -x "$shell" ] || continue
        rm -f "$tmp/status"
        # A server of its own for each shell: a new session on a server that
        # is still shutting down fails ("server exited unexpectedly").
        sock="vako-test-$$-$(basename "$shell")"
        start "$shell"
        run_vako
        send F10
        wait_for 'Skriv EXIT og trykk <Return>'
        type_text 'echo "in the shell: $PWD"'
        send Enter
        wait_for 'in the shell: /'
        type_text 'EXIT'
        send Enter
        wait_for 'F10 Skall'
        send M-x
        [ "$(wait_status)" = "status=0" ] || fail "$shell: bad exit"
        tmux -L "$sock" kill-server
    done
    ;;

quit)
    # Alt+X: the closing message on the normal screen, exit status 0.
    start
    stty_before=$(tmux -L "$sock" display-message -p -t t '#{pane_tty}')
    run_vako
    [ "$(pane_var alternate_on)" = 1 ] || fail "the menu is not on the alternate screen"
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "exit status $(cat "$tmp/status")"
    wait_for "$(printf 'starte menyen igjen hvis det er \303\270nskelig.')"
    pane | grep -qF "$(printf 'Skriv vako og trykk <Return> for \303\245')" || fail "no closing message"
    [ "$(pane_var alternate_on)" = 0 ] || fail "still on the alternate screen"
    ;;

sigterm)
    # SIGTERM (and the others handled alike) leaves the terminal as it was.
    start
    type_text "stty -g > '$tmp/stty.before'"
    send Enter
    run_vako
    pkill -TERM -f -- "--data $tmp/data" || fail "no vako to end"
    wait_status >/dev/null
    type_text "stty -g > '$tmp/stty.after'"
    send Enter
    i=0
    while [ ! -s "$tmp/stty.after" ]; do i=$((i + 1)); [ $i -lt 100 ] || fail "no stty"; sleep 0.05; done
    cmp -s "$tmp/stty.before" "$tmp/stty.after" || fail "terminal modes changed"
    [ "$(pane_var alternate_on)" = 0 ] || fail "still on the alternate screen"
    [ "$(pane_var cursor_flag)" = 1 ] || fail "cursor left hidden"
    [ "$(pane_var keypad_cursor_flag)" = 0 ] || fail "keypad mode left on"
    [ "$(pane_var mouse_any_flag)" = 0 ] || fail "mouse reports left on"
    ;;

resize)
    # Smaller than 80 x 25: a message until it grows; any resize redraws.
    start
    run_vako
    tmux -L "$sock" resize-window -t t -x 70 -y 20
    wait_for 'Vinduet er for lite (70 x 20)'
    send Down  # not seen, so not acted on
    tmux -L "$sock" resize-window -t t -x 100 -y 30
    wait_for 'F10 Skall'
    pane | sed -n 25p | grep -qF "$(printf '\342\225\232')" || fail "the menu is not redrawn at the top left"
    pane_colours > "$tmp/grid"
    a=$(sed -n 8p "$tmp/grid" | cut -d' ' -f8)
    b=$(sed -n 10p "$tmp/grid" | cut -d' ' -f8)
    [ "$a" != "$b" ] || fail "a key typed while too small moved the bar"
    ;;

no_terminal)
    # Not a terminal on stdin or stdout: a clear message and exit status 1.
    set +e
    "$vako" --data "$tmp/data" < /dev/null > "$tmp/out" 2> "$tmp/err"
    status=$?
    set -e
    [ $status -eq 1 ] || fail "exit status $status"
    grep -qF 'must be a terminal' "$tmp/err" || fail "no message: $(cat "$tmp/err")"
    ;;

terminals)
    # The main menu on many kinds of terminal and locale: the whole frame in
    # the glyphs the row expects (UTF-8, or the line-drawing set's letters,
    # which is what the pane holds for them), nothing stray, the same text as
    # vakosim draws, and a bar that stands out by its attributes alone.
    mkdir -p "$tmp/simdata" "$tmp/screens"
    printf 'snap menu\n' > "$tmp/keys"
    for adapter in vga mono; do
        rm -rf "$tmp/simdata"/*
        "$vakosim" vakomain --lang no --linux-forms --adapter $adapter --dir "$tmp/simdata" --keys "$tmp/keys" \
            --screens "$tmp/screens" >/dev/null || true
        sed 's/ *$//' "$tmp/screens/menu.txt" | mask_clock > "$tmp/want.$adapter.utf8"
        perl -CSD -Mutf8 -pe 'tr/═─║│╔┌╗┐╚└╝┘╠╟├╣╢┤╤┬╦╧┴╩╪┼╬/qqxxllkkmmjjtttuuuwwwvvvnnn/' \
            "$tmp/want.$adapter.utf8" > "$tmp/want.$adapter.line"
    done
    start
    while read -r term locale extra; do
        row="$term $locale $extra"
        case "$term $extra" in
        xterm-mono*|vt100*|vt220*|*NO_COLOR*) adapter=mono ;;
        *) adapter=vga ;;
        esac
        glyphs=line
        [ "$locale" = C.UTF-8 ] && glyphs=utf8
        rm -f "$tmp/status"
        type_text "env TERM=$term LC_ALL=$locale $extra '$vako' --data '$tmp/data'; echo \"status=\$?\" > '$tmp/status'"
        send Enter
        wait_for 'F10 Skall'
        sleep 0.2
        pane | sed 's/ *$//' | mask_clock > "$tmp/got"
        diff "$tmp/want.$adapter.$glyphs" "$tmp/got" >&2 || fail "$row: the screen differs"
        tmux -L "$sock" capture-pane -p -e -t t > "$tmp/pane.esc"
        # Item A carries the bar; item B (two rows lower) does not.
        bar=$(sed -n 8p "$tmp/pane.esc" | grep -o "$(printf '\033')\[[0-9;]*m" | tr -d '\n')
        plain=$(sed -n 10p "$tmp/pane.esc" | grep -o "$(printf '\033')\[[0-9;]*m" | tr -d '\n')
        [ "$bar" != "$plain" ] || fail "$row: the bar looks like the other items"
        # Without colour not one colour is set, only bright, underline, reverse.
        if [ $adapter = mono ] &&
            grep -qE "$(printf '\033')\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;[0-9;]*)?m" "$tmp/pane.esc"; then
            fail "$row: colours on a screen without colour"
        fi
        send M-x
        [ "$(wait_status)" = "status=0" ] || fail "$row: exit $(cat "$tmp/status")"
        type_text 'clear'
        send Enter
    done <<ROWS
tmux-256color C.UTF-8
tmux-256color C
screen-256color C.UTF-8
screen-256color C
xterm-256color C.UTF-8
xterm-256color C
xterm C.UTF-8
xterm C
xterm-mono C.UTF-8
xterm-mono C
linux C.UTF-8
linux C
vt100 C.UTF-8
vt100 C
vt220 C.UTF-8
vt220 C
tmux-256color C.UTF-8 NO_COLOR=1
ROWS
    ;;

split_escape)
    # Down arrives as Esc and, some time later, "[B" (a slow link). In time it
    # is Down; late, its rest is dropped: it never runs item B. The delay is
    # set short here, so that both happen.
    start
    vako_env=ESCDELAY=50 run_vako
    make_item_b
    for ms in 20 60 150; do
        send Escape
        sleep "0.$(printf '%03d' $ms)"
        type_text '[B'
        check_item_b_not_run "Esc and [B $ms ms later"
    done
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "bad exit"
    ;;

paste)
    # A bracketed paste: ignored on the menu screen, typed into a text field
    # as characters (its line end dropped, not taken as Return).
    start
    run_vako
    make_item_b
    tmux -L "$sock" set-buffer -- 'B'
    tmux -L "$sock" paste-buffer -p -t t
    check_item_b_not_run "a paste of B on the menu screen"
    send F2
    wait_for 'Startkommando'
    tmux -L "$sock" set-buffer -- "$(printf 'Lim inn\nB')"
    tmux -L "$sock" paste-buffer -p -t t
    wait_for 'Lim innB'
    pane | grep -qF 'Startkommando' || fail "the paste ended the field"
    send Escape
    wait_gone 'Startkommando'
    check_item_b_not_run "a paste into the field"
    ;;

mouse)
    # Clicks: on item B the bar moves there, on B again it runs; a click on a
    # label of the key help acts as that key. The shell that F10 opens gets
    # the terminal without mouse reports; they are on again when the menu is
    # back, and off once vako has ended.
    start
    run_vako
    [ "$(pane_var mouse_sgr_flag)" = 1 ] || fail "mouse reports are not on in SGR form"
    [ "$(pane_var mouse_all_flag)" = 0 ] || fail "motion reports are on"
    make_item_b
    send Up
    sleep 0.2
    bar=$(row_colour 8)
    plain=$(row_colour 10)
    [ "$bar" != "$plain" ] || fail "the bar is not on item A"
    col=$(column_of 10 'B -  Merke')
    click 0 "$col" 10
    wait_until "a click on item B did not move the bar there" bar_on 10
    [ "$(row_colour 8)" = "$plain" ] || fail "the bar is still on item A too"
    [ ! -e "$tmp/ran" ] || fail "the first click ran item B"
    click 0 "$col" 10
    wait_until "a second click on item B did not run it" test -e "$tmp/ran"
    wait_for 'F10 Skall'
    click 0 "$(column_of 23 'F10 Skall')" 23
    wait_for 'Skriv EXIT og trykk <Return>'
    [ "$(pane_var mouse_any_flag)" = 0 ] || fail "the shell got the terminal with mouse reports on"
    type_text 'exit'
    send Enter
    wait_for 'F10 Skall'
    wait_until "mouse reports are not on again after the shell" test "$(pane_var mouse_sgr_flag)" = 1
    click 0 "$(column_of 24 'Alt+X Avslutt')" 24
    [ "$(wait_status)" = "status=0" ] || fail "a click on Alt+X did not end vako"
    [ "$(pane_var mouse_any_flag)" = 0 ] || fail "mouse reports left on"
    ;;

no_mouse)
    # --no-mouse: the terminal's mouse is left alone (no reports turned on),
    # and click reports that come anyway do nothing.
    start
    run_vako --no-mouse
    [ "$(pane_var mouse_any_flag)" = 0 ] || fail "mouse reports are on"
    make_item_b
    send Up
    sleep 0.2
    bar=$(row_colour 8)
    col=$(column_of 10 'B -  Merke')
    click 0 "$col" 10
    click 0 "$col" 10
    check_item_b_not_run "a click with --no-mouse"
    [ "$(row_colour 8)" = "$bar" ] || fail "a click with --no-mouse moved the bar"
    ;;

options)
    # --version prints the name and version; a bad option is one line on
    # standard error that names it, and exit status 2.
    "$vako" --help | grep -qF -- '--no-mouse' || fail "vako --help does not list --no-mouse"
    for tool in "$vako" "$(dirname "$vako")/vakoinst"; do
        name=$(basename "$tool")
        "$tool" --version > "$tmp/out" || fail "$name --version failed"
        grep -qxE "$name [0-9]+\.[0-9]+\.[0-9]+" "$tmp/out" || fail "$name --version: $(cat "$tmp/out")"
        set +e
        "$tool" --frobnicate > "$tmp/out" 2> "$tmp/err"
        status=$?
        set -e
        [ $status -eq 2 ] || fail "$name: bad option gave exit status $status"
        [ ! -s "$tmp/out" ] || fail "$name: bad option wrote to standard output"
        [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "$name: bad option message is not one line: $(cat "$tmp/err")"
        grep -qF -- '--frobnicate' "$tmp/err" && grep -qF -- '--help' "$tmp/err" ||
            fail "$name: bad option message: $(cat "$tmp/err")"
    done
    ;;

folder_under_menu_name)
    # A folder holds the first submenu name: vako passes it, as DOS does, and
    # the folder stays a folder.
    mkdir -p "$tmp/data/VAKO0001.VKO"
    start
    run_vako
    send F2
    wait_for 'Startkommando'
    type_text 'Arkiv'
    send Enter
    send J
    wait_for 'A -  Arkiv'
    wait_until "no VAKO0002.VKO" test -f "$tmp/data/VAKO0002.VKO"
    [ -d "$tmp/data/VAKO0001.VKO" ] || fail "the folder is gone"
    [ -z "$(ls -A "$tmp/data/VAKO0001.VKO")" ] || fail "something was written into the folder"
    ;;

second_vako)
    # A second vako on a folder in use says so in one line, names the first
    # one's process and leaves the folder alone; once the first is killed
    # outright, the folder is free again.
    start
    run_vako
    listing() { ls -l --time-style=full-iso "$tmp/data"; }
    listing > "$tmp/before"
    # New windows get the tmux server's environment, not the pane's locale.
    printf "'%s' --lang no --data '%s' 2> '%s'\necho \$? > '%s'\n" "$vako" "$tmp/data" "$tmp/err" \
        "$tmp/status2" > "$tmp/again.sh"
    tmux -L "$sock" new-window -d -t t -n second "sh '$tmp/again.sh'; sleep 30"
    wait_until "the second vako did not end" test -s "$tmp/status2"
    [ "$(cat "$tmp/status2")" = 1 ] || fail "second vako: exit status $(cat "$tmp/status2")"
    [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "not one line: $(cat "$tmp/err")"
    pid=$(sed -n 's/.*in use by another vako (process \([0-9]*\)).*/\1/p' "$tmp/err")
    [ -n "$pid" ] || fail "no process id: $(cat "$tmp/err")"
    listing | diff "$tmp/before" - >&2 || fail "the second vako touched the folder"
    kill -9 "$pid"
    [ "$(wait_status)" = "status=137" ] || fail "process $pid was not the first vako"
    tmux -L "$sock" new-window -d -t t -n third "sh '$tmp/again.sh'"
    wait_until "the folder stayed locked" third_shows_menu
    ;;

*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
