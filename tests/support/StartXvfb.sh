# Starts a real X server for a test script: sourced, not run.
#   start_xvfb <scratch folder>
# Starts Xvfb (1400 x 800, 24 bits, no window manager, no TCP) on a display it
# picks itself, waits until it is up, and exports DISPLAY. Sets xvfb_pid; the
# calling script stops that process on exit. When the server does not come up,
# it shows the server's log, stops it and exits with status 1.
start_xvfb() {
    local folder=$1
    # Xvfb writes the number of the display it picked to fd 3.
    Xvfb -displayfd 3 -screen 0 1400x800x24 -nolisten tcp 3>"$folder/display" \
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
