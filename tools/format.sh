#!/usr/bin/env bash
# Applies the committed .clang-format to every C++ file of the project, or
# with --check lists the files it would change and fails when there are any.
# Debian 12's clang-format (14) is the one the style was set with; another
# version may format some constructs differently.
#   tools/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
    echo "tools/format.sh: clang-format is not installed (apt-get install clang-format)" >&2
    exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
    changed=()
    for file in "${files[@]}"; do
        if ! "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then changed+=("$file"); fi
    done
    if [ "${#changed[@]}" -gt 0 ]; then
        echo "tools/format.sh: these files differ from .clang-format (run tools/format.sh):" >&2
        printf '  %s\n' "${changed[@]}" >&2
        exit 1
    fi
    exit 0
fi
"$format" -i "${files[@]}"
