# Reads the built add-in as Excel would meet it: a Windows DLL of the expected width that exports
# exactly the four add-in entry points and the rows of the registration list under their plain
# names, imports XLCALL32.DLL and otherwise only what Windows itself provides, and carries no
# debugging sections.
# Run with -D objdump=... -D addin=... -D bits=4|8 -D registration_list=... -P this file.

cmake_minimum_required(VERSION 3.25)

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

execute_process(COMMAND ${objdump} -p ${addin} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${objdump} cannot read ${addin}")
endif()

# Width and kind of file.
if(bits EQUAL 4)
  set(format "pei-i386")
else()
  set(format "pei-x86-64")
endif()
if(NOT dump MATCHES "file format ${format}\n")
  fail("not a ${format} file")
endif()
string(REGEX MATCH "Characteristics 0x([0-9a-f]+)" characteristics "${dump}")
math(EXPR is_dll "0x${CMAKE_MATCH_1} & 0x2000")
if(NOT is_dll)
  fail("not a DLL")
endif()

# The expected exports: the entry points, then every row of the registration list.
set(expected xlAddInManagerInfo xlAutoClose xlAutoOpen xlAutoRemove)
file(READ ${registration_list} list_text)
string(REGEX MATCHALL "\"(CVCMD_[A-Za-z_]+|XL[A-Za-z]+)\"" rows "${list_text}")
foreach(row IN LISTS rows)
  string(REPLACE "\"" "" row "${row}")
  list(APPEND expected ${row})
endforeach()
list(LENGTH expected expected_count)
if(NOT expected_count EQUAL 73)
  fail("the registration list gives ${expected_count} names with the entry points, not 4 + 12 + 57")
endif()

# Exported names: the lines "[  n] name" of the name table (the address table's lines go on "+base").
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^+\n][^\n]*" lines "${dump}")
set(exported "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n\t\\[ *[0-9]+\\] " "" name "${line}")
  list(APPEND exported ${name})
endforeach()
foreach(name IN LISTS expected)
  if(NOT name IN_LIST exported)
    fail("does not export ${name}")
  endif()
endforeach()
foreach(name IN LISTS exported)
  if(NOT name IN_LIST expected)
    fail("exports ${name}, which Excel is not meant to call")
  endif()
endforeach()

# Imported modules.
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(system_modules kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll advapi32.dll shell32.dll ole32.dll
                   oleaut32.dll msvcrt.dll ucrtbase.dll shlwapi.dll version.dll uxtheme.dll msimg32.dll)
set(imports_xlcall32 FALSE)
foreach(line IN LISTS imports)
  string(REGEX REPLACE "^DLL Name: " "" module "${line}")
  string(TOLOWER "${module}" module)
  if(module STREQUAL "xlcall32.dll")
    set(imports_xlcall32 TRUE)
  elseif(NOT module IN_LIST system_modules AND NOT module MATCHES "^api-ms-win-")
    fail("imports ${module}, which is not part of Windows")
  endif()
endforeach()
if(NOT imports_xlcall32)
  fail("does not import XLCALL32.DLL")
endif()

# Debugging sections, which a modeller's copy has no use for.
execute_process(COMMAND ${objdump} -h ${addin} OUTPUT_VARIABLE sections RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${objdump} cannot list the sections of ${addin}")
endif()
string(REGEX MATCHALL "[ \t](\\.debug_[A-Za-z_]+)" debug_sections "${sections}")
if(debug_sections)
  list(TRANSFORM debug_sections STRIP)
  list(JOIN debug_sections " " debug_sections)
  fail("holds debugging sections: ${debug_sections}")
endif()

list(LENGTH exported exported_count)
if(failures)
  message(FATAL_ERROR "${addin}:\n${failures}")
endif()
message(STATUS "${addin}: ${format} DLL exporting ${exported_count} plain names, importing only XLCALL32.DLL and Windows, without debugging sections")
