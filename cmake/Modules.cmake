# How a folder of sources becomes a target.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

set(GLOOP_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# The headers that nearly every file needs, compiled once for all modules.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(gloop_common OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(gloop_common PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(gloop_common PRIVATE ${GLOOP_COMMON_HEADERS})

# gloop_module(<name> <folder> [USES <targets below it>...] [HIDES <outside libraries>...] [APART <sub-folders>...])
# A static library of every source under the folder, but for the sub-folders that are modules of their own.
function(gloop_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 module "" "" "USES;HIDES;APART")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(apart IN LISTS module_APART)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${apart}/")
    endforeach()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
    target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${module_USES} PRIVATE ${module_HIDES})
    if(module_HIDES)
        # Outside libraries bring compiler flags of their own, with which the shared header does not fit.
        target_precompile_headers(${name} PRIVATE ${GLOOP_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM gloop_common)
    endif()
endfunction()
