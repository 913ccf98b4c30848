# Programs of this project built for the build machine beside a cross build (the Windows
# add-ins): the help generator, whose pages must name paths chmcmd (a Linux program) can follow,
# and, where the cross build has tests, the Linux host and add-in that calculate the reference
# values of tests/widths, with the programs that write and compare those workbooks. The 32-bit
# add-in's programs cannot run here at all but under emulation, and building for the build
# machine is cheaper than running under Wine.
#
#   corvalle_native_tools(OUT_DIR OUT_TARGET)
#
# sets OUT_DIR to the native build folder and OUT_TARGET to the target that configures it and
# builds the help generator there (made once, at the first call); a target of the caller's builds
# other programs in the folder after it.
include(ExternalProject)
# The Windows presets share one folder, so that the second of them finds the programs built.
set(CORVALLE_NATIVE_TOOLS_DIR ${CMAKE_BINARY_DIR}/native_generator CACHE PATH
    "Build folder of the build machine's programs, for a cross build")

function(corvalle_native_tools out_dir out_target)
  set(native ${CORVALLE_NATIVE_TOOLS_DIR})
  if(NOT TARGET corvalle_native_tools)
    set(tests OFF)
    if(CORVALLE_TESTS AND NOT CORVALLE_ADDIN_ONLY)
      set(tests ON)
    endif()
    # The programs run briefly, once a build: a folder of their own builds them quickly, and a
    # native build's folder (.ci/run gives the default preset's) serves with what it has built.
    ExternalProject_Add(corvalle_native_tools
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${native}
      CONFIGURE_COMMAND ${CMAKE_COMMAND} -D source=${PROJECT_SOURCE_DIR} -D folder=${native} -D tests=${tests}
                        -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/configure_native_tools.cmake
      BUILD_COMMAND ${CMAKE_COMMAND} --build ${native} --target generate_functions
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS ${native}/docs/generate_functions
      INSTALL_COMMAND ""
      EXCLUDE_FROM_ALL ON)
  endif()
  set(${out_dir} ${native} PARENT_SCOPE)
  set(${out_target} corvalle_native_tools PARENT_SCOPE)
endfunction()
