include(${CMAKE_CURRENT_LIST_DIR}/DependencyRule.cmake)

# The library of room `room` (mirsekdof-<room>) from the sources that follow, linked to the
# libraries of the rooms the dependency rule lets it use. Includes name the room's folder:
# #include "optics/DepthOfField.h".
function(mirsekdof_add_room room)
    if(NOT room IN_LIST MIRSEKDOF_ROOMS)
        message(FATAL_ERROR "${room} is not a room of the dependency rule")
    endif()
    add_library(mirsekdof-${room} STATIC ${ARGN})
    target_include_directories(mirsekdof-${room} PUBLIC ${PROJECT_SOURCE_DIR})
    foreach(used IN LISTS MIRSEKDOF_ROOM_USES_${room})
        target_link_libraries(mirsekdof-${room} PUBLIC mirsekdof-${used})
    endforeach()
endfunction()
