#!/usr/bin/env bash
# Starts the built program on a real X server (Xvfb, no window manager),
# checks the caption and geometry the X server sees, and saves a screenshot.
#   CaptionAndGeometry.sh <program> <screen-grab> <screenshot.png>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/Checks.sh"
source "$support/XServer.sh"
on_private_bus "$@"
program=$1
grab=$2
screenshot=$3
caption="Нахождение определителя по теореме Лапласса        От Ксантомб"
export LC_ALL=C.UTF-8

source "$support/Scratch.sh"

start_xvfb "$scratch"
stop_on_exit "$xvfb_pid"

"$program" 2>"$scratch/program.log" &
program_pid=$!
stop_on_exit "$program_pid"
window=$("$support/ProgramWindow.sh" "$program_pid") ||
    { echo "no window of the program"; cat "$scratch/program.log"; xwininfo -root -tree; exit 1; }

name=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
expect "caption (_NET_WM_NAME)" "$name" "$caption"
info=$(xwininfo -id "$window")
field() { echo "$info" | sed -n "s/^ *$1: *//p"; }
expect "width" "$(field Width)" 1117
expect "height" "$(field Height)" 521
expect "left" "$(field 'Absolute upper-left X')" 191
expect "top" "$(field 'Absolute upper-left Y')" 126

sleep 1  # let the first frame be painted
mkdir -p "$(dirname "$screenshot")"
"$grab" "$screenshot"
echo "screenshot: $screenshot"
finish
