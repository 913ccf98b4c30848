# Cross-compiles for 64-bit Windows with the Debian MinGW-w64 compilers of the Win32 thread model.
set(CORVALLE_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
