# Calculates the tie-prone workbook and a workbook of random calls with the Linux host and with
# this build's host (under its emulator), and fails unless every cell agrees (compare_workbooks).
#
#   cmake -D native=DIR -D emulator=LIST -D host=corvalle.exe -D work=DIR -D calls=N
#         -P compare_widths.cmake
set(seed 4040)
set(programs bin/corvalle bin/CorvalLb.xll tests/fuzz/worksheet_fuzz tests/widths/tie_workbook
             tests/widths/compare_workbooks)
foreach(program IN LISTS programs)
  if(NOT EXISTS ${native}/${program})
    message(FATAL_ERROR "The Linux reference needs ${native}/${program}, which is not built: build this "
                        "preset (its target corvalle_width_reference builds the native programs) and run again.")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
  if(out)
    message(STATUS "${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
run("Writing the tie-prone workbook" ${native}/tests/widths/tie_workbook ${work}/ties.csv)
run("Writing the random workbook" ${native}/tests/fuzz/worksheet_fuzz --xll ${native}/bin/CorvalLb.xll
    --workbook ${work}/random.csv --calls ${calls} --seed ${seed})

set(failed "")
foreach(book ties random)
  run("Linux's corvalle on ${book}.csv" ${native}/bin/corvalle run -q ${work}/${book}.csv -o ${work}/${book}-linux.csv)
  run("This build's corvalle on ${book}.csv" ${emulator} ${host} run -q ${work}/${book}.csv -o ${work}/${book}-this.csv)
  execute_process(COMMAND ${native}/tests/widths/compare_workbooks ${work}/${book}.csv
                          ${work}/${book}-linux.csv ${work}/${book}-this.csv
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${out}${err}")
  if(NOT status EQUAL 0)
    list(APPEND failed ${book})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Values differ from Linux's in: ${failed}")
endif()
