// Asking for a file, and copying one.
#pragma once

#include "engine/base/Console.hpp"
#include "engine/files/Files.hpp"

#include <string>

namespace rk {

struct FileLocation {
    std::string name;
    engine::Directory directory = engine::Directory::documents;
};

enum class CopyResult { noSource, targetExists, copied, failed };

/// Whether the file can be opened for reading.
bool doesFileExist(const engine::Files& files, const FileLocation& file);

/// Byte for byte. A failure is also printed.
CopyResult copyFile(engine::Files& files, const engine::Console& console, const FileLocation& source,
                    const FileLocation& target, bool overwrite = false);

} // namespace rk
