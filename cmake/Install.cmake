# What `cmake --install` gives a host: the library, its headers and the layers', and the package with the target
# Quorvel::quorvel.

include(CMakePackageConfigHelpers)

# The layers have plain names, so all headers go into a folder of Quorvel's own.
set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/Quorvel)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvel)

target_compile_features(quorvel INTERFACE cxx_std_20)
install(TARGETS quorvel EXPORT Quorvel INCLUDES DESTINATION ${header_folder})

if(TARGET quorvel-run)
    cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR} OUTPUT_VARIABLE libs)
    set_target_properties(quorvel-run PROPERTIES INSTALL_RPATH $ORIGIN/${libs})
    install(TARGETS quorvel-run)
endif()

install(DIRECTORY include/quorvel platform/ztcore platform/qelcore platform/qelui platform/win32
    DESTINATION ${header_folder} FILES_MATCHING PATTERN *.h
    REGEX "platform/(qelui/qt|qelui/controls|ztcore/literals)$" EXCLUDE)

# What a host needs in order to run scripts, and to supply panels, workspaces, menus and widgets of its own.
foreach(header
        elements/menus/MenuElement.h
        elements/windows/ProxyWindowElement.h
        elements/windows/WindowElement.h
        objectmodel/ElementBase.h
        objectmodel/WindowElementBase.h
        objectmodel/element/PropertyCache.h
        objectmodel/values/Bounds.h
        objectmodel/values/Dimension.h
        objectmodel/values/GeometryValue.h
        objectmodel/values/Margins.h
        objectmodel/values/Point.h
        platform/qelui/controls/UI_ControlView.h
        platform/qelui/controls/containers/UI_OutlineBox.h
        platform/ztscript/Engine.h)
    cmake_path(GET header PARENT_PATH folder)
    string(REGEX REPLACE ^platform/ "" folder ${folder})
    install(FILES ${header} DESTINATION ${header_folder}/${folder})
endforeach()

install(EXPORT Quorvel NAMESPACE Quorvel:: FILE QuorvelTargets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(QuorvelConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/QuorvelConfig.cmake ${PROJECT_BINARY_DIR}/QuorvelConfigVersion.cmake DESTINATION ${package_folder})
