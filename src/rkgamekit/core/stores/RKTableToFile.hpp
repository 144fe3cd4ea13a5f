// Keeps one JSON table (an object or a list) per file. A write never replaces a good file with a bad one, whenever the
// app is killed and whatever the disk does, and the version before it stays beside it: a file that cannot be read is
// set aside, never written over, and its last good version is read in its place. Failures become error hits; none
// stops the caller.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"
#include "engine/files/TableFiles.hpp"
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
    /// What is done with a damaged file is told on the console.
    RKTableToFile(engine::Files& files, engine::Console& console, RKAnalytics& analytics);

    /// Writes a file beside the target, reads it back, and only then gives it the target's name.
    void write(const engine::Json& table, const std::string& fileName = kDefaultDataFile,
               engine::Directory directory = engine::Directory::documents);
    /// Null when there is neither a good file, nor a good last version of it, nor a good default.
    engine::Json read(const std::string& fileName = kDefaultDataFile,
                      engine::Directory directory = engine::Directory::documents,
                      const std::optional<DefaultFile>& defaultFile = std::nullopt);
    /// Removes a file with its last good version. A file removed otherwise would come back as that version.
    void remove(const std::string& fileName = kDefaultDataFile,
                engine::Directory directory = engine::Directory::documents);

private:
    engine::Json restoreDefault(const DefaultFile& defaultFile, const std::string& fileName,
                                engine::Directory directory);
    void report(const engine::TableFileFault& fault);

    engine::Files& files_;
    RKAnalytics& analytics_;
    engine::TableFiles tables_;
};

} // namespace rk
