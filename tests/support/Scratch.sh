# A scratch folder for a test script, with the processes it starts: sourced,
# not run. Sets scratch; stop_on_exit <pid> marks a process to stop. On exit
# the marked processes are stopped, the newest first (a program before the X
# server it draws on), and the folder removed.
scratch=$(mktemp -d)
started=()
stop_on_exit() { started+=("$1"); }
cleanup() {
    local k
    for ((k = ${#started[@]} - 1; k >= 0; k--)); do
        kill "${started[k]}" 2>/dev/null || continue
        # A process stopped so ends with the signal's status: no failure.
        wait "${started[k]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
