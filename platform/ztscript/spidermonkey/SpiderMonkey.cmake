# The SpiderMonkey engine of the layer ztscript, and the cache of the engine's own library that is built into it.

find_package(PkgConfig REQUIRED)
pkg_check_modules(mozjs REQUIRED IMPORTED_TARGET GLOBAL mozjs-102)
target_link_libraries(ztscript PRIVATE PkgConfig::mozjs)
# A rooted value links itself into a list that the context holds, which GCC takes for a dangling pointer.
target_compile_options(ztscript PRIVATE -Wno-dangling-pointer)
# The engine's library is built without type information: a class derived from one of its classes must be
# compiled without it as well, and so without the sanitizer check that reads it.
set_source_files_properties(spidermonkey/binding/ProxyHandler.cpp spidermonkey/Jobs.cpp
    PROPERTIES COMPILE_OPTIONS "-fno-rtti;$<$<BOOL:${QUORVEL_SANITIZE}>:-fno-sanitize=vptr>"
    SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(spidermonkey/BuildId.cpp
    PROPERTIES COMPILE_DEFINITIONS QUORVEL_VERSION="${PROJECT_VERSION}")

# Without its cache, the engine parses its own library at every start, which takes longer than all else that
# starting it does. This program, run by the build, compiles the library with the engine found here and writes it
# as a source file of the layer.
add_executable(selfhosted-cache-writer spidermonkey/writer/main.cpp spidermonkey/BuildId.cpp)
target_link_libraries(selfhosted-cache-writer PRIVATE PkgConfig::mozjs)
target_include_directories(selfhosted-cache-writer PRIVATE ${PROJECT_BINARY_DIR}/layers/ztscript)
set_target_properties(selfhosted-cache-writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# A new engine library makes a new cache.
set(cache_source ${CMAKE_CURRENT_BINARY_DIR}/SelfHostedCacheData.cpp)
add_custom_command(OUTPUT ${cache_source}
    COMMAND selfhosted-cache-writer ${cache_source}
    DEPENDS selfhosted-cache-writer ${mozjs_LINK_LIBRARIES}
    COMMENT "Compiling the script engine's own library"
    VERBATIM)
target_sources(ztscript PRIVATE ${cache_source})
