# Cross-compiles for 32-bit Windows, the platform Excel add-ins were first written for, with the
# Debian MinGW-w64 compilers whose C++ threads are POSIX threads.
set(CORVALLE_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
