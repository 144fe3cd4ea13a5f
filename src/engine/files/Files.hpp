// The app's three directories, and the files in them. A name that would lead out of its directory names no file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

/// The resources that lie beside the running program, in ../share/games, whatever the current directory is. Not in
/// ../share itself: installed into ~/.local, they would share a folder with the documents.
std::filesystem::path findResources(std::string_view appName);
/// The app's folder in $XDG_DATA_HOME, or else in ~/.local/share. The first write makes it.
std::filesystem::path findDocuments(std::string_view appName);

enum class FileStep { open, read, write, sync, close, rename, remove, syncFolder };

/// The first step of an operation that went wrong.
struct FileError {
    FileStep step;
    std::error_code code;
};

struct FileContents {
    /// Absent unless the whole file was read.
    std::optional<std::string> text;
    std::optional<FileError> error;
};

struct WriteOptions {
    /// Adds to the file, where otherwise it is emptied first.
    bool append = false;
    /// Returns only when the bytes are on the disk.
    bool sync = false;
};

class Files {
public:
    explicit Files(Directories directories) : directories_(std::move(directories)) {}

    /// Empty for a name that is refused.
    std::filesystem::path pathForFile(std::string_view name, Directory directory) const;
    bool exists(std::string_view name, Directory directory) const;
    /// The whole file; nothing when it cannot be read.
    std::optional<std::string> read(std::string_view name, Directory directory) const;
    /// The same, for a caller who wants to know what went wrong.
    FileContents load(std::string_view name, Directory directory) const;

    std::optional<FileError> write(std::string_view name, Directory directory, std::string_view text,
                                   WriteOptions options = {});
    /// Replaces a file called `to` in one step.
    std::optional<FileError> rename(std::string_view from, std::string_view to, Directory directory);
    std::optional<FileError> remove(std::string_view name, Directory directory);
    /// Returns only when the folder that holds the file is on the disk, and with it the file's name.
    std::optional<FileError> syncFolderOf(std::string_view name, Directory directory);

    /// Lets a test watch every step before it is taken, and fail it by answering an error.
    std::function<std::error_code(FileStep step, const std::filesystem::path& path)> beforeStep;

private:
    class OpenFile;

    const std::filesystem::path& root(Directory directory) const;
    /// Empty as well for a file that must not be changed.
    std::filesystem::path writablePath(std::string_view name, Directory directory) const;
    /// Takes one step through a system call, which tells whether it worked and otherwise sets errno.
    template <class SystemCall>
    std::optional<FileError> take(FileStep step, const std::filesystem::path& path, SystemCall call) const;

    Directories directories_;
};

} // namespace engine
