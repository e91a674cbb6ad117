#!/usr/bin/env bash
# Runs a Windows program under Wine: the Windows build's emulator, through
# which CTest starts its tests and the build runs its own programs.
#   tools/wine.sh <wine prefix> <program.exe> [arguments...]
# The prefix is the build tree's own, made on first use (wineboot) under a
# lock, so that the tests CTest starts together wait for the one that makes
# it. Wine says nothing of its own (WINEDEBUG), and installs neither Mono nor
# Gecko, which the program does not use. What the program writes to the
# debugger's output (OutputDebugString: Qt's messages, and QtTest's report,
# where a program has no console) comes out on standard error, as on Linux.
set -euo pipefail

# Wine keeps the user's locale, which it takes from the environment (LC_ALL,
# LANG), in the prefix's registry, and the prefix's server holds that for
# every program it runs at the time: programs of another locale get a prefix
# of their own, beside the given one, so that tests of two locales can run
# together. Wine takes only an absolute path.
locale=${LC_ALL:-${LANG:-C}}
export WINEPREFIX=$(realpath -m "$1")
case "$locale" in
    C | C.* | POSIX) ;;
    *) WINEPREFIX+=-${locale//[^A-Za-z0-9_.-]/_} ;;
esac
# Nor does Wine hand a program the variables of Qt (QT_*) from the
# environment; it does hand it those of the registry's user environment. A
# set of them gets a prefix of its own, where they are written there.
qt_variables=$(env | grep '^QT_' | LC_ALL=C sort || true)
if [ -n "$qt_variables" ]; then
    WINEPREFIX+=-qt-$(echo "$qt_variables" | sha256sum | cut -c1-12)
fi
shift
export WINEDEBUG=-all,warn+debugstr
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -e "$WINEPREFIX/.made" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        wine wineboot --init >/dev/null 2>&1
        while IFS= read -r variable; do
            [ -n "$variable" ] || continue
            wine reg add 'HKCU\Environment' /v "${variable%%=*}" /d "${variable#*=}" /f >/dev/null 2>&1
        done <<<"$qt_variables"
        wineserver --wait
        # The server writes the registry out as it ends, and says nothing
        # when it cannot (a full disk): a prefix without its variables
        # would run every later test with the wrong screen or scale.
        while IFS= read -r variable; do
            [ -n "$variable" ] || continue
            if ! grep -q "^\"${variable%%=*}\"=" "$WINEPREFIX/user.reg"; then
                echo "wine.sh: ${variable%%=*} is not in the registry of $WINEPREFIX" >&2
                rm -rf "$WINEPREFIX"
                exit 1
            fi
        done <<<"$qt_variables"
        touch "$WINEPREFIX/.made"
    fi
    flock -u 9
    exec 9>&-
fi

# Wine shows each string as <thread>:warn:debugstr:OutputDebugStringA "<text>",
# the text escaped.
debug_strings() {
    sed -u -E -e '/^[0-9a-f]+:warn:debugstr:OutputDebugString[AW] "(.*)"$/!b' \
        -e 's//\1/' -e 's/\\n$//' -e 's/\\n/\n/g; s/\\t/\t/g; s/\\"/"/g; s/\\\\/\\/g'
}
set +e
{
    wine "$@" 2>&1 1>&3 3>&- | debug_strings >&2
    status=${PIPESTATUS[0]}
} 3>&1
exit "$status"
