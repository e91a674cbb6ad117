#!/usr/bin/env bash
# The program's window on the X server of DISPLAY: the mapped window that
# carries the program's process id (_NET_WM_PID), with or without a window
# manager. Waits for it as long as the program runs, however long a busy
# machine makes the window take (the test's own timeout catches a hang).
#   ProgramWindow.sh <pid>
# Prints the window's id (in hex); status 1 when there is none.
set -euo pipefail
source "$(dirname "$0")/Checks.sh"
need xdotool xdotool
pid=$1

found() {
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null
}
window=""
# The window's id is this script's output: what it waits for goes elsewhere.
wait_until "the window of process $pid" found >&2
[ -n "$window" ] || exit 1
printf '0x%x\n' "$window"
