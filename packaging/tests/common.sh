# Shared by the packaging test scripts: sourced, not run.
set -euo pipefail
export LC_ALL=C.UTF-8

failed=0
fail() {  # fail <message>: reports a fault; the script goes on and fails at the end
    echo "FAIL: $*"
    failed=1
}
finish() {  # the script's exit: 1 when any check failed
    [ "$failed" -eq 0 ] && echo "all checks passed"
    exit "$failed"
}
# grep that reads all its input: "grep -q" stops at the first match, which
# fails the writer of the pipe with SIGPIPE under pipefail.
has() { grep "$@" >/dev/null; }
need() {  # need <command> <Debian package>
    command -v "$1" >/dev/null ||
        { echo "'$1' is missing: install the Debian package $2"; exit 1; }
}

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/Scratch.sh"

the_deb() {  # the_deb <folder>: the one package the fixture built there
    local debs=("$1"/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "expected one .deb in $1 (built by packaging.build-deb), found: ${debs[*]}"
        exit 1
    fi
    echo "${debs[0]}"
}
