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

# quorvel_find_sources(<variable> <folder>... [EXCLUDE <folder or file>...])
# The source files below the folders, but for the excluded files and those below the excluded folders.
function(quorvel_find_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 find "" "" "EXCLUDE")
    list(TRANSFORM find_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    foreach(path ${find_EXCLUDE})
        if(path MATCHES "[.]cpp$")
            list(REMOVE_ITEM sources ${path})
        else()
            file(GLOB_RECURSE excluded CONFIGURE_DEPENDS ${path}/*.cpp)
            list(REMOVE_ITEM sources ${excluded})
        endif()
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# quorvel_add_layer(<target> <STATIC|OBJECT> [ALSO <folder>...] [EXCLUDE <path>...] [PRECOMPILE <header>...])
# Builds every source file below the current folder, and below the other folders named, but for the excluded
# files and folders of the current one.
function(quorvel_add_layer target kind)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "ALSO;EXCLUDE;PRECOMPILE")
    add_library(${target} ${kind})
    list(TRANSFORM layer_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    foreach(folder ${CMAKE_CURRENT_SOURCE_DIR} ${layer_ALSO})
        quorvel_find_sources(sources ${folder} EXCLUDE ${layer_EXCLUDE})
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
