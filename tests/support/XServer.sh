# Starts a real X server, and a window manager on it, for a test script:
# sourced, not run. The calling script stops the processes on exit.
#   start_xvfb <scratch folder> [<width>x<height>]
# Starts Xvfb (1400 x 800 unless given, 24 bits, no window manager, no TCP) on
# a display it picks itself, waits until it is up, and exports DISPLAY. Sets
# xvfb_pid. When the server does not come up, it shows the server's log,
# stops it and exits with status 1.
#   start_openbox <scratch folder>
# Starts openbox on that display, its log and settings in the scratch folder,
# and waits until it manages the screen. Sets openbox_pid; exits with status 1
# when it does not come up.
start_xvfb() {
    local folder=$1 size=${2:-1400x800}
    # Xvfb writes the number of the display it picked to fd 3.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$folder/display" ] && break; sleep 0.1; done
    if [ ! -s "$folder/display" ]; then
        echo "Xvfb did not start"
        cat "$folder/xvfb.log"
        kill "$xvfb_pid" 2>/dev/null || true
        exit 1
    fi
    DISPLAY=":$(cat "$folder/display")"
    export DISPLAY
    # The program draws on that server, at its own scale.
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
}

start_openbox() {
    local folder=$1
    XDG_CACHE_HOME="$folder" XDG_CONFIG_HOME="$folder" openbox --sm-disable \
        >"$folder/openbox.log" 2>&1 &
    openbox_pid=$!
    # The window manager is up once it names its check window on the root.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start"
    cat "$folder/openbox.log"
    kill "$openbox_pid" 2>/dev/null || true
    exit 1
}
