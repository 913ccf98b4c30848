# The help file the add-in's help commands open: Help/Corval.chm beside the add-in, compiled by
# chmcmd (Debian's fp-utils) from the project that generate_functions writes out of the function
# reference and docs/arguments.md; generate_functions then adds the topic map and sets the
# window's valid fields, which chmcmd would get wrong (docs/chm_tables.h), reading the file back
# with chmls (of the same package).
#
#   corvalle_help_file(TARGET FOLDER [INSTALL_COMPONENT COMPONENT])
#
# adds the target TARGET, built with ALL, that writes FOLDER/Help/Corval.chm, and a test that the
# file holds every page and topic, links them from its start page, opens in a window with its
# contents, index and search, has one topic per page titled as the page, names no build folder
# and speaks to Excel users only (no page tells of the host program `corvalle`); with
# INSTALL_COMPONENT, the install of COMPONENT puts the file in Help/ of the prefix, beside an
# add-in installed at its top. Without chmcmd and chmls it says so and adds none of these.
# A native build writes the help project with docs/'s generate_functions; a cross build builds
# that generator for the build machine beside it (CorvalleNativeTools.cmake): a Windows generator
# would name the pages by a Windows path that chmcmd, a Linux program, cannot follow.
include(${CMAKE_CURRENT_LIST_DIR}/CorvalleNativeTools.cmake)
find_program(CORVALLE_CHMCMD chmcmd)
find_program(CORVALLE_CHMLS chmls)

# The generate_functions the build machine runs, as a command, and what a step running it depends on.
function(corvalle_help_generator out_command out_target)
  if(NOT CMAKE_CROSSCOMPILING)
    if(NOT TARGET generate_functions)
      message(FATAL_ERROR "corvalle_help_file needs the target generate_functions of docs/")
    endif()
    set(${out_command} generate_functions PARENT_SCOPE)
    set(${out_target} generate_functions PARENT_SCOPE)
    return()
  endif()
  corvalle_native_tools(native native_target)
  set(${out_command} ${native}/docs/generate_functions PARENT_SCOPE)
  set(${out_target} ${native_target} ${native}/docs/generate_functions PARENT_SCOPE)
endfunction()

function(corvalle_help_file target folder)
  cmake_parse_arguments(ARG "" "INSTALL_COMPONENT" "" ${ARGN})
  if(NOT CORVALLE_CHMCMD OR NOT CORVALLE_CHMLS)
    message(STATUS "chmcmd and chmls (Debian package fp-utils) not found: ${folder}/Help/Corval.chm is not built")
    return()
  endif()
  corvalle_help_generator(generator generator_depends)
  set(project ${CMAKE_CURRENT_BINARY_DIR}/${target}_project)
  set(chm ${folder}/Help/Corval.chm)
  add_custom_command(
    OUTPUT ${chm}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${project}
    COMMAND ${generator} --help-project ${project} ${PROJECT_SOURCE_DIR}/docs/functions.md
            ${PROJECT_SOURCE_DIR}/docs/arguments.md
    COMMAND ${CMAKE_COMMAND} -E chdir ${project} ${CORVALLE_CHMCMD} --no-html-scan Corval.hhp
    COMMAND ${generator} --finish-help ${project}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/Help
    COMMAND ${CMAKE_COMMAND} -E copy ${project}/Corval.chm ${chm}
    DEPENDS ${generator_depends} ${PROJECT_SOURCE_DIR}/docs/functions.md ${PROJECT_SOURCE_DIR}/docs/arguments.md
    COMMENT "Compiling the help file ${chm}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${chm})
  if(ARG_INSTALL_COMPONENT)
    install(FILES ${chm} DESTINATION Help COMPONENT ${ARG_INSTALL_COMPONENT})
  endif()
  add_test(NAME ${target}_complete COMMAND ${generator} --check-help ${chm} ${project})
endfunction()
