# What every target of the program's own code shares, for the program's build
# and the fuzzers' build alike.

# The warnings of the program's own code. A target takes them by linking this
# one; code from elsewhere (GoogleTest, Qt's generated files) keeps its own.
if(NOT TARGET laplace_warnings)
    add_library(laplace_warnings INTERFACE)
    target_compile_options(laplace_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
    # clang's -Wconversion also warns of every int used as an index; GCC's,
    # the program's compiler, does not, and the fuzzers' build keeps to it.
    target_compile_options(laplace_warnings INTERFACE
                           $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
    if(WARNINGS_AS_ERRORS)
        target_compile_options(laplace_warnings INTERFACE -Werror)
    endif()
endif()

# Gives `target`, defined in the current source folder, its public headers:
# they live in <folder>/include/<folder>/, so code that links the target writes
# #include "<folder>/Header.h", and no other folder of the repository can be
# reached through it. LAPLACE_<FOLDER>_ROOT names the include root.
function(laplace_include_root target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${target} PUBLIC ${root})
    string(TOUPPER ${folder} name)
    set(LAPLACE_${name}_ROOT ${root} CACHE INTERNAL "The include root of ${folder}/")
endfunction()
