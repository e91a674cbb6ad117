#!/usr/bin/env bash
# Builds the program and every test, then runs all tests through CTest: once
# in a plain build, once under AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer, where any report fails its test. Then each
# fuzzer runs for a minute from its seed corpus.
# Window tests run on Qt's offscreen platform; the Xvfb and desktop tests
# start the program on an X server of their own, the desktop ones with and
# without a window manager (openbox) and read it over AT-SPI.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

tools/build.sh --tests "${test_packages[@]}"
ctest --test-dir build --output-on-failure -j "$(nproc)"

tools/build.sh --sanitize "${test_packages[@]}"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

fuzz/run.sh "${FUZZ_SECONDS:-60}"
