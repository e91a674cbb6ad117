#!/usr/bin/env bash
# "cmake --install" of the build tree into a scratch prefix: the program and
# every desktop file land where the desktop looks for them, and pass its
# validators.   CMakeInstall.sh <cmake> <build tree>
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/CheckTree.sh"
cmake=$1
build=$2
"$cmake" --install "$build" --prefix "$scratch/root/usr" >"$scratch/install.log" ||
    { cat "$scratch/install.log"; exit 1; }
cat "$scratch/install.log"
[ -x "$scratch/root/usr/bin/laplace-determinant" ] || fail "the program was not installed"
[ -f "$scratch/root/usr/share/man/man1/laplace-determinant.1.gz" ] || fail "no manual page"
[ -f "$scratch/root/usr/share/doc/laplace-determinant/copyright" ] || fail "no copyright file"
check_tree "$scratch/root"
finish
