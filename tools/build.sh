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

source tools/packages.sh
tools/install-packages.sh "${build_packages[@]}" "$@"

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
