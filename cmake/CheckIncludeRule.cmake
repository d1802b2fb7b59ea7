# Holds every #include of the rooms to the dependency rule (DependencyRule.cmake): a file may
# include its own room and the rooms its room uses, and only the Qt room includes Qt headers.
# Tests and benchmarks are outside the rule. Prints each breach as file:line and fails.
#
#   cmake -DSOURCE_DIR=<the project's folder> -P CheckIncludeRule.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/DependencyRule.cmake)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "Give the project's folder: -DSOURCE_DIR=<folder>")
endif()

set(breaches 0)
foreach(room IN LISTS MIRSEKDOF_ROOMS)
    set(allowed ${room} ${MIRSEKDOF_ROOM_USES_${room}})
    list(JOIN MIRSEKDOF_ROOM_USES_${room} ", " uses)
    if(uses STREQUAL "")
        set(uses "no other room")
    endif()
    file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${room}/*.h"
         "${SOURCE_DIR}/${room}/*.cpp")
    foreach(file IN LISTS files)
        file(READ "${SOURCE_DIR}/${file}" content)
        # One list element a line: characters that mean something to CMake lists go first.
        string(REGEX REPLACE "[][;\\\\]" "_" content "${content}")
        string(REPLACE "\n" ";" lines "${content}")
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(quote "${CMAKE_MATCH_1}")
            set(header "${CMAKE_MATCH_2}")
            if(quote STREQUAL "\"" AND header MATCHES "^([^/]+)/")
                set(used "${CMAKE_MATCH_1}")
                if(used IN_LIST MIRSEKDOF_ROOMS AND NOT used IN_LIST allowed)
                    message("${file}:${number}: ${room}/ may not include ${header}: "
                            "${room}/ uses ${uses}")
                    math(EXPR breaches "${breaches} + 1")
                endif()
            elseif(quote STREQUAL "<" AND header MATCHES "^(Q|q[a-z]*\\.h$)"
                   AND NOT room STREQUAL MIRSEKDOF_QT_ROOM)
                message("${file}:${number}: ${room}/ may not include the Qt header ${header}: "
                        "only ${MIRSEKDOF_QT_ROOM}/ speaks to Qt")
                math(EXPR breaches "${breaches} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(breaches GREATER 0)
    message(FATAL_ERROR "${breaches} include(s) break the dependency rule")
endif()
