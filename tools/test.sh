#!/usr/bin/env bash
# Builds the program and every test, then runs all tests through CTest.
# Window tests run on Qt's offscreen platform; one test starts the program on
# an Xvfb server of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh --tests libgtest-dev libbenchmark-dev xvfb x11-utils

ctest --test-dir build --output-on-failure -j "$(nproc)"
