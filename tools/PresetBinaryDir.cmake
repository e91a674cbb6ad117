# Prints the build tree of a configure preset of CMakePresets.json, for the
# scripts that look into one before it is configured:
#   cmake -DPRESET=<name> -P tools/PresetBinaryDir.cmake
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(READ ${source}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
foreach(k RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${k} name)
    if(name STREQUAL PRESET)
        string(JSON directory GET "${presets}" configurePresets ${k} binaryDir)
        string(REPLACE "\${sourceDir}" "${source}" directory "${directory}")
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${directory}")
        return()
    endif()
endforeach()
message(FATAL_ERROR "CMakePresets.json has no configure preset '${PRESET}'")
