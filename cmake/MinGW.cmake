# The toolchain of the Windows build: Debian's MinGW-w64 compilers for 64-bit
# Windows, with POSIX threads (std::thread, std::mutex), and the libraries
# built for Windows under one prefix (Qt, GMP, GoogleTest), which tools/windows.sh
# passes as LAPLACE_WINDOWS_PREFIX. Qt's own qt.toolchain.cmake chains here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and headers come from the MinGW runtime and the prefix only, never
# from the host; programs (moc, rcc, uic, pkg-config) from the host.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LAPLACE_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${LAPLACE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(LAPLACE_WINDOWS_PREFIX)
    set(ENV{PKG_CONFIG_LIBDIR} ${LAPLACE_WINDOWS_PREFIX}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
