# Plays the scripts of one test in order on one fresh data folder, as one player's runs of the
# game one after the other; the test fails with the first script that does. A script's first line
# may give its own flags: "#! --level 2_1 --services test".
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
foreach(script ${SCRIPTS})
  file(STRINGS ${script} lines LIMIT_COUNT 1)
  set(flags)
  if(lines MATCHES "^#!(.*)$")
    separate_arguments(flags UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  execute_process(COMMAND ${PROGRAM} script ${script} --data-dir ${DIR}/data --out ${DIR} ${flags}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${script}: ${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} failed with status ${status}")
  endif()
endforeach()
