#!/usr/bin/env bash
# Debian's package checker on the built package: no errors, and no warning
# besides the ones explained below.   Lintian.sh <folder of the .deb>
source "$(dirname "$0")/common.sh"
deb=$(the_deb "$1")
need lintian lintian

# Warnings accepted, each for a reason (none at present). Lintian's infos
# are shown but pass: binary-has-unneeded-section (CPack strips with plain
# "strip", which keeps .comment), hardening-no-bindnow and
# hardening-no-fortify-functions (the build uses the project's compiler flags,
# not dpkg-buildflags).
accepted_warnings=(
)

status=0
lintian --display-info --pedantic --color never "$deb" >"$scratch/tags" || status=$?
cat "$scratch/tags"
grep -q '^E: ' "$scratch/tags" && fail "lintian reports errors"
[ "$status" -eq 0 ] || grep -q '^E: ' "$scratch/tags" || fail "lintian failed with status $status"
while read -r tag; do
    known=0
    for accepted in "${accepted_warnings[@]}"; do [ "$tag" = "$accepted" ] && known=1; done
    [ "$known" -eq 1 ] || fail "unexpected lintian warning: $tag"
done < <(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' "$scratch/tags" | sort -u)
finish
