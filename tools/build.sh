#!/usr/bin/env bash
# Installs what the build needs, then configures (once) and builds into build/.
# Extra arguments name Debian packages that the caller needs besides.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh cmake ninja-build g++ "$@"

if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build
