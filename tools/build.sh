#!/usr/bin/env bash
# Installs what the build needs, then configures (once) and builds into build/.
# Extra arguments name Debian packages that the caller needs besides.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window's design faces ("Times New Roman", "MS Sans Serif") are drawn
# with the metric-compatible Liberation fonts; Qt's translations give its own
# texts (context menus, standard buttons) in the user's language.
tools/install-packages.sh cmake ninja-build g++ qt6-base-dev fonts-liberation2 \
    qt6-translations-l10n "$@"

if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build
