// Keeps one JSON table (an object or a list) per file. A write never replaces a good file with a bad one, whenever the
// app is killed and whatever the disk does. Failures become error hits; none stops the caller.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"
#include "rkgamekit/fwd.hpp"

#include <optional>
#include <string>

namespace rk {

inline constexpr const char* kDefaultDataFile = "data.txt";

/// The file that is copied into the place of a missing or damaged one.
struct DefaultFile {
    std::string fileName = kDefaultDataFile;
    engine::Directory directory = engine::Directory::resources;
};

class RKTableToFile {
public:
    RKTableToFile(engine::Files& files, RKAnalytics& analytics) : files_(files), analytics_(analytics) {}

    /// Writes a file beside the target, reads it back, and only then gives it the target's name.
    void write(const engine::Json& table, const std::string& fileName = kDefaultDataFile,
               engine::Directory directory = engine::Directory::documents);
    /// Null when there is neither a good file nor a good default.
    engine::Json read(const std::string& fileName = kDefaultDataFile,
                      engine::Directory directory = engine::Directory::documents,
                      const std::optional<DefaultFile>& defaultFile = std::nullopt);

private:
    std::optional<std::string> readText(const std::string& fileName, engine::Directory directory);
    bool writeText(const std::string& text, const std::string& fileName, engine::Directory directory);
    engine::Json restoreDefault(const DefaultFile& defaultFile, const std::string& fileName,
                                engine::Directory directory);
    void report(const std::string& failure, const engine::FileError& error);

    engine::Files& files_;
    RKAnalytics& analytics_;
};

} // namespace rk
