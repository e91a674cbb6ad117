#!/usr/bin/env bash
# Installs what the build needs, then configures build/ and builds.
#   tools/build.sh [--tests] [extra Debian packages...]
# With --tests the tests and benchmarks are configured and built as well.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
if [ "${1:-}" = "--tests" ]; then
    tests=ON
    shift
fi

# The window's design faces ("Times New Roman", "MS Sans Serif") are drawn
# with the metric-compatible Liberation fonts; Qt's translations give its own
# texts (context menus, standard buttons) in the user's language.
tools/install-packages.sh cmake ninja-build g++ qt6-base-dev fonts-liberation2 \
    qt6-translations-l10n "$@"

configured=$(sed -n 's/^BUILD_TESTING:BOOL=//p' build/CMakeCache.txt 2>/dev/null || true)
if [ -z "$configured" ] || { [ "$tests" = ON ] && [ "$configured" != ON ]; }; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$tests"
fi
if [ "$tests" = ON ]; then
    cmake --build build
else
    cmake --build build --target laplace-determinant
fi
