#!/usr/bin/env bash
# The package's control fields and files: name, version (the changelog's),
# maintainer, section, dependencies derived from the libraries the binary
# links, the exact file list, owners and permissions, a stripped binary, and
# a changelog and copyright where Debian expects them.
#   DebContents.sh <folder of the .deb>
# Environment: PACKAGE, APP_ID, VERSION, ICON_SIZES (blank-separated).
source "$(dirname "$0")/common.sh"
deb=$(the_deb "$1")
need dpkg-deb dpkg
need dpkg-parsechangelog dpkg-dev
need readelf binutils
need file file

field() { dpkg-deb -f "$deb" "$1"; }

echo "== control"
dpkg-deb -f "$deb"
expect Package "$(field Package)" "$PACKAGE"
expect Version "$(field Version)" "$VERSION"
expect Architecture "$(field Architecture)" "$(dpkg --print-architecture)"
expect Maintainer "$(field Maintainer)" "Laplace Determinant Developers <maintainers@example.org>"
expect Section "$(field Section)" math
expect Priority "$(field Priority)" optional
expect "file name" "$(basename "$deb")" "${PACKAGE}_${VERSION}_$(dpkg --print-architecture).deb"
[ "$(field Description | head -1)" != "" ] || fail "no synopsis"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no extended description"

echo "== files"
dpkg-deb -c "$deb"
listing=$(dpkg-deb -c "$deb")
wanted_files=(
    "./usr/bin/laplace-determinant"
    "./usr/share/applications/$APP_ID.desktop"
    "./usr/share/doc/$PACKAGE/changelog.gz"
    "./usr/share/doc/$PACKAGE/copyright"
    "./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
    "./usr/share/man/man1/laplace-determinant.1.gz"
    "./usr/share/metainfo/$APP_ID.metainfo.xml"
)
for size in $ICON_SIZES; do
    wanted_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
done
expect "regular files" \
    "$(echo "$listing" | awk '$1 ~ /^-/ { print $6 }' | sort)" \
    "$(printf '%s\n' "${wanted_files[@]}" | sort)"
echo "$listing" | awk '$1 !~ /^[-d]/ { print }' | grep . && fail "links or special files in the package"
echo "$listing" | awk '$2 != "root/root" { print }' | grep . && fail "entries not owned by root/root"
echo "$listing" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print }' | grep . && fail "directories not rwxr-xr-x"
echo "$listing" | awk '$1 ~ /^-/ && $6 != "./usr/bin/laplace-determinant" && $1 != "-rw-r--r--" { print }' |
    grep . && fail "data files not rw-r--r--"
expect "binary mode" "$(echo "$listing" | awk '$6 == "./usr/bin/laplace-determinant" { print $1 }')" -rwxr-xr-x

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
binary="$root/usr/bin/laplace-determinant"

echo "== binary"
file "$binary"
file "$binary" | has ', stripped' || fail "the binary is not stripped"
readelf -S "$binary" | has '\.debug_' && fail "the binary keeps debug sections"

echo "== dependencies"
depends=$(field Depends)
echo "Depends: $depends"
# Every library the binary needs, by the package that holds it on this
# machine, must be among the dependencies.
# (ldd resolves them as the loader will; ldconfig is not on a user's PATH.)
resolved=$(ldd "$binary")
for soname in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(echo "$resolved" | awk -v s="$soname" '$1 == s && $2 == "=>" { print $3 }')
    [ -n "$path" ] || { fail "$soname: not found on this machine"; continue; }
    # dpkg knows the file by the path it installed, which may be the link's target.
    owner=$({ dpkg -S "$path" || dpkg -S "$(readlink -f "$path")"; } 2>/dev/null |
        sed -n '1s/:.*//p')
    echo "$soname -> $owner"
    # Versioned when the symbols the binary takes from it came later than
    # the library's first version (dpkg-shlibdeps says so; libxcb1's did not).
    echo "$depends" | tr ',' '\n' | sed 's/^ *//' |
        awk -v p="$owner" '$0 == p || index($0, p " (>= ") == 1 { found = 1 } END { exit !found }' ||
        fail "$soname is in $owner, which is not a dependency"
done

echo "== changelog and copyright"
doc="$root/usr/share/doc/$PACKAGE"
file "$doc/changelog.gz"
file "$doc/changelog.gz" | has 'max compression' || fail "changelog.gz not at gzip -9"
file "$doc/changelog.gz" | has ', was "' && fail "changelog.gz stores a file name"
file "$doc/changelog.gz" | has 'last modified: [A-Z]' && fail "changelog.gz stores a time stamp"
zcat "$doc/changelog.gz" >"$scratch/changelog"
expect "changelog version" "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" "$VERSION"
expect "changelog source" "$(dpkg-parsechangelog -l "$scratch/changelog" -S Source)" "$PACKAGE"
head -1 "$doc/copyright" | has -x 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
grep -q '^License: MIT$' "$doc/copyright" || fail "copyright names no MIT licence"
grep -q '^ Permission is hereby granted' "$doc/copyright" || fail "copyright lacks the licence text"

finish
