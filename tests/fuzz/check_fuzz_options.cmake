# The fuzzer's command line: each mistyped one ends the run before it fuzzes anything, with
# status 2, the mistake and the usage on standard error, and nothing on standard output; --help
# prints the usage on standard output with status 0.
# Run with -D fuzz=... (the worksheet_fuzz program) -D work=... (a folder of the test's own).
cmake_minimum_required(VERSION 3.25)

# Each case: the arguments, then what standard error must say of them.
set(cases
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
  "--calls 10 stray"              "unexpected argument stray"
  "--calls 10 --calls 20"         "--calls is given twice"
  "--xll"                         "--xll needs a value"
  "--workbook out.csv --calls 10" "--workbook needs --xll PATH"
  "--xll a.xll --workbook out.csv --calls 65537" "--workbook holds at most 65536 calls, not 65537")

file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(failures "")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  list(GET cases ${i} line)
  math(EXPR j "${i} + 1")
  list(GET cases ${j} expected)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  execute_process(COMMAND "${fuzz}" ${arguments} WORKING_DIRECTORY "${work}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(FIND "${err}" "worksheet_fuzz: ${expected}" said)
  string(FIND "${err}" "Usage: worksheet_fuzz" usage)
  if(NOT status EQUAL 2 OR said EQUAL -1 OR usage EQUAL -1 OR NOT out STREQUAL "")
    string(APPEND failures "worksheet_fuzz ${line}: status ${status}, expected 2 and '${expected}'\n"
                           "standard output:\n${out}standard error:\n${err}\n")
  endif()
endforeach()

execute_process(COMMAND "${fuzz}" --help OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(FIND "${out}" "Usage: worksheet_fuzz" usage)
if(NOT status EQUAL 0 OR NOT usage EQUAL 0 OR NOT err STREQUAL "")
  string(APPEND failures "worksheet_fuzz --help: status ${status}, expected 0 and the usage\n"
                         "standard output:\n${out}standard error:\n${err}\n")
endif()

file(GLOB written "${work}/*")
if(written)
  string(APPEND failures "the refused runs wrote ${written}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE "${work}")
