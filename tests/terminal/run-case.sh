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

# The window the helpers below read and type into (another one: set win).
win=t
pane() { tmux -L "$sock" capture-pane -p -t "$win"; }
pane_colours() { tmux -L "$sock" capture-pane -p -e -t "$win" > "$tmp/pane.esc"; perl "$here/grid.pl" pane "$tmp/pane.esc" "$@"; }
send() { tmux -L "$sock" send-keys -t "$win" "$@"; }
type_text() { tmux -L "$sock" send-keys -t "$win" -l "$1"; }
pane_var() { tmux -L "$sock" display-message -p -t "$win" "#{$1}"; }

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

# Runs vako at the prompt; its exit status lands in $tmp/status (or in the
# file status_file names).
run_vako() {
    type_text "${vako_env:-} '$vako' --data '$tmp/data' $*; echo \"status=\$?\" > '$tmp/${status_file:-status}'"
    send Enter
    wait_for "${menu_shown:-F10 Skall}"
}

wait_status() {
    i=0
    while [ ! -s "$tmp/${status_file:-status}" ]; do
        i=$((i + 1))
        [ $i -lt 100 ] || fail "vako did not end"
        sleep 0.05
    done
    cat "$tmp/${status_file:-status}"
}

# The screen without the clock (row 3, columns 31 to 49), which follows
# different clocks in vako and vakosim.
mask_clock() { perl -CSD -pe 'substr($_, 30, 19) = " " x 19 if $. == 3 && length($_) > 49'; }
mask_clock_grid() { perl -pe 'if ($. == 3) { my @c = split / /; @c[30 .. 48] = ("-") x 19; $_ = join " ", @c }'; }

menu_item_row() { pane | sed -n "$1p"; }
# The character in a cell of the pane (row, column from 1).
char_at() { pane | sed -n "$1p" | perl -CSD -ne "print substr(\$_, $2 - 1, 1)"; }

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

# An item made with F2 on the bar's item: TEXT DIRECTORY COMMAND, no key
# prompt; the dialog is gone afterwards.
add_item() {
    send F2
    wait_for 'Startkommando'
    type_text "$1"
    send Enter Enter
    if [ -n "$2" ]; then type_text "$2"; fi
    send Enter
    type_text "$3"
    send Enter Enter
    wait_gone 'Startkommando'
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
    # Smaller than 80 x 25: a message within the width, naming the size
    # needed, until it grows; any resize redraws. Larger: the picture centred,
    # the rest in the terminal's own colours.
    start
    run_vako
    tmux -L "$sock" resize-window -t t -x 40 -y 20
    wait_for 'Vinduet er for lite (40 x 20)'
    pane | grep -qF 'minst 80 x 25' || fail "the note does not say the size needed"
    [ "$(pane | perl -CSD -ne 'print if length > 41' | wc -l)" -eq 0 ] || fail "the note is wider than the terminal"
    send Down  # not seen, so not acted on
    tmux -L "$sock" resize-window -t t -x 100 -y 30
    wait_for 'F10 Skall'
    # 30 rows, 100 columns: 2 rows above the picture, 10 columns left of it.
    [ "$(char_at 27 11)" = "$(printf '\342\225\232')" ] || fail "the menu is not centred"
    [ "$(char_at 3 11)" = "$(printf '\342\225\224')" ] || fail "the menu's top is not on row 3"
    tmux -L "$sock" capture-pane -p -e -t t -S 0 -E 0 | grep -q "$(printf '\033')\[[0-9;]*4[0-7]m" &&
        fail "the row above the picture is not in the terminal's colours"
    pane_colours 100 30 > "$tmp/grid"
    a=$(sed -n 10p "$tmp/grid" | cut -d' ' -f18)
    b=$(sed -n 12p "$tmp/grid" | cut -d' ' -f18)
    [ "$a" != "$b" ] || fail "a key typed while too small moved the bar"
    # A click lands on the cell it hits in the centred picture: item B.
    click 0 "$(column_of 12 'B -')" 12
    wait_until "a click on the centred picture missed item B" \
        test "$(pane_colours 100 30 | sed -n 12p | cut -d' ' -f18)" = "$a"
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

alt_keys)
    # Alt and a letter is one key, which the menu ignores: Alt+B never runs
    # item B, on the main menu or in a submenu (as Esc and B it would leave
    # the submenu and run it). A typed ø stays the letter. On an xterm the
    # terminal's "meta sends Esc" is on while vako runs, restored after.
    start
    tmux -L "$sock" pipe-pane -O -t t "cat >> '$tmp/out.bytes'"
    vako_env=TERM=xterm-256color run_vako
    grep -qF "$(printf '\033[?1036s\033[?1036h')" "$tmp/out.bytes" || fail "meta sends Esc was not switched on"
    make_item_b
    send M-b
    check_item_b_not_run "Alt+B on the main menu"
    send M-B
    check_item_b_not_run "Alt+Shift+B on the main menu"
    send Up F2
    wait_for 'Startkommando'
    type_text 'Arkiv'
    send Enter J
    wait_for 'A -  Arkiv'
    send Enter
    wait_for 'A R K I V'
    send M-b
    check_item_b_not_run "Alt+B in a submenu"
    pane | grep -qF 'A R K I V' || fail "Alt+B left the submenu"
    send F2
    wait_for 'Startkommando'
    type_text "$(printf 'B\303\270k')"
    wait_for "$(printf '[B\303\270k ')"
    send Escape
    wait_gone 'Startkommando'
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "Alt+X did not end vako"
    sleep 0.2
    tail -c 200 "$tmp/out.bytes" | grep -qF "$(printf '\033[?1036r')" || fail "meta sends Esc was not restored"
    ;;

ctrl_keys)
    # Ctrl+C, Ctrl+\ and Ctrl+Z are keys on the menu and in a dialog: vako
    # goes on, the edit is kept. During a command they are the command's:
    # Ctrl+C ends it (its status shown at the key prompt), Ctrl+Z does not
    # stop it for good, and vako survives both.
    start
    run_vako
    make_item_b
    send C-c 'C-\' C-z
    check_item_b_not_run "Ctrl+C, Ctrl+\\ and Ctrl+Z on the menu"
    send F2
    wait_for 'Startkommando'
    type_text 'Halv'
    send C-c 'C-\' C-z
    sleep 0.3
    pane | grep -qF '[Halv' || fail "the edit was lost"
    send Escape
    wait_gone 'Startkommando'
    # Item C: a long command, ended with Ctrl+C.
    send Down F2
    wait_for 'Startkommando'
    type_text 'Lang'
    send Enter Enter Enter
    type_text 'echo long-command-runs; sleep 30'
    send Enter Enter
    wait_gone 'Startkommando'
    send Enter
    wait_for 'long-command-runs'
    send C-c
    wait_for 'Kommandoen endte med status 130'
    pane | grep -qF 'long-command-runs' || fail "the output is not kept with the prompt"
    send x
    wait_for 'F10 Skall'
    # Item D: Ctrl+Z in the middle; the command goes on to its end.
    send Down F2
    wait_for 'Startkommando'
    type_text 'Pause'
    send Enter Enter Enter
    type_text "sleep 1; touch '$tmp/z'"
    send Enter Enter
    wait_gone 'Startkommando'
    send Enter
    sleep 0.3
    send C-z
    wait_until "a command stopped by Ctrl+Z never finished" test -e "$tmp/z"
    wait_for 'F10 Skall'
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "bad exit"
    ;;

failed_command)
    # A command that fails, with the item's wait flag off: its output is held
    # with the key prompt and the status beside it; a command that is not
    # found likewise (127). One that succeeds goes straight back.
    start
    run_vako
    for row in 8 10 12; do
        case $row in
        8) command='echo failing-output; exit 3' ;;
        10) command='no-such-command-here' ;;
        12) command="touch '$tmp/ok'" ;;
        esac
        [ $row = 8 ] || send Down
        send F2
        wait_for 'Startkommando'
        type_text "Valg $row"
        send Enter Enter Enter
        type_text "$command"
        send Enter Enter
        wait_gone 'Startkommando'
        send Enter
        case $row in
        8)
            wait_for 'Kommandoen endte med status 3'
            pane | grep -qF 'failing-output' || fail "the output is not kept"
            pane | tail -1 | grep -qF 'Trykk en tast' || fail "the prompt is not on the last row"
            [ "$(pane_var alternate_on)" = 0 ] || fail "the output is hidden"
            send x
            ;;
        10)
            wait_for 'Kommandoen endte med status 127'
            send x
            ;;
        12)
            wait_until "item C did not run" test -e "$tmp/ok"
            ;;
        esac
        wait_for 'F10 Skall'
        pane | grep -qF 'Trykk en tast' && fail "a prompt after a command that did not fail"
    done
    ;;

no_alternate)
    # Terminals without an alternate screen: F10's shell, a command's output
    # and the closing text start on a clean screen at its top, never over
    # the menu; the menu comes back whole.
    for term in linux vt220; do
        rm -f "$tmp/status"
        sock="vako-test-$$-$term"
        start
        vako_env="TERM=$term" run_vako
        send F10
        wait_for 'Skriv EXIT og trykk <Return>'
        pane | head -1 | grep -qF 'Skriv EXIT' || fail "$term: the shell's text is not at the top"
        pane | grep -qE "$(printf '\342\225\221')|F10 DOS" && fail "$term: the menu is still on the screen under the shell"
        type_text 'exit'
        send Enter
        wait_for 'F10 Skall'
        [ "$(pane | grep -c 'F10 Skall')" = 1 ] || fail "$term: the menu is not drawn whole"
        pane | sed -n 25p | grep -qF "$(printf '\342\225\232\342\225\220')" || fail "$term: the menu's bottom line is missing"
        send M-x
        [ "$(wait_status)" = "status=0" ] || fail "$term: bad exit"
        pane | head -1 | grep -qF 'Skriv vako' || fail "$term: the closing text is not at the top"
        pane | grep -qF 'F10 Skall' && fail "$term: the closing text is over the menu"
        tmux -L "$sock" kill-server
    done
    ;;

nocolor_bar)
    # NO_COLOR on terminals whose erase keeps the background colour: the
    # bar (reverse video) covers its whole width, blanks included.
    for term in xterm-256color linux; do
        rm -f "$tmp/status"
        sock="vako-test-$$-$term"
        start
        vako_env="TERM=$term NO_COLOR=1" run_vako
        sleep 0.2
        tmux -L "$sock" capture-pane -p -e -t t > "$tmp/pane.esc"
        # Reverse video cell by cell on item A's row: r, or . without.
        sed -n 8p "$tmp/pane.esc" | perl -CSD -ne '
            my $r = 0; my $out = "";
            while (length) {
                if (s/^\e\[([0-9;]*)m//) {
                    for (length $1 ? split(/;/, $1) : (0)) { $r = 1 if $_ == 7; $r = 0 if $_ == 0 || $_ == 27 }
                } elsif (s/^\e\[[0-9;?]*[A-Za-z]//) {
                } else { s/^.//s; $out .= $r ? "r" : "." }
            }
            print "$out\n"' > "$tmp/reverse"
        grep -qE '^\.+r{30,}\.' "$tmp/reverse" || fail "$term: the bar is broken: $(cat "$tmp/reverse")"
        send M-x
        [ "$(wait_status)" = "status=0" ] || fail "$term: bad exit"
        tmux -L "$sock" kill-server
    done
    ;;

after_command)
    # A command that leaves the line-drawing set, reverse video and the
    # keypad's modes on: the menu comes back as it was. Ctrl+L draws
    # everything again after something else wrote on the terminal. A resize
    # at the key prompt, or while the command runs, keeps its output in view.
    start
    run_vako
    send F2
    wait_for 'Startkommando'
    type_text 'Rot'
    send Enter Enter Enter
    # Enough lines that the last ones stay in view when the window shrinks.
    printf '%s\n' 'seq 30' "printf 'modes-left-on\\n\\033(0\\033[7m\\033[?1h\\033=\\016'" 'sleep 1' > "$tmp/m.sh"
    type_text "sh '$tmp/m.sh'"
    send Enter J
    wait_gone 'Startkommando'
    sleep 0.3
    pane | mask_clock > "$tmp/before"
    pane_colours | mask_clock_grid > "$tmp/before.grid"
    send Enter
    wait_for 'modes-left-on'
    tmux -L "$sock" resize-window -t t -x 90 -y 28
    wait_for 'Trykk en tast'
    pane | grep -qF 'modes-left-on' || fail "a resize during the command hid its output"
    [ "$(pane_var alternate_on)" = 0 ] || fail "on the alternate screen at the prompt"
    tmux -L "$sock" resize-window -t t -x 80 -y 25
    sleep 0.3
    pane | grep -qF 'modes-left-on' || fail "a resize at the prompt hid the output"
    [ "$(pane | grep -c 'Trykk en tast')" = 1 ] || fail "the prompt stands twice"
    pane | tail -1 | grep -qF 'Trykk en tast' || fail "the prompt is not on the last row"
    send x
    wait_for 'F10 Skall'
    sleep 0.3
    pane | mask_clock | diff "$tmp/before" - >&2 || fail "the menu is not as it was"
    pane_colours | mask_clock_grid | diff "$tmp/before.grid" - >&2 || fail "the menu's colours are not as they were"
    printf 'written-over-the-menu' > "$(pane_var pane_tty)"
    wait_for 'written-over-the-menu'
    send C-l
    wait_gone 'written-over-the-menu'
    pane | mask_clock | diff "$tmp/before" - >&2 || fail "Ctrl+L did not draw the menu again"
    ;;

latin1)
    # A Latin-1 locale: the letters typed come as single bytes and are read
    # as those letters (stored in the menu file in code page 865).
    mkdir -p "$tmp/locale"
    localedef -i nb_NO -f ISO-8859-1 "$tmp/locale/nb_NO.ISO-8859-1" 2>/dev/null ||
        fail "localedef cannot make nb_NO.ISO-8859-1 (the locales package?)"
    start
    vako_env="LOCPATH='$tmp/locale' LC_ALL=nb_NO.ISO-8859-1" run_vako
    send F2
    wait_for 'Startkommando'
    type_text 'Bl'
    tmux -L "$sock" send-keys -t t -H e6 f8 e5 d8
    send Enter J
    wait_gone 'Startkommando'
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "bad exit"
    grep -q "$(printf 'Bl\221\233\206\235')" "$tmp/data/VAKO0000.VKO" || fail "the letters typed were lost"
    ;;

shell_file_on_hangup)
    # vako as the terminal's own process (as under xterm -e): the terminal
    # closed while F10's shell runs leaves no start-up file behind.
    mkdir -p "$tmp/home" "$tmp/tmpdir"
    tmux -L "$sock" -f /dev/null new-session -d -s t -x 80 -y 25 \
        "env -i PATH=/usr/bin:/bin HOME=$tmp/home TERM=tmux-256color LANG=C.UTF-8 SHELL=/bin/bash TMPDIR=$tmp/tmpdir '$vako' --data '$tmp/data'"
    wait_for 'F10 Skall'
    send F10
    wait_for 'Skriv EXIT og trykk <Return>'
    ls "$tmp/tmpdir" | grep -q '^vako-shell-' || fail "no start-up file while the shell runs"
    tmux -L "$sock" kill-server
    wait_until "the start-up file is still there: $(ls "$tmp/tmpdir")" test -z "$(ls -A "$tmp/tmpdir")"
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

work_folder)
    # An item without a directory runs in the folder vako was started in (not
    # the data folder), "~\" is the home folder, and F10's shell opens where
    # vako was started. $SHELL names vako (its login shell): F10 opens /bin/sh.
    mkdir -p "$tmp/start here" "$tmp/home/Prosjekt"
    start "$vako"
    type_text "cd '$tmp/start here'"
    send Enter
    run_vako
    add_item 'Her' '' "pwd > '$tmp/here.txt'"
    send Enter
    wait_until "the item without a directory did not run" test -s "$tmp/here.txt"
    [ "$(cat "$tmp/here.txt")" = "$tmp/start here" ] || fail "ran in $(cat "$tmp/here.txt")"
    wait_for 'F10 Skall'
    send Down
    add_item 'Hjemme' '~\prosjekt\' "pwd > '$tmp/home.txt'"
    send Enter
    wait_until "the item under ~ did not run" test -s "$tmp/home.txt"
    [ "$(cat "$tmp/home.txt")" = "$tmp/home/Prosjekt" ] || fail "~ ran in $(cat "$tmp/home.txt")"
    wait_for 'F10 Skall'
    send F10
    wait_for 'Skriv EXIT og trykk <Return>'
    type_text 'echo "shell $0 in $PWD."'
    send Enter
    wait_for "shell /bin/sh in $tmp/start here."
    type_text 'EXIT'
    send Enter
    wait_for 'F10 Skall'
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "bad exit"
    ;;

two_sessions)
    # Two vako on one data folder both run. In turn: what one saves, the
    # other reads when its menu comes back after a command. At once: a save
    # over a menu the other has saved since is refused whole; that session
    # shows the menu as it now is and says so, and the edit made again is
    # saved beside the other's.
    start
    run_vako
    add_item 'Kjor' '' 'true'
    tmux -L "$sock" new-window -d -t t -n second \
        "env -i PATH=/usr/bin:/bin HOME=$tmp/home TERM=tmux-256color LANG=C.UTF-8 SHELL=/bin/sh PS1='\$ ' /bin/sh"
    win=t:second
    wait_for '$'
    status_file=status2 run_vako
    menu_item_row 8 | grep -qF 'A -  Kjor' || fail "the second vako does not show item A"
    win=t
    send Down
    add_item 'Fra en' '' 'true'
    win=t:second
    send Enter
    wait_for 'B -  Fra en'
    send Down Down
    add_item 'Fra to' '' 'true'
    # An item in the menu file: its letter, then its text.
    menu() { tr -c ' -~' '\n' < "$tmp/data/VAKO0000.VKO" | grep -x "[A-N]$1" > /dev/null; }
    both() { menu "$1" && menu "$2"; }
    wait_until "the saves in turn are not both in the menu" both 'Fra en' 'Fra to'
    win=t
    send Down
    add_item 'Fra en igjen' '' 'true'
    wait_for "$(printf 'Endret av en annen \303\270kt. Endringen ble ikke lagret.  Trykk ESC')"
    menu_item_row 12 | grep -qF 'C -  Fra to' || fail "the menu as saved elsewhere is not shown"
    menu 'Fra to' || fail "the other session's save was undone"
    menu 'Fra en igjen' && fail "the refused edit was saved"
    send Escape
    wait_gone 'Endret av en annen'
    send Down
    add_item 'Fra en igjen' '' 'true'
    menu_item_row 14 | grep -qF 'D -  Fra en igjen' || fail "the edit made again is not shown"
    wait_until "the edit made again is not saved beside the other" both 'Fra to' 'Fra en igjen'
    # vako.cfg alike: the second session's blanking minutes do not undo the
    # first's.
    win=t:second
    send F6
    wait_for 'DIVERSE OPPSETT'
    type_text '7'
    send PgDn
    wait_gone 'DIVERSE OPPSETT'
    minutes() { [ "$(od -An -tu2 -N2 "$tmp/data/"[Vv][Aa][Kk][Oo].[Cc][Ff][Gg] 2>/dev/null | tr -d ' ')" = "$1" ]; }
    wait_until "the settings were not saved" minutes 7
    win=t
    send F6
    wait_for 'DIVERSE OPPSETT'
    type_text '9'
    send PgDn
    wait_for "$(printf 'Endret av en annen \303\270kt')"
    minutes 7 || fail "the other session's settings were undone"
    send Escape
    wait_gone 'Endret av en annen'
    send F6
    wait_for 'DIVERSE OPPSETT'
    pane | grep -qF '[  7]' || fail "the settings saved elsewhere are not read"
    send Escape
    wait_gone 'DIVERSE OPPSETT'
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "first vako: bad exit"
    win=t:second
    send M-x
    status_file=status2 wait_status | grep -qx 'status=0' || fail "second vako: bad exit"
    ;;

login_shell)
    # vako as a login shell. -c runs the command through /bin/sh -c, with its
    # arguments and its exit status; it runs nothing where the menus are
    # locked. Started as "-vako" it shows the menu, and Alt+X ends it without
    # the closing text.
    set +e
    out=$("$vako" -c 'echo "$0 $1 in $PWD"; exit 3' null en)
    status=$?
    "$vako" --locked -c "touch '$tmp/ran'" 2> "$tmp/err"
    locked_status=$?
    printf 'locked = login\n' > "$tmp/vako.conf"
    "$vako" --system "$tmp/vako.conf" -c "touch '$tmp/ran'" 2>> "$tmp/err"
    system_status=$?
    set -e
    [ $status -eq 3 ] || fail "-c: exit status $status"
    [ "$out" = "null en in $PWD" ] || fail "-c: $out"
    [ $locked_status -eq 1 ] && [ $system_status -eq 1 ] || fail "-c when locked: $locked_status $system_status"
    [ ! -e "$tmp/ran" ] || fail "-c ran a command on a locked system"
    [ "$(grep -c 'locked' "$tmp/err")" -eq 2 ] || fail "-c when locked: $(cat "$tmp/err")"
    start
    type_text "perl -e 'exec {shift} \"-vako\", @ARGV' '$vako' --data '$tmp/data'; echo \"status=\$?\" > '$tmp/status'"
    send Enter
    wait_for 'F10 Skall'
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "bad exit"
    pane | grep -qF 'Skriv vako' && fail "the closing text after a login session"
    ;;

locked)
    # Locked, by --locked or by the system-wide settings (which also give the
    # system's menu folder): F2 to F6 and F10 change nothing and open nothing,
    # each says in one line that the menu is locked; items run, F1 and F9
    # work and Alt+X leaves. Not a byte of the menu folder changes.
    start
    run_vako
    make_item_b
    send M-x
    [ "$(wait_status)" = "status=0" ] || fail "bad exit"
    listing() { ls -l --time-style=full-iso "$tmp/data"; cat "$tmp/data"/*; }
    listing > "$tmp/before"
    printf 'locked = login # only logins\nmenus = %s\n' "$tmp/data" > "$tmp/vako.conf"
    for way in option system; do
        rm -f "$tmp/status" "$tmp/ran"
        type_text 'clear'
        send Enter
        if [ $way = option ]; then
            run_vako --locked
        else
            # A login, with no options but the settings file: no --data.
            type_text "perl -e 'exec {shift} \"-vako\", @ARGV' '$vako' --system '$tmp/vako.conf'; echo \"status=\$?\" > '$tmp/status'"
            send Enter
            wait_for 'F10 Skall'
            menu_item_row 10 | grep -qF 'B -  Merke' || fail "$way: not the system's menu folder"
        fi
        for key in F2 F3 F4 F5 F6 F10; do
            send $key
            wait_for "$(printf 'Menyen er l\303\245st.  Trykk ESC')"
            send Escape
            wait_gone 'Menyen er l'
        done
        send F1
        wait_for 'Programmeny for MS-DOS'
        send Escape
        wait_gone 'Programmeny for MS-DOS'
        send F9
        wait_for "$(printf 'Trykk en tast for \303\245 returnere til menyen')"
        send x
        wait_for 'F10 Skall'
        send B
        wait_until "$way: item B did not run" test -e "$tmp/ran"
        wait_for 'F10 Skall'
        send M-x
        [ "$(wait_status)" = "status=0" ] || fail "$way: bad exit"
        listing | diff "$tmp/before" - >&2 || fail "$way: the menu folder changed"
    done
    [ ! -e "$tmp/home/.local/share/vako" ] || fail "the user's own menu folder was made"
    ;;

vakoinst)
    # vakoinst on a copy of VAKO.COM: the drive and directory typed go into
    # bytes 5 to 87 and nothing else of the file changes. Esc leaves it as it
    # was, and without VAKOMAIN.EXE beside it nothing is written.
    vakoinst=$(dirname "$vako")/vakoinst
    com=$(dirname "$vako")/dos/VAKO.COM
    [ -s "$com" ] || fail "no $com"
    mkdir -p "$tmp/dos"
    cp "$com" "$tmp/dos/VAKO.COM"
    : > "$tmp/dos/VAKOMAIN.EXE"
    start
    run_vakoinst() {
        rm -f "$tmp/status"
        type_text "clear; cd '$1' && '$vakoinst'; echo \"status=\$?\" > '$tmp/status'"
        send Enter
    }
    run_vakoinst "$tmp/dos"
    wait_for 'KONFIGURASJON AV VAKOLINE'
    send Escape
    [ "$(wait_status)" = "status=0" ] || fail "Esc: bad exit"
    wait_for 'Konfigureringen avbrutt av bruker.'
    cmp "$com" "$tmp/dos/VAKO.COM" || fail "Esc changed VAKO.COM"
    run_vakoinst "$tmp/dos"
    wait_for 'KONFIGURASJON AV VAKOLINE'
    send e
    type_text 'nykat\'
    send Enter Enter
    [ "$(wait_status)" = "status=0" ] || fail "bad exit"
    wait_for 'Vakomain.exe : E:\NYKAT\VAKOMAIN.EXE'
    # Byte 5 the drive (E: is 4), 6 to 46 the directory, 47 to 87 COMMAND.COM.
    { head -c 5 "$com"; printf '\004\\NYKAT'; head -c 35 /dev/zero; printf 'C:\\COMMAND.COM'
      head -c 27 /dev/zero; tail -c +89 "$com"; } > "$tmp/want.com"
    cmp "$tmp/want.com" "$tmp/dos/VAKO.COM" || fail "not the bytes patched"
    mkdir -p "$tmp/bare"
    cp "$com" "$tmp/bare/VAKO.COM"
    run_vakoinst "$tmp/bare"
    wait_for 'Finner ikke VAKOMAIN.EXE i denne katalogen.  Trykk ESC'
    send Escape
    [ "$(wait_status)" = "status=1" ] || fail "failure: exit $(cat "$tmp/status")"
    wait_for 'Konfigureringen avbrutt pga. feil.'
    cmp "$com" "$tmp/bare/VAKO.COM" || fail "a failed run changed VAKO.COM"
    ;;

*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
