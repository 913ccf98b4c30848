# The help file the add-in's help commands open: Help/Corval.chm beside the add-in, compiled by
# chmcmd (Debian's fp-utils) from the project that generate_functions writes out of the function
# reference and docs/arguments.md.
#
#   corvalle_help_file(TARGET FOLDER)
#
# adds the target TARGET, built with ALL, that writes FOLDER/Help/Corval.chm, and a test that the
# file holds every function's page and topic. Without chmcmd it says so and adds neither.
# generate_functions runs where the build runs; when cross-compiling, CMake runs it through
# CMAKE_CROSSCOMPILING_EMULATOR.
find_program(CORVALLE_CHMCMD chmcmd)
find_program(CORVALLE_CHMLS chmls)

function(corvalle_help_file target folder)
  if(NOT CORVALLE_CHMCMD)
    message(STATUS "chmcmd (Debian package fp-utils) not found: ${folder}/Help/Corval.chm is not built")
    return()
  endif()
  if(NOT TARGET generate_functions)
    message(FATAL_ERROR "corvalle_help_file needs the target generate_functions of docs/")
  endif()
  set(project ${CMAKE_CURRENT_BINARY_DIR}/${target}_project)
  set(chm ${folder}/Help/Corval.chm)
  add_custom_command(
    OUTPUT ${chm}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${project}
    COMMAND generate_functions --help-project ${project} ${PROJECT_SOURCE_DIR}/docs/functions.md
            ${PROJECT_SOURCE_DIR}/docs/arguments.md
    COMMAND ${CMAKE_COMMAND} -E chdir ${project} ${CORVALLE_CHMCMD} --no-html-scan Corval.hhp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/Help
    COMMAND ${CMAKE_COMMAND} -E copy ${project}/Corval.chm ${chm}
    DEPENDS generate_functions ${PROJECT_SOURCE_DIR}/docs/functions.md ${PROJECT_SOURCE_DIR}/docs/arguments.md
    COMMENT "Compiling the help file ${chm}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${chm})
  if(CORVALLE_CHMLS)
    add_test(NAME ${target}_complete COMMAND generate_functions --check-help ${chm})
  endif()
endfunction()
