#!/usr/bin/env bash
# The installed binary, unpacked from the package into a scratch root
# (dpkg -x), finds every library it needs on this machine and starts on Qt's
# offscreen platform: still running after a few seconds, when it is stopped.
#   StartsOffscreen.sh <folder of the .deb>
source "$(dirname "$0")/common.sh"
deb=$(the_deb "$1")
dpkg -x "$deb" "$scratch/root"
binary="$scratch/root/usr/bin/laplace-determinant"

missing=$(ldd "$binary" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"

# The program takes no command line and never ends by itself.
status=0
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen timeout 3 "$binary" 2>"$scratch/stderr" || status=$?
if [ "$status" -eq 124 ]; then
    echo "still running after 3 seconds: started"
else
    fail "the program ended by itself with status $status"
fi
if [ -s "$scratch/stderr" ]; then
    echo "-- its error output:"
    cat "$scratch/stderr"
fi
finish
