# Each subsystem folder is a library made of every source file below it, so adding a file pair
# never means editing a list of files. Each library states what it links; users name one target.
function(corvalle_sources out)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(corvalle_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  corvalle_sources(sources ${ARG_DIRS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY CORVALLE_ADDIN_LIBRARIES ${name})
endfunction()

# A subsystem of worksheet functions: its library routines (a static library named NAME) and its
# worksheet-function wrappers (the files named *_worksheet_functions.cpp), an object library that
# every add-in build links whole: the wrappers register themselves from static declarations that
# nothing else refers to. Folders not written yet are skipped.
function(corvalle_routines name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  list(TRANSFORM ARG_DIRS PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  corvalle_sources(sources ${ARG_DIRS})
  set(wrappers ${sources})
  list(FILTER wrappers INCLUDE REGEX "_worksheet_functions\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_worksheet_functions\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY CORVALLE_ADDIN_LIBRARIES ${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(wrappers)
    add_library(${name}_worksheet OBJECT ${wrappers})
    target_link_libraries(${name}_worksheet PUBLIC ${name} corvalle_addin)
    set_property(GLOBAL APPEND PROPERTY CORVALLE_ADDIN_LIBRARIES ${name}_worksheet)
    set_property(GLOBAL APPEND PROPERTY CORVALLE_WORKSHEET_OBJECT_LIBRARIES ${name}_worksheet)
  endif()
endfunction()

# What every add-in module needs beyond its code. A Windows add-in holds its own user interface
# and load-time settings, and exports its entry points under their plain names, without the
# decoration stdcall gives them on 32-bit Windows.
function(corvalle_addin_module name)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".xll")
  if(WIN32)
    target_link_libraries(${name} PRIVATE corvalle_addin_platform corvalle_win32_dialogs)
    target_link_options(${name} PRIVATE "LINKER:--kill-at")
  endif()
endfunction()

# One GoogleTest executable per test folder. A suite of unit tests also runs once more whole,
# shuffled and repeated, so that no test leans on what another left behind. Where each process
# start is dear, under an emulator (Wine) or the sanitizers (each start maps and faults in their
# shadow memory, and each exit checks for leaks), each executable is one test. FILTER, a
# GoogleTest filter, runs only the tests it matches.
function(corvalle_test_suite name dir)
  cmake_parse_arguments(ARG "UNIT" "FILTER" "DEPS" ${ARGN})
  if(NOT ARG_FILTER)
    set(ARG_FILTER "*")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  corvalle_lighten_test_build(${name})
  if(CMAKE_CROSSCOMPILING_EMULATOR OR CORVALLE_SANITIZE)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 --gtest_filter=${ARG_FILTER})
    set_tests_properties(${name} PROPERTIES LABELS ${name})
  else()
    gtest_discover_tests(${name} TEST_FILTER ${ARG_FILTER} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
  endif()
  if(ARG_UNIT AND CORVALLE_SHUFFLED_TESTS)
    add_test(NAME ${name}_shuffled COMMAND ${name} --gtest_shuffle --gtest_repeat=2 --gtest_brief=1)
    set_tests_properties(${name}_shuffled PROPERTIES LABELS shuffled)
  endif()
endfunction()

# The test executables are most of what a build compiles, and most of a test file's compile time
# is GoogleTest's header and the code made from it. So the suites share one precompiled GoogleTest
# header, their files are compiled in batches (a unity build: the header and the code GoogleTest
# makes for each type are then compiled once a batch, not once a file), and their own code carries
# less: in an optimised build neither debug information nor optimisation (the code under test keeps
# the build's), under the sanitizers line tables only, which is all their reports need.
# In a batch, a fixture of a file's anonymous namespace is no longer in the main file, which
# -Wsubobject-linkage would report for every test using it.
function(corvalle_lighten_test_build name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  get_property(pch_owner GLOBAL PROPERTY CORVALLE_TEST_PCH_OWNER)
  if(pch_owner)
    target_precompile_headers(${name} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
    set_property(GLOBAL PROPERTY CORVALLE_TEST_PCH_OWNER ${name})
  endif()
  target_compile_options(${name} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0;-g0>")
  if(CORVALLE_SANITIZE)
    target_compile_options(${name} PRIVATE -g1)
  endif()
endfunction()
