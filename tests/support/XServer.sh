# A real X server, and a window manager on it, for a test script that starts
# the program there: sourced, not run. Needs Checks.sh. The calling script
# stops the processes on exit.
#   on_private_bus "$@"
# The script's first step: runs the script again on a D-Bus session bus of its
# own (dbus-run-session), with a runtime folder of its own for the buses it
# starts (the accessibility bus and its registry) and without the caller's
# display, so that the machine's bus and display, or their lack,
# change nothing; exits with the script's status and shows the
# bus's log when that is a failure.
#   start_xvfb <scratch folder> [<width>x<height>]
# Starts Xvfb (1400 x 800 unless given, 24 bits, no window manager, no TCP,
# no autorepeat) on a display it picks itself, and exports DISPLAY once the
# server accepts a client. Sets xvfb_pid.
#   start_openbox <scratch folder>
# Starts openbox on that display, its log and settings in the scratch folder,
# and returns once it has started up and handles the windows mapped from then
# on. Sets openbox_pid.
# Each start waits for the server or window manager to say that it is up,
# however long a busy machine makes that take (the test's own timeout is the
# hang detector). A start whose process ends first is tried once more; when
# the second ends too, the script exits with status 1, showing the log.

on_private_bus() {
    [ -n "${PRIVATE_SESSION_BUS:-}" ] && return 0
    need dbus-run-session dbus-daemon
    local runtime status=0
    runtime=$(mktemp -d)
    chmod 0700 "$runtime"
    unset AT_SPI_BUS_ADDRESS DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE
    # Nor the caller's display: the services the bus starts take its
    # environment, and the accessibility bus's launcher would publish this
    # session's bus on that display's root window, over the desktop's own.
    # The script starts a display of its own once on the bus.
    unset DISPLAY WAYLAND_DISPLAY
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
    # Xvfb writes the number of the display it picked to fd 3 once it listens
    # for clients. Without -noreset the server starts afresh whenever its
    # last client leaves, and a client connecting just then is refused.
    # -r: no autorepeat. The server repeats a key whose release comes over
    # half a second after its press, which a stalled xdotool or server makes
    # of a single Tab: two Tabs, the focus one control too far.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -r 3>"$folder/display" \
        2>"$try_log" &
    xvfb_pid=$!
    wait_until "Xvfb's display number" eval '[ -s "$folder/display" ] || ended "$xvfb_pid" Xvfb'
    if [ -z "$why" ]; then
        DISPLAY=":$(cat "$folder/display")"
        export DISPLAY
        wait_until "$DISPLAY to accept a client" \
            eval 'xprop -root >/dev/null 2>&1 || ended "$xvfb_pid" Xvfb'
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

try_openbox() {
    local attempt=$1 folder=$2 ready
    try_log="$folder/openbox.$attempt.log"
    ready="$folder/openbox.$attempt.ready"
    # openbox runs its start-up command once it has taken the screen and
    # framed the windows already there, just before it turns to the events
    # of new ones: from then on it frames every window that is mapped.
    XDG_CACHE_HOME="$folder" XDG_CONFIG_HOME="$folder" \
        openbox --sm-disable --startup "touch $ready" >"$try_log" 2>&1 &
    openbox_pid=$!
    wait_until "openbox to start up" eval '[ -e "$ready" ] || ended "$openbox_pid" openbox'
    [ -n "$why" ] || return 0
    stop_try "$openbox_pid"
    return 1
}

start_openbox() {
    need openbox openbox
    start_twice openbox try_openbox "$@"
}
