#!/usr/bin/env bash
# The installed program on a real X server (Xvfb, no window manager): unpacked
# from the package into a scratch root (dpkg -x), it shows its window, whose
# WM_CLASS names the installed desktop entry (so task bars show the entry's
# icon and title for it), and it ends cleanly, with status 0 and no output,
# when asked to close the way a window manager's close button asks.
#   InstalledWindow.sh <folder of the .deb> <close-window>
set -euo pipefail
support="$(dirname "$0")/../../tests/support"
source "$support/Checks.sh"
source "$support/XServer.sh"
on_private_bus "$@"
source "$(dirname "$0")/common.sh"
deb=$(the_deb "$1")
close_window=$2
need xprop x11-utils

root="$scratch/root"
dpkg -x "$deb" "$root"
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || { echo "expected one desktop entry: ${entries[*]}"; exit 1; }
desktop_id=$(basename "${entries[0]}" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "${entries[0]}")

start_xvfb "$scratch"
stop_on_exit "$xvfb_pid"

"$root/usr/bin/laplace-determinant" >"$scratch/program.log" 2>&1 &
program_pid=$!
stop_on_exit "$program_pid"

if ! window=$("$support/ProgramWindow.sh" "$program_pid"); then
    echo "no window of the program on the X server"
    cat "$scratch/program.log"
    exit 1
fi
xprop -id "$window" WM_CLASS _NET_WM_NAME
xwininfo -id "$window" | grep -E 'Width|Height'

# WM_CLASS is "instance", "class"; desktops match either against the entry's
# StartupWMClass, or the class against the entry's file name.
classes=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
class=$(echo "$classes" | sed -n 's/^"[^"]*", "\([^"]*\)"$/\1/p')
instance=$(echo "$classes" | sed -n 's/^"\([^"]*\)", "[^"]*"$/\1/p')
[ "$class" = "$desktop_id" ] ||
    fail "WM_CLASS class '$class' is not the desktop entry's name '$desktop_id'"
[ "$class" = "$wm_class" ] || [ "$instance" = "$wm_class" ] ||
    fail "WM_CLASS $classes does not hold StartupWMClass '$wm_class'"
xprop -id "$window" _NET_WM_ICON | has 'Icon (' || fail "the window carries no icon"

"$close_window" "$window"
status=""
if wait_for 5 eval '! kill -0 "$program_pid" 2>/dev/null'; then
    status=0
    wait "$program_pid" || status=$?
fi
if [ -z "$status" ]; then
    fail "still running 5 seconds after the close request"
elif [ "$status" -ne 0 ]; then
    fail "ended with status $status after the close request"
else
    echo "closed on request, status 0"
fi
if [ -s "$scratch/program.log" ]; then
    fail "the program wrote output:"
    cat "$scratch/program.log"
fi
finish
