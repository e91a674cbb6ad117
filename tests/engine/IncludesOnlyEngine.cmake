# Fails when a file of the engine includes anything but the engine's own
# headers ("engine/...") and the C++ standard library (<name>, no folder, no
# ".h"): the engine knows nothing of the window, Qt or the tests.
#
#   cmake -DENGINE=<repository>/engine -P IncludesOnlyEngine.cmake

file(GLOB sources ${ENGINE}/*.h ${ENGINE}/*.cpp ${ENGINE}/*.inc)
if(NOT sources)
    message(FATAL_ERROR "no engine sources under '${ENGINE}'")
endif()

set(offences)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
            set(header ${CMAKE_MATCH_1})
            if(header MATCHES "^engine/[A-Za-z0-9_]+\\.(h|inc)$")
                continue()
            endif()
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([a-z_]+)>")
            continue()
        endif()
        get_filename_component(name ${source} NAME)
        list(APPEND offences "engine/${name}: ${line}")
    endforeach()
endforeach()

if(offences)
    list(JOIN offences "\n  " text)
    message(FATAL_ERROR "the engine includes what is not its own:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} engine files include only the engine and the standard library")
