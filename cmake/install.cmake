include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS zarnet EXPORT zarnet INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/zarnet TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zarnet)
install(EXPORT zarnet NAMESPACE zarnet:: FILE zarnetConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(zarnetConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zarnetConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pc_to_includedir
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zarnet.pc.in zarnet.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zarnet.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
