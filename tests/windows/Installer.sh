#!/usr/bin/env bash
# The installer under Wine, in a prefix of its own: installs silently (/S),
# checks the installed folder, the Start-menu entry and the entry among the
# installed programs, starts the installed program on an X server of its own
# and computes the worked example with it, then uninstalls silently and
# checks that the prefix's drive holds what it held before, and its registry
# no entry of the program.
#   Installer.sh <wine.sh> <wine prefix> <setup.exe>
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/Checks.sh"
source "$support/XServer.sh"
source "$support/Scratch.sh"
source "$(dirname "$0")/UnderWine.sh"
wine=$1
setup=$3
prefix=$(realpath -m "$2")
title="Определитель по теореме Лапласа"
key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\laplace-determinant'

start_xvfb "$scratch"
stop_on_exit "$xvfb_pid"

# The prefix's drive as it is, less the temporary files.
drive() {
    (cd "$prefix/drive_c" && find . -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
}
"$wine" "$prefix" cmd /c exit # the prefix, made on first use
folder="$prefix/drive_c/Program Files/$title"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"
# What a run stopped halfway may have left of the program goes first.
rm -rf "$folder" "$shortcut"
"$wine" "$prefix" reg delete "$key" /f >/dev/null 2>&1 || true
WINEPREFIX=$prefix wineserver --wait
drive >"$scratch/before"

"$wine" "$prefix" "$setup" /S
WINEPREFIX=$prefix wineserver --wait
for file in laplace-determinant.exe Uninstall.exe laplace-determinant.ico LICENSE.txt qt.conf \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll libstdc++-6.dll \
    libgcc_s_seh-1.dll libwinpthread-1.dll plugins/platforms/qwindows.dll \
    plugins/styles/qwindowsvistastyle.dll translations/qtbase_ru.qm; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start-menu entry"
# The entry as regedit exports it, in UTF-16: the console's code page would
# lose the title's letters.
"$wine" "$prefix" regedit /E 'C:\entry.reg' "$key" || true
entry=$(iconv -f UTF-16 -t UTF-8 "$prefix/drive_c/entry.reg" 2>/dev/null | tr -d '\r' || true)
rm -f "$prefix/drive_c/entry.reg"
echo "$entry" | has -Fx "\"DisplayName\"=\"$title\"" ||
    fail "no entry among the installed programs: $entry"
echo "$entry" | has -Fx '"QuietUninstallString"="\"C:\\Program Files\\'"$title"'\\Uninstall.exe\" /S"' ||
    fail "no silent uninstall in the entry: $entry"

start_under_wine "$wine" "$prefix" "$folder/laplace-determinant.exe"
answer=$(compute_worked_example)
expect "the installed program's answer" "$(echo "$answer" | tail -1)" "= 72"
WINEPREFIX=$prefix wineserver -k
wait "$program_pid" 2>/dev/null || true

# The uninstaller copies itself to the temporary folder and runs from there:
# wait for every process of the prefix to end.
"$wine" "$prefix" "$folder/Uninstall.exe" /S
WINEPREFIX=$prefix wineserver --wait
drive >"$scratch/after"
if ! diff "$scratch/before" "$scratch/after" >"$scratch/left"; then
    fail "the drive differs after uninstalling:"
    cat "$scratch/left"
fi
if "$wine" "$prefix" reg query "$key" >/dev/null 2>&1; then
    fail "the entry among the installed programs is left"
fi
finish
