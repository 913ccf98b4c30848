# The fuzzer's command line: each mistyped one ends the run before it fuzzes anything, with
# status 2, the mistake and the usage on standard error, and nothing on standard output; --help
# alone prints the usage on standard output with status 0. A file the command line names that
# cannot serve ends it with status 1, or 2 where the workbook would replace a file the run reads,
# which is kept; the message names the file once and says why. So does a TMPDIR that cannot take
# the run's folder, with status 1. A workbook written says so on standard error, not in the
# workbook that standard output may be.
# Run with -D fuzz=... (the worksheet_fuzz program) -D work=... (a folder of the test's own)
# -D addin=... (the shipped add-in, of which the test fuzzes a copy) -D library=... (the library
# of Excel's callbacks the program runs with, which is no add-in) and, for a program of another
# system, "-D emulator=..." (what runs it). The reading of the words is the same on every system:
# only a native program is given the mistyped ones and TMPDIR; the files, which each system opens
# its own way, are checked wherever the test runs.
cmake_minimum_required(VERSION 3.25)

# Each case: the arguments, then what standard error must say of them.
set(mistyped
  "--calls abc"                   "--calls takes a whole number from 1 to"
  "--calls 10x"                   "--calls takes a whole number from 1 to"
  "--calls -5"                    "--calls takes a whole number from 1 to"
  "--calls 0"                     "--calls takes a whole number from 1 to"
  "--calls 99999999999999999999"  "--calls takes a whole number from 1 to"
  "--calls"                       "--calls needs a value"
  "--seed x"                      "--seed takes a whole number from 0 to 4294967295, not 'x'"
  "--seed -1"                     "--seed takes a whole number from 0 to 4294967295, not '-1'"
  "--seed 4294967296"             "--seed takes a whole number from 0 to 4294967295, not '4294967296'"
  "--bogus"                       "unknown option --bogus"
  "--help --bogus"                "unknown option --bogus"
  "--help extra"                  "unexpected argument extra"
  "--calls 10 --help"             "--help shows the usage and does nothing else: give it alone"
  "--calls 10 stray"              "unexpected argument stray"
  "--calls 10 --calls 20"         "--calls is given twice"
  "--xll"                         "--xll needs a value"
  "--workbook out.csv --calls 10" "--workbook needs --xll PATH"
  "--xll a.xll --workbook out.csv --calls 65537" "--workbook holds at most 65536 calls, not 65537")

file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(failures "")

# Runs the fuzzer in the work folder with the words of `line`, into `out`, `err` and `status`.
macro(run_fuzzer line)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  execute_process(COMMAND ${emulator} "${fuzz}" ${arguments} WORKING_DIRECTORY "${work}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
endmacro()

if(NOT emulator)
  list(LENGTH mistyped count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    list(GET mistyped ${i} line)
    math(EXPR j "${i} + 1")
    list(GET mistyped ${j} expected)
    run_fuzzer("${line}")
    string(FIND "${err}" "worksheet_fuzz: ${expected}" said)
    string(FIND "${err}" "Usage: worksheet_fuzz" usage)
    if(NOT status EQUAL 2 OR said EQUAL -1 OR usage EQUAL -1 OR NOT out STREQUAL "")
      string(APPEND failures "worksheet_fuzz ${line}: status ${status}, expected 2 and '${expected}'\n"
                             "standard output:\n${out}standard error:\n${err}\n")
    endif()
  endforeach()

  run_fuzzer("--help")
  string(FIND "${out}" "Usage: worksheet_fuzz" usage)
  if(NOT status EQUAL 0 OR NOT usage EQUAL 0 OR NOT err STREQUAL "")
    string(APPEND failures "worksheet_fuzz --help: status ${status}, expected 0 and the usage\n"
                           "standard output:\n${out}standard error:\n${err}\n")
  endif()

  file(GLOB written "${work}/*")
  if(written)
    string(APPEND failures "the mistyped runs wrote ${written}\n")
  endif()
endif()

# The files named: a copy of the add-in, so that the build's own is never at risk; a text file; a
# folder; and the program and the library by names of their own, which the system's, where the
# message gives them too, do not hold.
file(COPY_FILE "${addin}" "${work}/copy.xll")
file(WRITE "${work}/text.txt" "Not an add-in.\n")
file(MAKE_DIRECTORY "${work}/subdir")
file(RELATIVE_PATH program "${work}" "${fuzz}")
file(RELATIVE_PATH library "${work}" "${library}")
file(SHA256 "${addin}" addin_hash)
file(SHA256 "${fuzz}" program_hash)
file(SHA256 "${work}/${library}" library_hash)

# Each case: the arguments, the status, the name the first line of standard error holds once, and
# how that line starts. The workbook is checked before the add-in is loaded: with a library that
# is no add-in, the workbook's mistake is the one said.
set(named
  "--xll copy.xll --workbook copy.xll --calls 5"      2 "copy.xll"
    "the workbook copy.xll is the add-in itself, which the run loads: name another file"
  "--xll ${library} --workbook ${program}"            2 "${program}" "the workbook ${program} is the program "
  "--xll text.txt --workbook ${library}"              2 "${library}" "the workbook ${library} is the library "
  "--xll ${library} --workbook missing/out.csv"       1 "missing/out.csv" "cannot write missing/out.csv: "
  "--xll ${library} --workbook subdir"                1 "subdir" "cannot write subdir: "
  "--xll nothere.xll"                                 1 "nothere.xll" "cannot load the add-in nothere.xll: "
  "--xll subdir"                                      1 "subdir" "cannot load the add-in subdir: it is a folder"
  "--xll text.txt"                                    1 "text.txt" "cannot load the add-in text.txt: "
  "--xll ${library}"                                  1 "${library}" "${library} is not an add-in: it exports no xlAutoOpen")
list(LENGTH named count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 4)
  list(SUBLIST named ${i} 4 row)
  list(POP_FRONT row line expected_status name expected)
  run_fuzzer("${line}")
  string(REGEX MATCH "^[^\r\n]+" said "${err}")
  string(FIND "${said}" "${name}" first)
  string(FIND "${said}" "${name}" final REVERSE)
  string(FIND "${said}" "worksheet_fuzz: ${expected}" start)
  string(LENGTH "worksheet_fuzz: ${expected}" started)
  string(LENGTH "${said}" length)
  set(reasonless FALSE)
  # A reason must follow, whole: Windows' texts may hold a placeholder for a name ("%1").
  if((expected MATCHES ": $" AND NOT length GREATER started) OR said MATCHES "%[0-9]")
    set(reasonless TRUE)
  endif()
  if(NOT status EQUAL expected_status OR first EQUAL -1 OR NOT first EQUAL final OR NOT start EQUAL 0 OR reasonless
     OR NOT out STREQUAL "")
    string(APPEND failures "worksheet_fuzz ${line}: status ${status}, expected ${expected_status}, '${name}' once and "
                           "'${expected}'\nstandard output:\n${out}standard error:\n${err}\n")
  endif()
endforeach()
file(SHA256 "${work}/copy.xll" copy_hash)
file(SHA256 "${fuzz}" now_program_hash)
file(SHA256 "${work}/${library}" now_library_hash)
if(NOT copy_hash STREQUAL addin_hash OR NOT now_program_hash STREQUAL program_hash
   OR NOT now_library_hash STREQUAL library_hash)
  string(APPEND failures "a run changed the add-in, the program or the library it was to refuse to write\n")
endif()

# The workbook of calls, written whole where it may go; the fuzzer says so on standard error, which
# is never the workbook, and nothing on standard output, which may be.
run_fuzzer("--xll copy.xll --workbook out.csv --calls 1")
set(written 0)
if(EXISTS "${work}/out.csv")
  file(STRINGS "${work}/out.csv" calls REGEX "^[^,]+,\"?=")
  list(LENGTH calls written)
endif()
if(NOT status EQUAL 0 OR NOT written EQUAL 1 OR NOT out STREQUAL ""
   OR NOT err MATCHES "^worksheet_fuzz: 1 call written to out.csv\r?\n$")
  string(APPEND failures "worksheet_fuzz --workbook out.csv --calls 1: status ${status}, ${written} calls written\n"
                         "standard output:\n${out}standard error:\n${err}\n")
endif()

# The run's folder, made in the folder TMPDIR names, which is not there: the fuzzer says so on
# one line before it loads anything.
if(NOT emulator)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${work}/missing" "${fuzz}" --xll copy.xll --calls 1
                  WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(FIND "${err}" "worksheet_fuzz: cannot make a folder in ${work}/missing, the folder TMPDIR names: " said)
  if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT said EQUAL 0 OR NOT err MATCHES "^[^\n]+: [^\n]+\n$")
    string(APPEND failures "TMPDIR=${work}/missing worksheet_fuzz: status ${status}, expected 1 and the folder named\n"
                           "standard output:\n${out}standard error:\n${err}\n")
  endif()
endif()

file(GLOB written RELATIVE "${work}" "${work}/*" "${work}/subdir/*")
list(SORT written)
if(NOT written STREQUAL "copy.xll;out.csv;subdir;text.txt")
  string(APPEND failures "the runs left ${written}, not only the files the test made and out.csv\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE "${work}")
