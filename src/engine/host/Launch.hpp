// What a program gathers before it starts an engine. Each of these throws one clear line when it cannot.
#pragma once

#include "engine/files/Files.hpp"
#include "engine/host/BuildSettings.hpp"

#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

/// Checks that every resource is in its place, and makes the documents directory: the given one, or else the app's
/// own among the user's data. Documents that would share a folder with the resources are refused. The temporary
/// directory is left to the host.
Directories prepareDirectories(std::string_view appName, const std::filesystem::path& documents = {});

/// The settings with the JSON object of a file laid over them; without a file, as they are. An entry that is not text,
/// or whose key is not among the known ones, is told of on the standard error, one line each.
BuildSettings loadBuildSettings(const std::filesystem::path& file, std::span<const std::string_view> known = {});

/// Seconds since 1970, by the system's clock.
double systemTime();

} // namespace engine
