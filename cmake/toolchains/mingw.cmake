# What both Windows toolchains share; CORVALLE_MINGW_TRIPLET names the target.
# The compilers of the Win32 thread model: the code starts no threads, and the POSIX model's
# thread library, linked in, leaves a thread, an event and two semaphores behind at every unload
# of an add-in, until a process that loads and unloads it runs out of them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${CORVALLE_MINGW_TRIPLET})
set(CMAKE_C_COMPILER ${CORVALLE_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${CORVALLE_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${CORVALLE_MINGW_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${CORVALLE_MINGW_TRIPLET}-dlltool)
set(CMAKE_FIND_ROOT_PATH /usr/${CORVALLE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every Windows file stands alone: the C++ runtime, the compiler's support library and the
# Win32 thread support are linked in, so a module imports only what Windows itself provides.
# Programs get the stack a Linux program gets (8 MiB, not Windows' 1 MiB): the tests' tables of
# cases hold ranges of 1000 dates on the stack.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--stack,8388608")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
