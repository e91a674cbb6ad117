#!/usr/bin/env bash
# Runs a Windows program under Wine: the Windows build's emulator, through
# which CTest starts its tests and the build runs its own programs.
#   tools/wine.sh <wine prefix> <program.exe> [arguments...]
# The prefix is the build tree's own, made on first use (wineboot) under a
# lock, so that the tests CTest starts together wait for the one that makes
# it. Wine says nothing of its own (WINEDEBUG), and installs neither Mono nor
# Gecko, which the program does not use.
set -euo pipefail

# Wine takes only an absolute path.
export WINEPREFIX=$(realpath -m "$1")
shift
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -e "$WINEPREFIX/.made" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        wine wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.made"
    fi
    flock -u 9
    exec 9>&-
fi
exec wine "$@"
