#include "engine/host/Launch.hpp"

#include "engine/base/Error.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The build lists every resource here, one to a line.
constexpr const char* kManifest = "manifest.txt";

void checkResources(const fs::path& resources)
{
    std::ifstream manifest(resources / kManifest);
    if (!manifest)
        throw Error(fmt::format("the game's files are missing from {}", resources.string()));

    std::error_code ignored;
    for (std::string name; std::getline(manifest, name);)
        if (!fs::is_regular_file(resources / name, ignored))
            throw Error(fmt::format("the file {} is missing", (resources / name).string()));
}

/// Whether one folder is the other or lies inside it, after links are followed.
bool foldersOverlap(const fs::path& first, const fs::path& second)
{
    std::error_code ignored;
    const fs::path a = fs::weakly_canonical(first, ignored);
    const fs::path b = fs::weakly_canonical(second, ignored);
    const auto within = [](const fs::path& inner, const fs::path& outer) {
        return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
    };
    return within(a, b) || within(b, a);
}

} // namespace

Directories prepareDirectories(std::string_view appName, const fs::path& documents)
{
    const Directories directories{.resources = findResources(appName),
                                  .documents = documents.empty() ? findDocuments(appName) : fs::absolute(documents)};
    checkResources(directories.resources);
    // Deleting the saves to start afresh must never take the game's own files with it.
    if (foldersOverlap(directories.documents, directories.resources))
        throw Error(fmt::format("cannot save among the game's files in {}", directories.documents.string()));

    std::error_code error;
    fs::create_directories(directories.documents, error);
    if (error && !documents.empty()) // A bad option is refused, but a read-only home must not keep anyone from playing.
        throw Error(fmt::format("cannot save in {}: {}", directories.documents.string(), error.message()));
    return directories;
}

BuildSettings loadBuildSettings(const fs::path& file, std::span<const std::string_view> known)
{
    BuildSettings settings;
    if (file.empty())
        return settings;

    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const Json object = json::parse(text.view());
    if (!object.is_object())
        throw Error(fmt::format("cannot read a JSON object from {}", file.string()));
    for (const std::string& warning : settings.overlay(object, known))
        std::cerr << file.string() << ": " << warning << '\n';
    return settings;
}

double systemTime()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace engine
