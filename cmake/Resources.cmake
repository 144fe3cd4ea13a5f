# Programs find their resources at ../share/gloop-groove, in the build tree as after an installation.

set(GLOOP_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/gloop-groove)
file(MAKE_DIRECTORY ${GLOOP_RESOURCE_DIR}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${GLOOP_RESOURCE_DIR}/assets SYMBOLIC)

file(GLOB font_folders LIST_DIRECTORIES true /usr/share/fonts/* /usr/share/fonts/*/* /usr/local/share/fonts/*)
foreach(font Dosis-ExtraBold.otf LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
    string(MAKE_C_IDENTIFIER "FONT_${font}" variable)
    find_file(${variable} ${font} PATHS ${font_folders} NO_DEFAULT_PATH REQUIRED)
    file(COPY_FILE ${${variable}} ${GLOOP_RESOURCE_DIR}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()
