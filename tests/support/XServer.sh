# A real X server, and a window manager on it, for a test script that starts
# the program there: sourced, not run. Needs Checks.sh. The calling script
# stops the processes on exit.
#   on_private_bus "$@"
# The script's first step: runs the script again on a D-Bus session bus of its
# own (dbus-run-session), with a runtime folder of its own for the buses it
# starts (the accessibility bus and its registry), so that the machine's bus,
# or its lack, changes nothing; exits with the script's status and shows the
# bus's log when that is a failure.
#   start_xvfb <scratch folder> [<width>x<height>]
# Starts Xvfb (1400 x 800 unless given, 24 bits, no window manager, no TCP) on
# a display it picks itself, and exports DISPLAY once the server accepts a
# client. Sets xvfb_pid.
#   start_openbox <scratch folder>
# Starts openbox on that display, its log and settings in the scratch folder,
# and returns once it manages a window. Sets openbox_pid.
# Each start is tried twice; a failed try says why and shows the log. When
# the second fails too, the script exits with status 1.

on_private_bus() {
    [ -n "${PRIVATE_SESSION_BUS:-}" ] && return 0
    need dbus-run-session dbus-daemon
    local runtime status=0
    runtime=$(mktemp -d)
    chmod 0700 "$runtime"
    unset AT_SPI_BUS_ADDRESS DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE
    # The buses and the services they start write to a log of their own, not
    # to the script's output, which the script alone then holds to its end.
    PRIVATE_SESSION_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- \
        bash -c 'exec 1>&3 2>&4 3>&- 4>&-; exec "$@"' private-bus "$0" "$@" \
        3>&1 4>&2 >"$runtime/bus.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "the session bus's log:"
        cat "$runtime/bus.log"
    fi
    rm -rf "$runtime"
    exit $status
}

# start_twice <what> <try function> <arguments...>: the try function returns 0
# when up, else sets why and leaves the log in try_log.
start_twice() {
    local what=$1 try=$2 attempt
    shift 2
    for attempt in 1 2; do
        why="" try_log=""
        "$try" "$attempt" "$@" && return 0
        echo "$what did not start (try $attempt of 2): $why"
        [ -n "$try_log" ] && [ -f "$try_log" ] && cat "$try_log"
    done
    exit 1
}

# ended <pid> <name>: status 0, and why set, once the process has ended.
ended() {
    kill -0 "$1" 2>/dev/null && return 1
    local status=0
    wait "$1" 2>/dev/null || status=$?
    why="$2 ended with status $status"
}

stop_try() { kill "$1" 2>/dev/null && wait "$1" 2>/dev/null; return 0; }

try_xvfb() {
    local attempt=$1 folder=$2 size=${3:-1400x800}
    try_log="$folder/xvfb.$attempt.log"
    rm -f "$folder/display"
    # Xvfb writes the number of the display it picked to fd 3. Without
    # -noreset the server starts afresh whenever its last client leaves, and
    # a client connecting just then is refused.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" \
        2>"$try_log" &
    xvfb_pid=$!
    if ! wait_for 15 eval '[ -s "$folder/display" ] || ended "$xvfb_pid" Xvfb'; then
        why="no display number within 15 s"
    fi
    if [ -z "$why" ]; then
        DISPLAY=":$(cat "$folder/display")"
        export DISPLAY
        wait_for 15 eval 'xprop -root _NET_SUPPORTED >/dev/null 2>&1 || ended "$xvfb_pid" Xvfb' ||
            why="$DISPLAY accepted no client within 15 s"
    fi
    [ -n "$why" ] || return 0
    stop_try "$xvfb_pid"
    return 1
}

start_xvfb() {
    need Xvfb xvfb
    need xprop x11-utils
    start_twice Xvfb try_xvfb "$@"
    # The program draws on that server, at its own scale.
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
}

# The window manager manages a window once it has given it a frame.
managed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | has ' = '; }

try_openbox() {
    local attempt=$1 folder=$2 probe_pid probe=""
    try_log="$folder/openbox.$attempt.log"
    XDG_CACHE_HOME="$folder" XDG_CONFIG_HOME="$folder" openbox --sm-disable >"$try_log" 2>&1 &
    openbox_pid=$!
    # It names its check window on the root once it holds the screen...
    wait_for 15 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | has "window id" ||
        ended "$openbox_pid" openbox' || why="it took no hold of the screen within 15 s"
    if [ -z "$why" ]; then
        # ... and it is up once it frames a window of another client.
        xmessage -name window-manager-probe probe >/dev/null 2>&1 &
        probe_pid=$!
        wait_for 15 eval 'probe=$(xdotool search --classname window-manager-probe 2>/dev/null |
            head -1) && [ -n "$probe" ] && managed "$probe" || ended "$openbox_pid" openbox' ||
            why="it framed no window within 15 s"
        stop_try "$probe_pid"
    fi
    [ -n "$why" ] || return 0
    stop_try "$openbox_pid"
    return 1
}

start_openbox() {
    need openbox openbox
    need xmessage x11-utils
    need xdotool xdotool
    start_twice openbox try_openbox "$@"
}
