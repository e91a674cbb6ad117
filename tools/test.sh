#!/usr/bin/env bash
# Checks that every C++ file keeps the committed .clang-format (tools/format.sh
# --check), builds the program and every test, then runs all tests through CTest: once
# in the plain build (the "dev" preset), once under AddressSanitizer (leak
# checking on) and UndefinedBehaviorSanitizer, where any report fails its
# test (the "sanitize" preset). Then each fuzzer runs for a minute from its
# seed corpus.
# Window tests run on Qt's offscreen platform; the Xvfb and desktop tests
# start the program on an X server of their own, the desktop ones with and
# without a window manager (openbox) and read it over AT-SPI. The window's
# tests run once more in a build without xcb (the "no-xcb" preset), whose
# outer frame follows Qt's own geometry. Last, the Windows pass: the program
# built for Windows, its tests under Wine.
#   tools/test.sh [--quick]
# --quick: only the engine's and the window's tests, in the plain build, for
# the loop of editing and testing.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

if [ "${1:-}" = --quick ]; then
    tools/build.sh --tests "${test_packages[@]}"
    exec ctest --preset dev -L '^(engine|window)$' -j "$(nproc)"
fi

tools/install-packages.sh "${test_packages[@]}"
tools/format.sh --check

tools/build.sh --tests "${test_packages[@]}"
ctest --preset dev -j "$(nproc)"

tools/build.sh --no-xcb
ctest --preset no-xcb -j "$(nproc)"

tools/build.sh --sanitize "${test_packages[@]}"
ctest --preset sanitize -j "$(nproc)"

fuzz/run.sh "${FUZZ_SECONDS:-60}"

# ---- The Windows pass ---------------------------------------------------------
# The program built for 64-bit Windows (tools/windows.sh: Qt, GMP and
# GoogleTest built from Debian's sources once into a cache outside the
# source tree, ~/.cache/laplace-windows), its engine and window tests under
# Wine, and the program and its installer under Wine on Xvfb (the "windows"
# presets, build-windows/). About 8 minutes from an empty cache here, of
# which Qt's build is about 4; about 2 minutes with the cache filled.
tools/windows.sh --tests
