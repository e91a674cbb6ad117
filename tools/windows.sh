#!/usr/bin/env bash
# Builds the program for 64-bit Windows, from Debian's packages alone:
# Debian's MinGW-w64 cross compiler, and Qt and GMP built for Windows from
# their Debian sources (`apt-get source`), the same versions as the host's
# Qt and GMP, whose moc, rcc and uic serve the Windows build too.
#   tools/windows.sh [--tests]
# Plain: the program and its installer, in the "windows" preset's tree
# (build-windows/). --tests: also every test that runs under Wine, then runs
# them through CTest (the "windows" test preset).
# Qt, GMP and GoogleTest for Windows are built once into a cache outside the
# source tree, ${XDG_CACHE_HOME:-~/.cache}/laplace-windows/, one prefix per
# set of versions (of the sources and of the compiler), reused while those
# versions stay. With CI set, a warning in the program's own code fails the
# build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

tests=OFF
[ "${1:-}" = --tests ] && tests=ON

tools/install-packages.sh "${build_packages[@]}" "${windows_packages[@]}"

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

# apt-get source needs deb-src entries. When the machine has none, add them
# for the same archives, suites and components as its deb entries of this
# Debian release, in files of their own: one-line entries in
# laplace-windows-deb-src.list, deb822 stanzas in .sources.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
deb_src=/etc/apt/sources.list.d/laplace-windows-deb-src
has_deb_src() {
    grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list ||
        grep -qsiE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}
# One-line entries, "deb [options] URI suite components...", as deb-src.
one_line_deb_src() {
    sed -nE "s/^[[:space:]]*deb[[:space:]]+((\[[^]]*\][[:space:]]+)?[^[:space:]]+[[:space:]]+$release(-[[:alnum:]]+)?[[:space:]].*)/deb-src \1/p" \
        "$@"
}
# deb822 stanzas of type deb: the same stanza with deb-src for its type.
stanza_deb_src() {
    awk -v release="$release" '
        function flush() {
            if (stanza != "" && is_deb && suites ~ ("(^| )" release "(-[[:alnum:]]+)?( |$)"))
                printf "%s\n", stanza
            stanza = ""; is_deb = 0; suites = ""
        }
        /^[[:space:]]*$/ { flush(); next }
        /^#/ { next }
        /^Types:/ { is_deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/); stanza = stanza "Types: deb-src\n"; next }
        /^Suites:/ { suites = substr($0, 8) " " }
        { stanza = stanza $0 "\n" }
        END { flush() }' "$@"
}
if ! has_deb_src; then
    work=$(mktemp -d)
    one_line_deb_src /etc/apt/sources.list /etc/apt/sources.list.d/*.list >"$work/list" 2>/dev/null || true
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] && stanza_deb_src "$file" >>"$work/sources"
    done
    added=0
    for kind in list sources; do
        if [ -s "$work/$kind" ]; then
            "${as_root[@]}" install -m 0644 "$work/$kind" "$deb_src.$kind"
            echo "Added deb-src entries for apt-get source in $deb_src.$kind"
            added=1
        fi
    done
    rm -rf "$work"
    if [ "$added" -eq 0 ]; then
        echo "No deb entry of Debian $release in the apt sources to derive a deb-src entry from" >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update
fi

# The cache's key: the source versions of the host's Qt, GMP and GoogleTest,
# which are built for Windows, and the cross compiler's.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version=$(source_version qt6-base-dev)
gmp_version=$(source_version libgmp-dev)
gtest_version=$(source_version googletest)
compiler_version=$(source_version g++-mingw-w64-x86-64-posix)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/laplace-windows
key=$(echo "qt6-base $qt_version gmp $gmp_version googletest $gtest_version mingw $compiler_version" |
    sha256sum | cut -c1-16)
prefix=$cache/$key
toolchain=$PWD/cmake/MinGW.cmake
jobs=$(nproc)
mkdir -p "$cache"

# Fetches the Debian source of `package` at `version` into a fresh folder
# under the cache and prints the unpacked tree's path.
fetch_source() {
    local package=$1 version=$2 work=$cache/source-$1
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source --only-source "$package=$version" >&2)
    find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

build_gmp() {
    local source
    source=$(fetch_source gmp "$gmp_version")
    # Debian's source leaves out the manual (doc/); where configure still
    # writes its Makefile, give it one that does nothing.
    if grep -q 'doc/Makefile' "$source/configure" && [ ! -e "$source/doc/Makefile.in" ]; then
        mkdir -p "$source/doc" && printf '.DEFAULT:\n\t@:\n' >"$source/doc/Makefile.in"
    fi
    mkdir -p "$source/build"
    (cd "$source/build" &&
        ../configure --host=x86_64-w64-mingw32 --prefix="$prefix" --enable-cxx \
            --enable-static --disable-shared \
            CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix >/dev/null &&
        make -j"$jobs" >/dev/null && make install >/dev/null)
    rm -rf "$cache/source-gmp"
}

build_qt() {
    local source
    source=$(fetch_source qt6-base "$qt_version")
    # Only what the program and its tests use: Core, Gui, Widgets,
    # PrintSupport and Test, with the windows, offscreen and minimal
    # platforms. The host's Qt of the same version gives the build tools.
    # Debian's source leaves out the tablet header of the Windows platform
    # (wintab.h), so tablet events are off; with no OpenGL, no choice of
    # OpenGL library at run time either (dynamicgl).
    cmake -S "$source" -B "$source/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLAPLACE_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DINPUT_openssl=no >"$cache/qt-configure.log"
    cmake --build "$source/build" --parallel "$jobs" >"$cache/qt-build.log"
    cmake --install "$source/build" >/dev/null
    rm -rf "$cache/source-qt6-base"
}

build_gtest() {
    cmake -S /usr/src/googletest -B "$cache/build-googletest" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLAPLACE_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$cache/build-googletest" --parallel "$jobs" >/dev/null
    cmake --install "$cache/build-googletest" >/dev/null
    rm -rf "$cache/build-googletest"
}

# Each library once per key; a stamp marks a finished one, so that a build
# stopped halfway starts that library again.
for library in qt gmp gtest; do
    if [ ! -e "$prefix/.built-$library" ]; then
        echo "Building $library for Windows into $prefix (once for these versions)"
        "build_$library"
        touch "$prefix/.built-$library"
    fi
done

# The program, through the "windows" preset of CMakePresets.json, with the
# prefix just built.
export LAPLACE_WINDOWS_PREFIX=$prefix
directory=$(cmake -DPRESET=windows -P tools/PresetBinaryDir.cmake)
configured=$(sed -n 's/^LAPLACE_WINDOWS_PREFIX:[A-Z]*=//p' "$directory/CMakeCache.txt" 2>/dev/null || true)
if [ "$configured" != "$prefix" ] || [ -n "${CI:-}" ]; then
    options=()
    [ -n "${CI:-}" ] && options+=(-DWARNINGS_AS_ERRORS=ON)
    command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Another prefix (other versions) needs a fresh configuration.
    [ -n "$configured" ] && rm -f "$directory/CMakeCache.txt"
    cmake --preset windows "${options[@]}"
fi
# The build tree's Wine prefix, made once before the build runs its first
# program under Wine (the tests' list, the icon).
tools/wine.sh "$directory/wine" cmd /c exit
if [ "$tests" = ON ]; then
    cmake --build --preset windows
    # Now and then a start under Wine ends at once with no output at all (one
    # test of 818 in one run, in 0.01 s; it passed when run again): each test
    # gets a second start, and one that fails twice fails the pass.
    ctest --preset windows -j "$(nproc)" --repeat until-pass:2
else
    cmake --build --preset windows --target laplace-determinant installer
fi
