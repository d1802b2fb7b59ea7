# Holds every #include of the rooms to the dependency rule (DependencyRule.cmake): a file may
# include its own room and the rooms its room uses, and only the Qt room includes Qt headers. An
# include names its header in quotes or angle brackets, from the project's folder or, in quotes,
# from the including file's folder ("../window/Wnd.h"), as the compiler finds it.
# platform/'s folders are held to their own table the same way. Each table must list a room
# after every room it uses, so that no circle can form. Tests and benchmarks are outside the
# rule. Prints each breach as file:line and fails.
#
#   cmake -DSOURCE_DIR=<the project's folder> -P CheckIncludeRule.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/DependencyRule.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "Give the project's folder: -DSOURCE_DIR=<folder>")
endif()

set(breaches 0)

# Counts a breach, after saying what it is (the arguments, joined).
macro(breach)
    string(CONCAT breach_text ${ARGV})
    message("${breach_text}")
    math(EXPR breaches "${breaches} + 1")
endmacro()

# A table's rooms (the list `ROOMS`, their uses in <USES><room>) use only rooms listed before them.
function(check_order)
    cmake_parse_arguments(PARSE_ARGV 0 table "" "NAME;USES" "ROOMS")
    set(before "")
    foreach(room IN LISTS table_ROOMS)
        foreach(used IN LISTS ${table_USES}${room})
            if(NOT used IN_LIST before)
                breach("${table_NAME}: ${room} uses ${used}, which is not listed before it")
            endif()
        endforeach()
        list(APPEND before ${room})
    endforeach()
    set(breaches ${breaches} PARENT_SCOPE)
endfunction()

# The header `header` that `file` includes in quotes or angle brackets (`quote`), as a path from
# the project's folder: the compiler looks for a quoted one beside the including file first.
function(included_path file quote header variable)
    cmake_path(GET file PARENT_PATH folder)
    if(quote STREQUAL "\"" AND EXISTS "${SOURCE_DIR}/${folder}/${header}")
        cmake_path(SET header NORMALIZE "${folder}/${header}")
    endif()
    set(${variable} "${header}" PARENT_SCOPE)
endfunction()

# The includes of `FILES` (of room `ROOM` in folder `FOLDER`, which uses `USES`) that lead to
# rooms of `ROOMS`, at "<PREFIX><room>/...", must lead to the room itself or one it uses. Qt
# headers only with `QT`.
function(check_includes)
    cmake_parse_arguments(PARSE_ARGV 0 room "QT" "ROOM;FOLDER;PREFIX" "ROOMS;USES;FILES")
    set(allowed ${room_ROOM} ${room_USES})
    list(JOIN room_USES ", " uses)
    if(uses STREQUAL "")
        set(uses "no other room")
    endif()
    foreach(file IN LISTS room_FILES)
        source_lines("${SOURCE_DIR}/${file}" lines)
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(quote "${CMAKE_MATCH_1}")
            set(header "${CMAKE_MATCH_2}")
            included_path("${file}" "${quote}" "${header}" path)
            set(used "")
            if(path MATCHES "^${room_PREFIX}([^/]+)/")
                set(used "${CMAKE_MATCH_1}")
            endif()
            if(used IN_LIST room_ROOMS)
                if(NOT used IN_LIST allowed)
                    breach("${file}:${number}: ${room_FOLDER} may not include ${header}: it "
                           "uses ${uses}")
                endif()
            elseif(quote STREQUAL "<" AND header MATCHES "^(Q|q[a-z]*\\.h$)" AND NOT room_QT)
                breach("${file}:${number}: ${room_FOLDER} may not include the Qt header "
                       "${header}: only ${MIRSEKDOF_QT_ROOM}/ speaks to Qt")
            endif()
        endforeach()
    endforeach()
    set(breaches ${breaches} PARENT_SCOPE)
endfunction()

# The C++ files in `folder` (and below it, unless TOP_ONLY), relative to the project's folder.
function(sources_of folder variable)
    cmake_parse_arguments(PARSE_ARGV 2 sources "TOP_ONLY" "" "")
    set(glob GLOB_RECURSE)
    if(sources_TOP_ONLY)
        set(glob GLOB)
    endif()
    file(${glob} files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h"
         "${SOURCE_DIR}/${folder}/*.cpp")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

check_order(NAME "the rooms" ROOMS ${MIRSEKDOF_ROOMS} USES MIRSEKDOF_ROOM_USES_)
check_order(NAME "platform's rooms" ROOMS ${MIRSEKDOF_PLATFORM_ROOMS}
            USES MIRSEKDOF_PLATFORM_ROOM_USES_)

foreach(room IN LISTS MIRSEKDOF_ROOMS)
    set(qt "")
    if(room STREQUAL MIRSEKDOF_QT_ROOM)
        set(qt QT)
    endif()
    sources_of(${room} files)
    check_includes(ROOM ${room} FOLDER ${room}/ ROOMS ${MIRSEKDOF_ROOMS}
                   USES ${MIRSEKDOF_ROOM_USES_${room}} FILES ${files} ${qt})
endforeach()

# A new folder of platform/ needs its row before its files are held to anything.
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/platform"
     "${SOURCE_DIR}/platform/*")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${SOURCE_DIR}/platform/${folder}"
       AND NOT folder IN_LIST MIRSEKDOF_PLATFORM_ROOMS)
        breach("platform/${folder}/ is in no row of platform's table")
    endif()
endforeach()
foreach(room IN LISTS MIRSEKDOF_PLATFORM_ROOMS)
    sources_of(platform/${room} files)
    check_includes(ROOM ${room} FOLDER platform/${room}/ PREFIX platform/
                   ROOMS ${MIRSEKDOF_PLATFORM_ROOMS} USES ${MIRSEKDOF_PLATFORM_ROOM_USES_${room}}
                   FILES ${files} QT)
endforeach()
# The headers at platform/'s top, used by every folder, use none.
sources_of(platform files TOP_ONLY)
check_includes(ROOM "" FOLDER "platform/'s top" PREFIX platform/ ROOMS ${MIRSEKDOF_PLATFORM_ROOMS}
               FILES ${files} QT)

if(breaches GREATER 0)
    message(FATAL_ERROR "${breaches} breach(es) of the dependency rule")
endif()
