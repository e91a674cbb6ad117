#!/usr/bin/env bash
# Installs what the build needs, then configures and builds.
#   tools/build.sh [--tests] [--sanitize] [extra Debian packages...]
# Plain: the program, in build/. --tests: also every test and benchmark.
# --sanitize: tests and benchmarks under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
sanitize=OFF
while [ $# -gt 0 ]; do
    case "$1" in
        --tests) tests=ON ;;
        --sanitize) tests=ON sanitize=ON ;;
        *) break ;;
    esac
    shift
done
directory=build
[ "$sanitize" = ON ] && directory=build-sanitize

# The window's design faces ("Times New Roman", "MS Sans Serif") are drawn
# with the metric-compatible Liberation fonts; Qt's translations give its own
# texts (context menus, standard buttons) in Russian; the window reads its
# frame's extents from the X server's events (libxcb1-dev).
tools/install-packages.sh cmake ninja-build g++ qt6-base-dev libxcb1-dev fonts-liberation2 \
    qt6-translations-l10n "$@"

configured=$(sed -n 's/^BUILD_TESTING:BOOL=//p' "$directory/CMakeCache.txt" 2>/dev/null || true)
if [ -z "$configured" ] || { [ "$tests" = ON ] && [ "$configured" != ON ]; }; then
    cmake -S . -B "$directory" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING="$tests" -DSANITIZE="$sanitize"
fi
if [ "$tests" = ON ]; then
    cmake --build "$directory"
else
    cmake --build "$directory" --target laplace-determinant
fi
