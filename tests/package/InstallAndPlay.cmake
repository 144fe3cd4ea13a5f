# cmake -DBUILD_TREE=<build> -DGAME=<folder> -DGENERATOR=<generator> -DCOMPILER=<c++> -P InstallAndPlay.cmake
#
# Installs the library from the build into a scratch prefix, copies the game's folder beside it, out of the tree,
# builds the game there on the installed package alone, and runs it without a display. It passes when the game ends
# well, having drawn its frames and read its own resources and the library's.

set(scratch $ENV{TMPDIR})
if(NOT scratch)
    set(scratch /tmp)
endif()
string(RANDOM LENGTH 8 tag)
set(scratch ${scratch}/rkgamekit-package-${tag})
set(prefix ${scratch}/prefix)
set(game ${scratch}/game)

# The game's build, with the one compiler of the library's, and through ccache as the tree's is, from wherever it is.
set(configure ${CMAKE_COMMAND} -S ${game} -B ${game}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
    -DCMAKE_PREFIX_PATH=${prefix})
set(build ${CMAKE_COMMAND} --build ${game}/build)
find_program(CCACHE ccache)
if(CCACHE)
    list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
    set(build ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${scratch} CCACHE_NOHASHDIR=1 ${build})
endif()

# Each step: a name, then its command. The game's own output is read and checked below.
set(failure "")
macro(step name)
    if(NOT failure)
        execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT status EQUAL 0)
            set(failure "${name} failed (${status}):\n${output}")
        endif()
    endif()
endmacro()

step("Installing the library" ${CMAKE_COMMAND} --install ${BUILD_TREE} --component rkgamekit --prefix ${prefix})
step("Copying the game" ${CMAKE_COMMAND} -E copy_directory ${GAME} ${game})
step("Configuring the game" ${configure})
step("Building the game" ${build})
step("Running the game" ${CMAKE_COMMAND} -E chdir / ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none ${game}/build/bin/hello-reef)
set(expected "drew 3 frames: \"Hello, reef!\"")
if(NOT failure AND NOT output MATCHES "${expected}, [0-9.]+ wide, under a picture of [0-9]+x[0-9]+\n")
    set(failure "The game ended well, but never said ${expected}:\n${output}")
endif()

file(REMOVE_RECURSE ${scratch})
if(failure)
    message(FATAL_ERROR "${failure}")
endif()
message(STATUS "${output}")
