#!/usr/bin/env bash
# The Windows program under Wine, with Qt's windows platform, on an X server
# of its own (Xvfb): computes the worked example as a person does, with the
# mouse and keys, and reads the answer pane.
#   WorkedExample.sh <wine.sh> <wine prefix> <program.exe>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/Checks.sh"
source "$support/XServer.sh"
source "$support/Scratch.sh"
source "$(dirname "$0")/UnderWine.sh"

start_xvfb "$scratch"
stop_on_exit "$xvfb_pid"
start_under_wine "$@"

answer=$(compute_worked_example)
expect "the answer pane's last line" "$(echo "$answer" | tail -1)" "= 72"
expect "the answer pane's first line" "$(echo "$answer" | head -1)" \
    "-4*0(0)  + -8*-4(32)  + -12*2(-24)  + -4*-20(80)  + -8*10(-80)  + -4*-16(64) "
finish
