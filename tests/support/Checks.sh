# The checks of a test script: sourced, not run.
#   expect <what> <actual> <wanted>   a fault when the two texts differ
#   fail <message>                    reports a fault; the script goes on
#   finish                            the script's exit: 1 when any check failed
#   need <command> <Debian package>   stops the script when the command is missing
#   wait_for <seconds> <command...>   runs the command every tenth of a second
#                                     until it succeeds; status 1 when time ran out
#   wait_until <what> <command...>    runs the command every tenth of a second
#                                     until it succeeds, however long that takes
#                                     (the test's own timeout catches a hang),
#                                     and says every 10 s what it waits for
#   has <grep arguments...>           grep that reads all its input
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
expect() {
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}
finish() {
    [ "$failed" -eq 0 ] && echo "all checks passed"
    exit "$failed"
}
need() {
    command -v "$1" >/dev/null ||
        { echo "'$1' is missing: install the Debian package $2"; exit 1; }
}
wait_for() {
    local seconds=$1 k
    shift
    for ((k = 0; k < seconds * 10; k++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
wait_until() {
    local what=$1 start=$SECONDS said=0
    shift
    until "$@"; do
        sleep 0.1
        if ((SECONDS - start >= said + 10)); then
            said=$((SECONDS - start))
            echo "still waiting for $what after $said s"
        fi
    done
}
# "grep -q" stops at the first match, which fails the writer of the pipe with
# SIGPIPE under pipefail.
has() { grep "$@" >/dev/null; }
