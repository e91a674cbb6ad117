#!/usr/bin/env bash
# Builds the program and every test, then runs all tests through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh libgtest-dev

ctest --test-dir build --output-on-failure -j "$(nproc)"
