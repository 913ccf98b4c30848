# Installs a Windows build into a fresh folder, as a modeller's copy is made, and checks that the
# folder holds exactly the expected files (paths relative to it), the add-in among them as built.
# Then installs it where it goes by default (under DESTDIR, a fresh folder too) and checks that
# the default folder, in the build folder, says by its name the width of the add-in in it, as the
# file's own header gives it: Corvalle-64bit or Corvalle-32bit.
# Run with -D build=... -D prefix=... -D expected=a;b/c -D addin=... -P this file.

cmake_minimum_required(VERSION 3.25)

# Runs the install step with the extra arguments; fails the test with its output if it fails.
function(install_build)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install ${build} ${ARGN} failed:\n${output}")
  endif()
endfunction()

# The files below `folder`, relative to it, sorted.
function(files_below folder out)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The width of the Windows module `file` in bits, from the machine field of its PE header.
function(module_bits file out)
  file(READ ${file} offset_bytes OFFSET 60 LIMIT 4 HEX)  # e_lfanew, little-endian
  string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" offset_hex "${offset_bytes}")
  math(EXPR offset "0x${offset_hex}")
  file(READ ${file} signature_and_machine OFFSET ${offset} LIMIT 6 HEX)
  if(signature_and_machine STREQUAL "504500006486")
    set(${out} 64 PARENT_SCOPE)
  elseif(signature_and_machine STREQUAL "504500004c01")
    set(${out} 32 PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${file} is neither an x86-64 nor an i386 PE file (header ${signature_and_machine})")
  endif()
endfunction()

list(SORT expected)
get_filename_component(addin_name ${addin} NAME)

# Into a folder given on the command line.
file(REMOVE_RECURSE ${prefix})
install_build(--prefix ${prefix})
files_below(${prefix} installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "${prefix} holds [${installed}], not [${expected}]")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${addin} ${prefix}/${addin_name} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${prefix}/${addin_name} is not the add-in built at ${addin}")
endif()
message(STATUS "${prefix} holds ${installed}")

# Into the default folder, staged under DESTDIR so that the build's own copy is left alone. A
# build configured with a folder of the builder's own choosing has no default folder to check.
load_cache(${build} READ_WITH_PREFIX cache_ CMAKE_INSTALL_PREFIX)
if(NOT cache_CMAKE_INSTALL_PREFIX MATCHES "^${build}/Corvalle")
  message(STATUS "the build installs into ${cache_CMAKE_INSTALL_PREFIX}, a folder of its builder's choosing")
  return()
endif()
set(staging ${prefix}-default)
file(REMOVE_RECURSE ${staging})
set(ENV{DESTDIR} ${staging})
install_build()
unset(ENV{DESTDIR})
module_bits(${addin} bits)
set(default_folder ${build}/Corvalle-${bits}bit)
set(expected_default "")
foreach(file IN LISTS expected)
  list(APPEND expected_default ${staging}${default_folder}/${file})
endforeach()
file(GLOB_RECURSE installed_default LIST_DIRECTORIES false ${staging}/*)
list(SORT installed_default)
if(NOT installed_default STREQUAL expected_default)
  message(FATAL_ERROR "the default install of a ${bits}-bit add-in gives [${installed_default}], "
                      "not [${expected_default}]")
endif()
message(STATUS "the default install of the ${bits}-bit add-in is ${default_folder}")
