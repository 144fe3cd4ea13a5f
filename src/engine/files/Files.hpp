// The app's three directories, and the files in them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Directory { resources, documents, temporary };

struct Directories {
    /// What ships with the app; never written.
    std::filesystem::path resources;
    /// What the player keeps.
    std::filesystem::path documents;
    /// Private to one run.
    std::filesystem::path temporary;
};

/// The resources that lie beside the running program, whatever the current directory is.
std::filesystem::path findResources(std::string_view appName);

class Files {
public:
    explicit Files(Directories directories) : directories_(std::move(directories)) {}

    std::filesystem::path pathForFile(std::string_view name, Directory directory) const;
    bool exists(std::string_view name, Directory directory) const;
    /// The whole file; nothing when it cannot be read.
    std::optional<std::string> read(std::string_view name, Directory directory) const;

private:
    Directories directories_;
};

} // namespace engine
