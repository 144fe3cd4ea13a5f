# cmake --install build/release --component rkgamekit --prefix DIR
#
# The engine and rkgamekit as a CMake package, for a game of one's own outside this tree:
#
#     find_package(rkgamekit REQUIRED)
#     target_link_libraries(my-game PRIVATE rkgamekit::rkgamekit)
#     rkgamekit_add_resources(my-game FOLDER resources)
#
# It is a component of its own, which the plain install of the game leaves out.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(RKGAMEKIT_TARGETS
    engine engine_db engine_physics rk_core rk_display rk_services rk_ads rk_effects rk_controls rk_old rkgamekit)
set(RKGAMEKIT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/rkgamekit)
set(RKGAMEKIT_RESOURCE_DESTINATION ${CMAKE_INSTALL_DATADIR}/rkgamekit)

# The headers are written in C++20, and a sanitized build of the library calls into the sanitizers' runtimes, which
# the game then links.
target_compile_features(engine INTERFACE cxx_std_20)
if(GLOOP_SANITIZE)
    target_link_options(engine INTERFACE "$<INSTALL_INTERFACE:${sanitizers}>")
endif()

# What the engine and the library load by themselves, laid out as they look for it in a game's resources: the fonts
# and the library's asset folder. catch-the-square gathers it from here as a game gathers it from the install.
set(RKGAMEKIT_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/rkgamekit)
file(MAKE_DIRECTORY ${RKGAMEKIT_RESOURCE_DIR}/assets)
file(CREATE_LINK ${GLOOP_RESOURCE_DIR}/fonts ${RKGAMEKIT_RESOURCE_DIR}/fonts SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/RKAssets ${RKGAMEKIT_RESOURCE_DIR}/assets/RKAssets SYMBOLIC)
include(${CMAKE_CURRENT_LIST_DIR}/rkgamekitResources.cmake)

install(TARGETS ${RKGAMEKIT_TARGETS} EXPORT rkgamekit
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT rkgamekit EXCLUDE_FROM_ALL
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/engine ${PROJECT_SOURCE_DIR}/src/rkgamekit
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT rkgamekit EXCLUDE_FROM_ALL FILES_MATCHING PATTERN *.hpp)

install(DIRECTORY ${GLOOP_RESOURCE_DIR}/fonts
    DESTINATION ${RKGAMEKIT_RESOURCE_DESTINATION} COMPONENT rkgamekit EXCLUDE_FROM_ALL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/RKAssets
    DESTINATION ${RKGAMEKIT_RESOURCE_DESTINATION}/assets COMPONENT rkgamekit EXCLUDE_FROM_ALL)
# The licences of the fonts travel in the credits.
install(FILES ${PROJECT_SOURCE_DIR}/assets/CREDITS.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rkgamekit COMPONENT rkgamekit EXCLUDE_FROM_ALL)

install(EXPORT rkgamekit NAMESPACE rkgamekit:: FILE rkgamekitTargets.cmake
    DESTINATION ${RKGAMEKIT_PACKAGE_DIR} COMPONENT rkgamekit EXCLUDE_FROM_ALL)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/rkgamekitConfig.cmake.in
    ${PROJECT_BINARY_DIR}/rkgamekitConfig.cmake
    INSTALL_DESTINATION ${RKGAMEKIT_PACKAGE_DIR} PATH_VARS RKGAMEKIT_RESOURCE_DESTINATION)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/rkgamekitConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/rkgamekitConfig.cmake ${PROJECT_BINARY_DIR}/rkgamekitConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/rkgamekitDependencies.cmake ${CMAKE_CURRENT_LIST_DIR}/rkgamekitResources.cmake
    ${CMAKE_CURRENT_LIST_DIR}/rkgamekitGather.cmake
    DESTINATION ${RKGAMEKIT_PACKAGE_DIR} COMPONENT rkgamekit EXCLUDE_FROM_ALL)
