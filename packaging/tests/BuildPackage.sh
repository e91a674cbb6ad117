#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack; the other package
# tests use it.   BuildPackage.sh <cpack> <CPackConfig.cmake> <output folder>
source "$(dirname "$0")/common.sh"
cpack=$1
config=$2
output=$3
need dpkg-shlibdeps dpkg-dev

rm -rf "$output"
mkdir -p "$output"
"$cpack" --config "$config" -G DEB -B "$output"
deb=$(the_deb "$output")
ls -l "$deb"
# CPack's work folder is not needed any more.
rm -rf "$output/_CPack_Packages"
