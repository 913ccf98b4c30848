# Cross-compiles for 32-bit Windows, the platform Excel add-ins were first written for, with the
# Debian MinGW-w64 compilers of the Win32 thread model.
set(CORVALLE_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
