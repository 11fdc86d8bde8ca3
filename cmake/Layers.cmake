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

# quorvel_add_layer(<target> <STATIC|OBJECT> [ALSO <folder>...] [PRECOMPILE <header>...] [EXCLUDE <regex>...])
# Builds every source file below the current folder, and below the other folders named, but those whose path
# matches one of the expressions.
function(quorvel_add_layer target kind)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "ALSO;PRECOMPILE;EXCLUDE")
    add_library(${target} ${kind})
    foreach(folder ${CMAKE_CURRENT_SOURCE_DIR} ${layer_ALSO})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        foreach(pattern ${layer_EXCLUDE})
            list(FILTER sources EXCLUDE REGEX ${pattern})
        endforeach()
        target_sources(${target} PRIVATE ${sources})
        quorvel_expose_headers(${target} ${folder})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${QUORVEL_STANDARD_HEADERS} ${layer_PRECOMPILE})
endfunction()

# quorvel_bundle_layers(<shared library> <layer>...)
# Links the whole of each layer into the library, which then exports what the layers export. Name a layer before
# the layers that it uses: a layer named after one of its users is linked twice, and its names are defined twice.
function(quorvel_bundle_layers library)
    target_link_libraries(${library} PRIVATE ${ARGN})
    foreach(layer ${ARGN})
        set_property(TARGET ${library} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    endforeach()
endfunction()

# quorvel_show_layers(<shared library> <layer>...)
# Whatever links the library may include the headers of these layers, which it holds, but links no code of theirs:
# a second copy of a layer would have state of its own.
function(quorvel_show_layers library)
    foreach(layer ${ARGN})
        target_include_directories(${library} INTERFACE
            $<BUILD_INTERFACE:$<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>>)
    endforeach()
endfunction()
