# The Debian packages the commands install, in one place: sourced, not run.
#
# build_packages, for the program: the compiler and CMake; Qt 6; the X
# protocol headers the window reads its frame's events with (libxcb1-dev,
# which the build finds with pkg-config); GMP with its C++ classes, which hold
# the engine's exact numbers (libgmp-dev, found with pkg-config too);
# the Liberation fonts that draw the window's design faces ("Times New Roman",
# "MS Sans Serif") with their metrics; Qt's translations, which give Qt's own
# texts (context menus, standard buttons) in Russian.
build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libgmp-dev
    fonts-liberation2 qt6-translations-l10n)

# bench_packages, for the benchmarks and probes besides the program's.
bench_packages=(libgtest-dev libbenchmark-dev)

# test_packages, for every test besides the program's: Xvfb and the X
# utilities; the Debian packaging and validation tools; clang and its
# libFuzzer; clang-format, which checks the code's layout; pdflatex with its Cyrillic fonts, the PDF readers and
# LibreOffice Writer (which opens the copied HTML as an office suite does) for
# the solution tests; and for the desktop tests the openbox window manager,
# xdotool and wmctrl to drive it as a user and a pager do, a D-Bus session,
# AT-SPI and the locale sources; the weston Wayland compositor with Qt's
# Wayland platform; and the Orca screen reader. And the fonts users' machines
# have for other scripts (Noto for most scripts, Noto CJK, the Droid fallback
# face that Ghostscript and ImageMagick bring, Noto's colour emoji), so that
# the painting and solution tests see the fallback faces a desktop draws with.
test_packages=("${bench_packages[@]}" xvfb x11-utils
    dpkg-dev desktop-file-utils appstream lintian librsvg2-bin clang libclang-rt-14-dev clang-format
    texlive-latex-base texlive-lang-cyrillic poppler-utils libreoffice-writer-nogui
    openbox xdotool wmctrl dbus-daemon at-spi2-core python3-pyatspi locales
    weston qt6-wayland orca
    fonts-noto-core fonts-noto-cjk fonts-droid-fallback fonts-noto-color-emoji)

# windows_packages, for the Windows build (tools/windows.sh): the MinGW-w64
# cross compiler with POSIX threads; the tools that fetch and unpack Debian's
# sources of Qt and GMP (dpkg-dev); GoogleTest's sources, built for Windows
# too; Wine, which runs the Windows tests and the program (wine64 and its
# front end); Xvfb and the X utilities for the window under Wine; NSIS, which
# makes the installer; m4, which GMP's configure needs; icotool, which packs
# the program's icon for Windows; xdotool, which drives the program under
# Wine as a person does, and xclip, with which a test reads the answer
# the program under Wine copies.
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev m4 googletest wine wine64 xvfb x11-utils nsis
    icoutils xdotool xclip)
