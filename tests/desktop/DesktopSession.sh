#!/usr/bin/env bash
# A desktop of its own for the tests in this folder: a private D-Bus session
# (dbus-run-session), an Xvfb server with a 1920 x 1080 screen, optionally the
# openbox window manager, and the user's language; all of it ends with the
# script, whatever the outcome.
#   DesktopSession.sh <none|openbox> <locale> <command> [arguments...]
# Runs the command with DISPLAY and LC_ALL set (and DESKTOP_WM naming the
# window manager) and exits with its status. A locale the C library does not have (en_US.UTF-8
# on a fresh machine) is compiled into the scratch folder first.
set -euo pipefail
if [ -z "${DESKTOP_SESSION_BUS:-}" ]; then
    # The session bus and what it starts (the accessibility bus and its
    # registry) keep their sockets in a runtime folder of this session's own,
    # apart from any other session running at the same time.
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    chmod 0700 "$runtime"
    status=0
    DESKTOP_SESSION_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" || status=$?
    exit $status
fi
wm=$1
language=$2
shift 2

scratch=$(mktemp -d)
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

language_environment=(LC_ALL="$language")
if ! env LC_ALL="$language" locale charmap 2>/dev/null | grep -qx UTF-8; then
    mkdir "$scratch/locale"
    localedef -i "${language%%.*}" -f UTF-8 "$scratch/locale/$language" ||
        { echo "cannot compile the locale $language (Debian package 'locales')"; exit 1; }
    language_environment+=(LOCPATH="$scratch/locale")
fi
env "${language_environment[@]}" locale charmap 2>&1 | grep -qx UTF-8 ||
    { echo "the locale $language is not usable"; exit 1; }

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"

case "$wm" in
    none) unset DESKTOP_WM ;;
    openbox)
        openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
        started+=($!)
        # The window manager is ready once it names its check window on the root.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
            { echo "openbox did not start"; cat "$scratch/openbox.log"; exit 1; }
        export DESKTOP_WM=openbox
        ;;
    *) echo "unknown window manager '$wm'"; exit 2 ;;
esac

export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

status=0
env "${language_environment[@]}" "$@" || status=$?
exit $status
