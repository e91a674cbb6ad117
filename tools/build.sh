#!/usr/bin/env bash
# Installs what the build needs, then configures and builds through the
# presets of CMakePresets.json.
#   tools/build.sh [--tests] [--sanitize] [--no-xcb] [extra Debian packages...]
# Plain: the program, in the "dev" preset's tree (build/). --tests: also
# every test and benchmark there. --sanitize: tests and benchmarks under
# AddressSanitizer and UndefinedBehaviorSanitizer, in the "sanitize" preset's
# tree (build-sanitize/). --no-xcb: the window's tests in a build without
# xcb, in the "no-xcb" preset's tree (build-no-xcb/). With CI set, a warning
# in the program's own code fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
benchmarks=
preset=dev
while [ $# -gt 0 ]; do
    case "$1" in
        --tests) tests=ON ;;
        --sanitize) tests=ON preset=sanitize ;;
        --no-xcb) tests=ON benchmarks=OFF preset=no-xcb ;;
        *) break ;;
    esac
    shift
done

source tools/packages.sh
tools/install-packages.sh "${build_packages[@]}" "$@"

directory=$(cmake -DPRESET="$preset" -P tools/PresetBinaryDir.cmake)
configured=$(sed -n 's/^BUILD_TESTING:BOOL=//p' "$directory/CMakeCache.txt" 2>/dev/null || true)
if [ -z "$configured" ] || { [ "$tests" = ON ] && [ "$configured" != ON ]; } ||
    [ -n "${CI:-}" ]; then
    options=(-DBUILD_TESTING="$tests" -DBUILD_BENCHMARKS="${benchmarks:-$tests}")
    [ -n "${CI:-}" ] && options+=(-DWARNINGS_AS_ERRORS=ON)
    command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake --preset "$preset" "${options[@]}"
fi
if [ "$tests" = ON ]; then
    cmake --build --preset "$preset"
else
    cmake --build --preset "$preset" --target laplace-determinant
fi
