#!/usr/bin/env bash
# The program's window on the X server of DISPLAY: the mapped window that
# carries the program's process id (_NET_WM_PID), with or without a window
# manager. Waits for it while the program runs, for at most 15 seconds.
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
wait_for 15 found || true
[ -n "$window" ] || exit 1
printf '0x%x\n' "$window"
