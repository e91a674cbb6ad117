#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh

# The window is not part of the program yet: only the engine and its tests
# are built for now.
echo "Built everything in build/. The window comes next; until then, tools/test.sh runs the tests."
