# The outside libraries of the engine and of rkgamekit. This build finds them here, and so does a game that finds the
# installed package, whose targets name them.

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(box2d REQUIRED)
find_package(litehtml REQUIRED)

# The prefixes are the library's own, so that a game's own search for SDL, under a name of its own choosing, neither
# meets nor cuts short this one.
find_package(PkgConfig REQUIRED)
pkg_check_modules(rkgamekit_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf libpng)
pkg_check_modules(rkgamekit_SOUND REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(rkgamekit_CURL REQUIRED IMPORTED_TARGET libcurl)
