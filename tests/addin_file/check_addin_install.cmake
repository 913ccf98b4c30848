# Installs a Windows build into a fresh folder, as a modeller's copy is made, and checks that the
# folder holds exactly the expected files (paths relative to it), the add-in among them as built.
# Run with -D build=... -D prefix=... -D expected=a;b/c -D addin=... -P this file.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${build} failed:\n${output}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "${prefix} holds [${installed}], not [${expected}]")
endif()

get_filename_component(addin_name ${addin} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${addin} ${prefix}/${addin_name} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${prefix}/${addin_name} is not the add-in built at ${addin}")
endif()
message(STATUS "${prefix} holds ${installed}")
