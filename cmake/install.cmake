# The two widths can share a prefix, as in Debian's biarch packages: the 32-bit library goes to
# lib32, unless the user or a parent project has chosen a folder.
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT DEFINED CMAKE_INSTALL_LIBDIR)
  set(CMAKE_INSTALL_LIBDIR lib32)
endif()
# pkg-config gives a consumer the options that the target's interface gives it.
get_target_property(consumer_options zarnet INTERFACE_COMPILE_OPTIONS)
set(pc_options "")
if(consumer_options)
  list(JOIN consumer_options " " pc_options)
  string(PREPEND pc_options " ")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS zarnet EXPORT zarnet INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/zarnet TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zarnet)
# CMake on Debian looks for no package in lib32, but it does in lib/cmake/zarnet*, where the
# version file turns away a consumer of the other width.
if(CMAKE_INSTALL_LIBDIR STREQUAL "lib32")
  set(package_dir lib/cmake/zarnet32)
endif()
install(EXPORT zarnet NAMESPACE zarnet:: FILE zarnetConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(zarnetConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zarnetConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pc_to_includedir
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zarnet.pc.in zarnet.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zarnet.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
