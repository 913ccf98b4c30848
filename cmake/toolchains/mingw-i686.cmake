# Cross-compiles for 32-bit Windows, the platform Excel add-ins were first written for, with the
# Debian MinGW-w64 compilers of the Win32 thread model.
set(CORVALLE_MINGW_TRIPLET i686-w64-mingw32)
# Every build computes in doubles, here with SSE2 as on 64-bit Windows and Linux: the x87 unit
# keeps more bits than a double until the compiler stores a value, and a date, a root or an error
# decided between two computed numbers would then follow where it stored them. Every processor a
# 32-bit Excel still runs on has SSE2. Windows and Excel align the stack to 4 bytes only, so no
# function may count on more when it is called: one that needs 16 aligns its own frame.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
