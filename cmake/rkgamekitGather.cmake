# cmake -DLIBRARY=<folder> [-DGAME=<folder>] -DMANIFEST=<file> -DTO=<folder> -P rkgamekitGather.cmake
#
# Copies each file that the manifest names into the folder TO, from the game's folder where it has one and else from
# the library's, takes away whatever else lies there, and puts the manifest beside them. rkgamekit_add_resources runs
# it at build time.

file(STRINGS ${MANIFEST} names)
get_filename_component(TO ${TO} ABSOLUTE)

foreach(name IN LISTS names)
    set(source ${LIBRARY}/${name})
    if(GAME AND EXISTS ${GAME}/${name})
        set(source ${GAME}/${name})
    endif()
    get_filename_component(folder ${TO}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${source} ${TO}/${name} ONLY_IF_DIFFERENT)
endforeach()

file(GLOB_RECURSE present RELATIVE ${TO} ${TO}/*)
list(REMOVE_ITEM present manifest.txt ${names})
foreach(stale IN LISTS present)
    file(REMOVE ${TO}/${stale})
endforeach()
file(COPY_FILE ${MANIFEST} ${TO}/manifest.txt ONLY_IF_DIFFERENT)
