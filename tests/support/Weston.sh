# A Wayland compositor for a test script that starts the program there:
# sourced, not run. Needs Checks.sh and XServer.sh (for start_twice and
# ended), and a runtime folder of the script's own (on_private_bus gives one).
# The calling script stops the process on exit.
#   start_weston <scratch folder> [<width>x<height>]
# Starts weston (1920 x 1080 unless given) on its headless backend with the
# pixman renderer, on a socket of its own in XDG_RUNTIME_DIR, with a
# weston.ini in the scratch folder: a solid magenta background, no panel, no
# lock screen, no animations. The screenshot protocol is on (--debug), so
# that weston-screenshooter may take a picture of the screen. Exports
# WAYLAND_DISPLAY once the compositor answers a client, unsets DISPLAY and
# sets QT_QPA_PLATFORM=wayland. Sets weston_pid and weston_background (the
# background's colour as #rrggbb).

weston_background="#ff00ff"

try_weston() {
    local attempt=$1 folder=$2 size=${3:-1920x1080}
    try_log="$folder/weston.$attempt.log"
    cat >"$folder/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff${weston_background#\#}
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
EOF
    local socket="weston-test-$$-$attempt"
    weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" \
        --width="${size%x*}" --height="${size#*x}" --config="$folder/weston.ini" \
        --log="$try_log" >>"$try_log" 2>&1 &
    weston_pid=$!
    # It is up once a client gets its globals (weston-info says them).
    wait_until "weston to answer a client" eval 'WAYLAND_DISPLAY="$socket" weston-info 2>/dev/null |
        has weston_screenshooter || ended "$weston_pid" weston'
    if [ -z "$why" ]; then
        export WAYLAND_DISPLAY="$socket"
        return 0
    fi
    stop_try "$weston_pid"
    return 1
}

start_weston() {
    need weston weston
    [ -n "${XDG_RUNTIME_DIR:-}" ] || { echo "weston needs XDG_RUNTIME_DIR"; exit 1; }
    start_twice weston try_weston "$@"
    # The program draws on the compositor, at its own scale, and nowhere else.
    unset DISPLAY QT_SCALE_FACTOR
    export QT_QPA_PLATFORM=wayland
}
