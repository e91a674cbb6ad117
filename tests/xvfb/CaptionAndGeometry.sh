#!/usr/bin/env bash
# Starts the built program on a real X server (Xvfb, no window manager),
# checks the caption and geometry the X server sees, and saves a screenshot.
#   WindowOnXServer.sh <program> <screen-grab> <screenshot.png>
set -euo pipefail
source "$(dirname "$0")/../support/StartXvfb.sh"
program=$1
grab=$2
screenshot=$3
caption="Нахождение определителя по теореме Лапласса        От Ксантомб"
export LC_ALL=C.UTF-8

source "$(dirname "$0")/../support/Scratch.sh"

start_xvfb "$scratch"
stop_on_exit "$xvfb_pid"

"$program" 2>"$scratch/program.log" &
stop_on_exit $!
window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree | awk -v c="\"$caption\":" 'index($0, c) { print $1; exit }')
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window captioned '$caption'"; xwininfo -root -tree; exit 1; }

failed=0
expect() {  # expect <what> <actual> <wanted>
    if [ "$2" != "$3" ]; then
        echo "$1: got '$2', expected '$3'"
        failed=1
    fi
}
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
exit $failed
