# Runs the include check (CHECK) on the tree TREE, in which each include that breaks the rule
# says so in a comment ("// breaks the rule"), and fails unless the check fails naming exactly
# those includes, by file and line.
#
#   cmake -DCHECK=<CheckIncludeRule.cmake> -DTREE=<folder> -P ExpectBreaches.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SourceLines.cmake)

set(marked "")
file(GLOB_RECURSE files RELATIVE "${TREE}" "${TREE}/*.h" "${TREE}/*.cpp")
foreach(file IN LISTS files)
    source_lines("${TREE}/${file}" lines)
    list(LENGTH lines count)
    foreach(number RANGE 1 ${count})
        math(EXPR index "${number} - 1")
        list(GET lines ${index} line)
        if(line MATCHES "// breaks the rule$")
            list(APPEND marked "${file}:${number}")
        endif()
    endforeach()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TREE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCHALL "[^\n]+:[0-9]+:" reported "${output}")
list(TRANSFORM reported REPLACE ":$" "")
list(SORT marked)
list(SORT reported)
if(result EQUAL 0 OR NOT reported STREQUAL marked)
    message(FATAL_ERROR "The check should fail naming ${marked}; it said:\n${output}")
endif()
