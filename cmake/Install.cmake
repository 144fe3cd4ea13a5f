# cmake --install build/release --prefix DIR
#
# The folders are fixed, because the program looks for its resources at ../share/games/gloop-groove. That way the whole
# prefix may be moved afterwards. They are not in share/gloop-groove, which under the prefix ~/.local is the folder of
# the saves.

install(TARGETS gloop-groove RUNTIME DESTINATION bin)

# The licences of the fonts and of the piano travel in assets/CREDITS.md.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${GLOOP_RESOURCE_DIR}/fonts DESTINATION share/games/gloop-groove)
install(FILES ${GLOOP_RESOURCE_DIR}/manifest.txt DESTINATION share/games/gloop-groove)
install(FILES ${PROJECT_SOURCE_DIR}/assets/CREDITS.md DESTINATION share/doc/gloop-groove)

install(FILES ${PROJECT_SOURCE_DIR}/assets/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME gloop-groove.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/gloop-groove.desktop DESTINATION share/applications)

# Earlier installs put the game's files into share/gloop-groove, where they may lie among the saves. Only the files that
# their manifest lists go, with the folders that they leave empty, so that the progress stays.
install(CODE [[
    set(earlier "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/gloop-groove")
    if(EXISTS "${earlier}/manifest.txt")
        file(STRINGS "${earlier}/manifest.txt" names)
        foreach(name IN LISTS names)
            if(name MATCHES "(^|/)\\.\\.(/|$)")
                continue()
            endif()
            file(REMOVE "${earlier}/${name}")
            cmake_path(GET name PARENT_PATH folder)
            while(folder)
                file(GLOB left "${earlier}/${folder}/*")
                if(left)
                    break()
                endif()
                file(REMOVE_RECURSE "${earlier}/${folder}")
                cmake_path(GET folder PARENT_PATH folder)
            endwhile()
        endforeach()
        file(REMOVE "${earlier}/manifest.txt")
        message(STATUS "Removed the files of an earlier install from ${earlier}; the saves stay")
    endif()
]])
