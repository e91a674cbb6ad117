#!/usr/bin/env bash
# Runs a window test program on a real X server (Xvfb) with a window manager
# (openbox), where Qt uses the keys of Linux desktops rather than those of the
# offscreen platform.
#   UnderWindowManager.sh <test program> [test arguments...]
# XVFB_SCREEN=<width>x<height> sets the screen's size.
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/Checks.sh"
source "$support/XServer.sh"
on_private_bus "$@"
export LC_ALL=C.UTF-8

source "$support/Scratch.sh"

start_xvfb "$scratch" ${XVFB_SCREEN:+"$XVFB_SCREEN"}
stop_on_exit "$xvfb_pid"
start_openbox "$scratch"
stop_on_exit "$openbox_pid"

QT_QPA_PLATFORM=xcb "$@"
