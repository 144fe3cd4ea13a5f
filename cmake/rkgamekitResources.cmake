# rkgamekit_add_resources(<program> [FOLDER <folder>] [NAME <app name>])
#
# Gathers a game's resources where engine::prepareDirectories(<app name>) finds them: share/games/<app name> beside the
# bin folder of the program, in the build as after an installation. They are the files of the game's folder, named as
# they lie in it, among the library's own (its fonts, and its asset folder assets/RKAssets), and the list of them that
# the program checks as it starts. A file of the game's replaces the library's of the same name. The app name is the
# program's unless named, and a program that has no output folder of its own is put in bin.

set(RKGAMEKIT_GATHER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/rkgamekitGather.cmake)

function(rkgamekit_add_resources program)
    cmake_parse_arguments(PARSE_ARGV 1 resources "" "FOLDER;NAME" "")
    if(NOT resources_NAME)
        set(resources_NAME ${program})
    endif()
    get_target_property(programs ${program} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT programs)
        set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin)
    endif()

    file(GLOB_RECURSE names CONFIGURE_DEPENDS FOLLOW_SYMLINKS RELATIVE ${RKGAMEKIT_RESOURCE_DIR}
        ${RKGAMEKIT_RESOURCE_DIR}/*)
    list(TRANSFORM names PREPEND ${RKGAMEKIT_RESOURCE_DIR}/ OUTPUT_VARIABLE sources)
    set(folder "")
    if(resources_FOLDER)
        get_filename_component(folder ${resources_FOLDER} ABSOLUTE)
        if(NOT IS_DIRECTORY ${folder})
            message(FATAL_ERROR "rkgamekit_add_resources: ${program} has no folder ${folder}")
        endif()
        file(GLOB_RECURSE own CONFIGURE_DEPENDS FOLLOW_SYMLINKS RELATIVE ${folder} ${folder}/*)
        list(REMOVE_ITEM own manifest.txt)
        list(APPEND names ${own})
        list(TRANSFORM own PREPEND ${folder}/)
        list(APPEND sources ${own})
    endif()
    list(REMOVE_DUPLICATES names)
    list(SORT names)

    # Written only when the list changes, so that a file taken away is taken away from the gathered folder too.
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${program}-manifest.txt)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${program}-resources.stamp)
    list(JOIN names "\n" lines)
    set(written "")
    if(EXISTS ${manifest})
        file(READ ${manifest} written)
    endif()
    if(NOT written STREQUAL "${lines}\n")
        file(WRITE ${manifest} "${lines}\n")
    endif()
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=${RKGAMEKIT_RESOURCE_DIR} -DGAME=${folder} -DMANIFEST=${manifest}
            -DTO=$<TARGET_FILE_DIR:${program}>/../share/games/${resources_NAME} -P ${RKGAMEKIT_GATHER_SCRIPT}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${manifest} ${RKGAMEKIT_GATHER_SCRIPT}
        COMMENT "Gathering the resources of ${program}"
        VERBATIM)
    add_custom_target(${program}-resources DEPENDS ${stamp})
    add_dependencies(${program} ${program}-resources)
endfunction()
