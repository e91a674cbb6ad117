# The Windows program under Wine on an X server of its own, for a test
# script: sourced, not run. Needs Checks.sh, Scratch.sh and XServer.sh.
#   start_under_wine <wine.sh> <wine prefix> <program.exe>
# Starts the program through the build's Wine wrapper (its own prefix, the C
# locale: Qt's windows platform on the X server of DISPLAY) and waits for its
# window, however long that takes. Sets window; the program and every other
# process of the prefix are stopped on exit.
#   compute_worked_example
# Types the worked example into the grid with the mouse and keys, marks rows
# 1 and 2, presses "Вычислить", and prints the answer pane's text as the
# program copies it to the clipboard (Ctrl+A, Ctrl+C in the pane).
# The places are the design's: the window's layout is fixed in pixels.
need xdotool xdotool
need xclip xclip

caption="Нахождение определителя по теореме Лапласса        От Ксантомб"

# The C locale and no variable of Qt's: the prefix given is the one used.
export LC_ALL=C.UTF-8
unset LANG $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p')

start_under_wine() {
    local wine=$1 prefix=$2 program=$3
    wine_prefix=$prefix
    "$wine" "$prefix" "$program" >"$scratch/program.log" 2>&1 &
    program_pid=$!
    # The wrapper's Wine processes are the prefix's: stop them all with it.
    stop_on_exit "$program_pid"
    trap 'WINEPREFIX=$(realpath -m "$wine_prefix") wineserver -k 2>/dev/null || true; cleanup' EXIT
    found() {
        window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -1)
        [ -n "$window" ] || ! kill -0 "$program_pid" 2>/dev/null
    }
    window=""
    wait_until "the program's window under Wine" found
    if [ -z "$window" ]; then
        echo "the program ended with no window:"
        cat "$scratch/program.log"
        exit 1
    fi
}

# click <x> <y>: a click at that place of the window's client area.
# xdotool's own complaints (the X server has no window manager to say which
# window has the focus) go to a log of their own.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 2>>"$scratch/xdotool.log"
}
keys() {
    xdotool "$@" 2>>"$scratch/xdotool.log"
}

compute_worked_example() {
    local matrix=(1 2 3 4 5 6 7 8 2 6 4 8 3 1 1 2) row column answer
    for row in 0 1 2 3; do
        for column in 0 1 2 3; do
            # A cell's middle; typing replaces what it holds.
            click $((550 + 65 * column)) $((142 + 25 * row))
            keys type --window "$window" "${matrix[row * 4 + column]}"
        done
    done
    click 485 142 # "=>" of row 1
    click 485 167 # "=>" of row 2
    click 493 350 # "Вычислить"
    # The answer pane, all of it copied.
    echo -n "" | xclip -selection clipboard
    click 749 404
    keys key --window "$window" ctrl+a ctrl+c
    copied() {
        answer=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') && [ -n "$answer" ]
    }
    wait_until "the answer pane's text on the clipboard" copied >&2
    echo "$answer"
}
