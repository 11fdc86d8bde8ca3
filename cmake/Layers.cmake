# A layer is one folder of the source tree and one target.

set(QUORVEL_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector> <boost/intrusive_ptr.hpp> <boost/noncopyable.hpp>)

# Lets `target` and whatever links it write #include "<folder name>/Header.h". The include path holds a link to
# that folder alone, so a header of a layer that is not linked cannot be found.
function(quorvel_expose_headers target folder)
    cmake_path(GET folder FILENAME name)
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# quorvel_add_layer(<target> <SHARED|OBJECT> [ALSO <folder>...] [PRECOMPILE <header>...])
# Builds every source file below the current folder, and below the other folders named.
function(quorvel_add_layer target kind)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "ALSO;PRECOMPILE")
    add_library(${target} ${kind})
    foreach(folder ${CMAKE_CURRENT_SOURCE_DIR} ${layer_ALSO})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
        quorvel_expose_headers(${target} ${folder})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${QUORVEL_STANDARD_HEADERS} ${layer_PRECOMPILE})
    if(kind STREQUAL "SHARED")
        target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
    endif()
endfunction()
