#!/usr/bin/env bash
# The package unpacked into a scratch root (dpkg -x): its menu entry,
# metainfo and icons pass the desktop's validators.
#   InstalledFiles.sh <folder of the .deb>
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/CheckTree.sh"
deb=$(the_deb "$1")
dpkg -x "$deb" "$scratch/root"
check_tree "$scratch/root"
finish
