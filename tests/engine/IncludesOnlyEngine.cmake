# Fails when a file of the engine includes anything but the engine's own
# headers ("engine/..."), the C++ standard library (<name>, no folder, no
# ".h") and GMP's C++ classes (<gmpxx.h>), which hold its exact numbers: the
# engine knows nothing of the window, Qt or the tests.
#
#   cmake -DENGINE=<repository>/engine -P IncludesOnlyEngine.cmake

file(GLOB sources ${ENGINE}/*.cpp ${ENGINE}/*.h ${ENGINE}/include/engine/*.h)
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
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([a-z_]+|gmpxx\\.h)>")
            continue()
        endif()
        file(RELATIVE_PATH name ${ENGINE} ${source})
        list(APPEND offences "engine/${name}: ${line}")
    endforeach()
endforeach()

if(offences)
    list(JOIN offences "\n  " text)
    message(FATAL_ERROR "the engine includes what is not its own:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} engine files include only the engine, the standard library and GMP")
