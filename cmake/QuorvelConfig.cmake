# find_package(Quorvel) defines the target Quorvel::quorvel, which is all that a host links.

include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)

include(${CMAKE_CURRENT_LIST_DIR}/QuorvelTargets.cmake)
