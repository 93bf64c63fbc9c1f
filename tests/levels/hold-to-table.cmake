# Fails if the solver finds a way through a level with fewer swipes than the table in docs/levels.md records for it,
# to the exit or to the exit with every popsicle. A search bounded at one swipe fewer than every popsicle takes is
# enough, since the exit never takes more. Run as:
#   cmake -DSOLVER=vormelind-solve -DLEVEL=12 -DTABLE=docs/levels.md [-DJOBS=4] -P hold-to-table.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT JOBS)
  set(JOBS 1)
endif()
file(STRINGS "${TABLE}" rows REGEX "^\\| ${LEVEL} \\|")
list(LENGTH rows count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the table has ${count} rows for level ${LEVEL}")
endif()
string(REPLACE "|" ";" cells "${rows}")
list(GET cells 3 exit)
list(GET cells 4 perfect)

# The least that a cell allows: "3", or "more than 9", which is at least 10. None for "none".
function(least cell result)
  string(STRIP "${cell}" cell)
  if(cell MATCHES "^([0-9]+)$")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(cell MATCHES "^more than ([0-9]+)$")
    math(EXPR bound "${CMAKE_MATCH_1} + 1")
    set(${result} ${bound} PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()
least("${exit}" exit)
least("${perfect}" perfect)
if(perfect STREQUAL "")
  message(FATAL_ERROR "the table gives no count for every popsicle of level ${LEVEL}")
endif()
math(EXPR bound "${perfect} - 1")
if(bound LESS 1)
  message(STATUS "level ${LEVEL} takes one swipe, and none can take fewer")
  return()
endif()

execute_process(COMMAND "${SOLVER}" --level ${LEVEL} --swipes ${bound} --moments 1000000000 --jobs ${JOBS}
                OUTPUT_VARIABLE report)
if(exit AND report MATCHES "# exit: ([0-9]+) swipes" AND CMAKE_MATCH_1 LESS exit)
  message(FATAL_ERROR "level ${LEVEL} reaches its exit in ${CMAKE_MATCH_1} swipes, fewer than the ${exit} of the "
                      "table:\n${report}")
endif()
if(report MATCHES "# every popsicle: ([0-9]+) swipes")
  message(FATAL_ERROR "level ${LEVEL} gives every popsicle in ${CMAKE_MATCH_1} swipes, fewer than the ${perfect} of "
                      "the table:\n${report}")
endif()
if(NOT report MATCHES "# every popsicle: (no way at all|more than ([0-9]+) swipes)")
  message(FATAL_ERROR "the solver said nothing of every popsicle:\n${report}")
endif()
if(CMAKE_MATCH_2 AND CMAKE_MATCH_2 LESS bound)
  message(FATAL_ERROR "the search of level ${LEVEL} ended at ${CMAKE_MATCH_2} swipes, short of ${bound}:\n${report}")
endif()
message(STATUS "no fewer than ${exit} swipes reach the exit of level ${LEVEL}, nor fewer than ${perfect} take every "
               "popsicle")
