#!/usr/bin/env bash
# A desktop of its own for the tests in this folder: a private D-Bus session,
# an Xvfb server with a 1920 x 1080 screen, optionally the openbox window
# manager, and the user's language; all of it ends with the script, whatever
# the outcome.
#   DesktopSession.sh <none|openbox> <locale> <command> [arguments...]
# Runs the command with DISPLAY and LC_ALL set (and DESKTOP_WM naming the
# window manager) and exits with its status. A locale the C library does not
# have (en_US.UTF-8 on a fresh machine) is compiled into the scratch folder
# first.
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/Checks.sh"
source "$support/XServer.sh"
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

start_xvfb "$scratch" 1920x1080
stop_on_exit "$xvfb_pid"

case "$wm" in
    none) unset DESKTOP_WM ;;
    openbox)
        start_openbox "$scratch"
        stop_on_exit "$openbox_pid"
        export DESKTOP_WM=openbox
        ;;
    *) echo "unknown window manager '$wm'"; exit 2 ;;
esac

export QT_QPA_PLATFORM=xcb

status=0
env "${language_environment[@]}" "$@" || status=$?
exit $status
