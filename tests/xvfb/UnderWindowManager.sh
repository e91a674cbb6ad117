#!/usr/bin/env bash
# Runs a window test program on a real X server (Xvfb) with a window manager
# (openbox), where Qt uses the keys of Linux desktops rather than those of the
# offscreen platform.
#   UnderWindowManager.sh <test program> [test arguments...]
set -euo pipefail
source "$(dirname "$0")/../support/StartXvfb.sh"
export LC_ALL=C.UTF-8

work=$(mktemp -d)
cleanup() {
    [ -n "${openbox_pid:-}" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
start_openbox "$work"

QT_QPA_PLATFORM=xcb "$@"
