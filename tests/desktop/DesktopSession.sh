#!/usr/bin/env bash
# A desktop of its own for the tests in this folder: a private D-Bus session,
# an Xvfb server with a 1920 x 1080 screen, optionally the openbox window
# manager, or instead the weston Wayland compositor with a screen of that
# size, and the user's language; all of it ends with the script, whatever the
# outcome.
#   DesktopSession.sh <none|openbox|stand-in|weston> <locale> <command> [arguments...]
# Runs the command with DISPLAY (or WAYLAND_DISPLAY) and LC_ALL set, and
# DESKTOP_WM naming the window manager or compositor, and exits with its
# status. Under weston, DESKTOP_BACKGROUND is the colour of its background.
# "stand-in" is an X server whose window manager the test plays itself. On
# the X server, DESKTOP_SCREEN sets another screen size and DESKTOP_SCALE the
# program's scale (QT_SCALE_FACTOR).
# A locale the C library does not have (en_US.UTF-8 on a fresh machine) is
# compiled into the scratch folder first.
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/Checks.sh"
source "$support/XServer.sh"
source "$support/Weston.sh"
on_private_bus "$@"
wm=$1
language=$2
shift 2

source "$support/Scratch.sh"

language_environment=(LC_ALL="$language")
if ! env LC_ALL="$language" locale charmap 2>/dev/null | grep -qx UTF-8; then
    mkdir "$scratch/locale"
    localedef -i "${language%%.*}" -f UTF-8 "$scratch/locale/$language" ||
        { echo "cannot compile the locale $language (Debian package 'locales')"; exit 1; }
    language_environment+=(LOCPATH="$scratch/locale")
fi
env "${language_environment[@]}" locale charmap 2>&1 | grep -qx UTF-8 ||
    { echo "the locale $language is not usable"; exit 1; }

case "$wm" in
    none | openbox | stand-in)
        start_xvfb "$scratch" "${DESKTOP_SCREEN:-1920x1080}"
        stop_on_exit "$xvfb_pid"
        export QT_QPA_PLATFORM=xcb
        # A screen of high resolution, which the program draws at a scale.
        [ -n "${DESKTOP_SCALE:-}" ] && export QT_SCALE_FACTOR=$DESKTOP_SCALE
        ;;
esac
case "$wm" in
    none) unset DESKTOP_WM ;;
    stand-in) export DESKTOP_WM=stand-in ;;
    openbox)
        start_openbox "$scratch"
        stop_on_exit "$openbox_pid"
        export DESKTOP_WM=openbox
        ;;
    weston)
        start_weston "$scratch" 1920x1080
        stop_on_exit "$weston_pid"
        export DESKTOP_WM=weston DESKTOP_BACKGROUND=$weston_background
        # Under the leak checker: Qt's Wayland platform keeps some objects to
        # the end, allocated in libraries without frame pointers, so only the
        # slow unwinder finds the Qt functions the suppressions name.
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
        export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/QtWaylandLeaks.supp"
        ;;
    *) echo "unknown window manager '$wm'"; exit 2 ;;
esac

# A failing DesktopTest writes what it saw and a screenshot of the screen
# there (tests/desktop/failures/ in the build tree, under CTest).
export DESKTOP_FAILURE_DIR=${DESKTOP_FAILURE_DIR:-$PWD/failures}
status=0
started_at=$SECONDS
env "${language_environment[@]}" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    # What the session itself saw: how long the test ran, and the logs of
    # the servers it started.
    echo "the test ended with status $status after $((SECONDS - started_at)) s ($wm, $language)"
    for log in "$scratch"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log"), last lines:"
        tail -n 20 "$log"
    done
fi
exit $status
