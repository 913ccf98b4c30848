# Configures the folder of the build machine's programs for a cross build (CorvalleNativeTools.cmake):
# a new folder for quick builds of them (no optimisation, no debug information: without fast-math,
# optimisation changes no double the code computes); a folder configured already, such as the
# default preset's, as it is, so that what it has built serves, but for the tests' programs, which
# it is given where the cross build has tests and it has none.
#
#   cmake -D source=DIR -D folder=DIR -D tests=ON|OFF -P configure_native_tools.cmake
if(EXISTS ${folder}/CMakeCache.txt)
  file(STRINGS ${folder}/CMakeCache.txt withTests REGEX "^CORVALLE_TESTS:BOOL=ON$")
  if(withTests OR NOT tests)
    return()
  endif()
  set(arguments -DCORVALLE_TESTS=ON)
else()
  # The build machine's compilers: an empty toolchain and no emulator; the environment's
  # CMAKE_CXX_COMPILER_LAUNCHER still applies.
  set(arguments -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -g0 -DNDEBUG"
                -DCORVALLE_TESTS=${tests} -DCORVALLE_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE= -DCMAKE_CROSSCOMPILING_EMULATOR=)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${folder} ${arguments} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the build machine's programs cannot be configured in ${folder}")
endif()
