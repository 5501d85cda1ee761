# The library, its headers, a CMake package and a pkg-config file. Both find the prefix from where they lie, so they
# are right for whichever prefix is given at install time.
include(CMakePackageConfigHelpers)

install(TARGETS oktm EXPORT oktm)
install(DIRECTORY include/ TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/oktm)
install(EXPORT oktm NAMESPACE oktm:: FILE oktmConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(oktmConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/oktmConfigVersion.cmake DESTINATION ${package_dir})

# oktm.pc gives the usual prefix, libdir and includedir, the prefix found from the file's own folder.
file(RELATIVE_PATH prefix_from_pc ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" prefix_from_pc ${prefix_from_pc})
file(RELATIVE_PATH libdir_from_prefix ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH includedir_from_prefix ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/oktm.pc.in oktm.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/oktm.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
