# What the add-in shows, on a real console: the program, the stand-in callback library and the
# add-in in a folder whose name is outside every console code page, run on a pseudo-terminal
# (of which Wine makes a console), print the folder's name whole in the help command's message.
# Run with -D emulator_line=... (the emulator's command line) -D program=... -D callbacks=...
# -D addin=... -D work=... (a folder of the test's own).
set(folder "${work}/café €")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${folder}")
file(COPY "${program}" "${callbacks}" "${addin}" DESTINATION "${folder}")
get_filename_component(program_name "${program}" NAME)

# The terminal, read until the console is done with it (on_terminal.c).
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
execute_process(COMMAND cc -o "${work}/on_terminal" "${here}/on_terminal.c" -lutil RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the terminal runner could not be built")
endif()

# The terminal's text is UTF-8, whatever the locale the test runs in.
separate_arguments(emulator UNIX_COMMAND "${emulator_line}")
execute_process(COMMAND env LC_ALL=C.UTF-8 "${work}/on_terminal" ${emulator} "${program_name}" command CVCMD_Help
                WORKING_DIRECTORY "${folder}" INPUT_FILE /dev/null OUTPUT_VARIABLE shown RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the help command ended with ${status}:\n${shown}")
endif()

# The console draws with escape sequences and wraps long lines: the text, read as one line.
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" text "${shown}")
string(REGEX REPLACE "[\r\n]" "" text "${text}")
set(expected "café €\\Help\\Corval.chm")
string(FIND "${text}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the console does not show ${expected}:\n${shown}")
endif()
file(REMOVE_RECURSE "${work}")
