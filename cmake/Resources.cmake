# Programs find their resources at ../share/games/gloop-groove, in the build tree as after an installation.

set(GLOOP_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/games/gloop-groove)
file(MAKE_DIRECTORY ${GLOOP_RESOURCE_DIR}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${GLOOP_RESOURCE_DIR}/assets SYMBOLIC)

file(GLOB font_folders LIST_DIRECTORIES true /usr/share/fonts/* /usr/share/fonts/*/* /usr/local/share/fonts/*)
foreach(font Dosis-ExtraBold.otf LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
    string(MAKE_C_IDENTIFIER "FONT_${font}" variable)
    find_file(${variable} ${font} PATHS ${font_folders} NO_DEFAULT_PATH REQUIRED)
    file(COPY_FILE ${${variable}} ${GLOOP_RESOURCE_DIR}/fonts/${font} ONLY_IF_DIFFERENT)
    list(APPEND fonts fonts/${font})
endforeach()

# A program checks this list as it starts, so that a lost file is found then and not in the middle of a level.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/*)
string(JOIN "\n" manifest ${fonts} ${assets})
file(WRITE ${GLOOP_RESOURCE_DIR}/manifest.txt "${manifest}\n")
