# Shared by the packaging test scripts: sourced, not run.
set -euo pipefail
export LC_ALL=C.UTF-8

support="$(dirname "${BASH_SOURCE[0]}")/../../tests/support"
source "$support/Checks.sh"
source "$support/Scratch.sh"

the_deb() {  # the_deb <folder>: the one package the fixture built there
    local debs=("$1"/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "expected one .deb in $1 (built by packaging.build-deb), found: ${debs[*]}"
        exit 1
    fi
    echo "${debs[0]}"
}
