# cmake --install build/release --prefix DIR
#
# The folders are fixed, because the program looks for its resources at ../share/gloop-groove. That way the whole
# prefix may be moved afterwards.

install(TARGETS gloop-groove RUNTIME DESTINATION bin)

# The licences of the fonts and of the piano travel in assets/CREDITS.md.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${GLOOP_RESOURCE_DIR}/fonts DESTINATION share/gloop-groove)
install(FILES ${GLOOP_RESOURCE_DIR}/manifest.txt DESTINATION share/gloop-groove)
install(FILES ${PROJECT_SOURCE_DIR}/assets/CREDITS.md DESTINATION share/doc/gloop-groove)

install(FILES ${PROJECT_SOURCE_DIR}/assets/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME gloop-groove.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/gloop-groove.desktop DESTINATION share/applications)
