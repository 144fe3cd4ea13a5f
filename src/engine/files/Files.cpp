/*
 * Turns a name and a directory into a path, then reads, writes, renames or removes in single
 * steps, each of which can fail. A refused name gives an empty path, and a step on an empty path
 * fails, so the operations need no check of their own. Work on an open file goes through OpenFile,
 * which skips whatever follows a failure and keeps the first error. Renaming and removing take
 * their one step directly.
 */
#include "engine/files/Files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kChunkSize = 1 << 16;

// Parts are compared whole: "a..b" passes, while "saves/../x" is refused although it would end up
// inside. An absolute name has to be refused because joining it with `/` would drop the root, and
// a zero byte would end the path early in a system call.
bool staysInside(std::string_view name)
{
    const fs::path path(name);
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

/// Empty unless the variable holds an absolute path.
fs::path pathInVariable(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

// True at the end of the file, false on an error; a read that a signal interrupted is made again.
// What came before an error stays in `text`, so the caller has to drop it.
bool readAll(int descriptor, std::string& text)
{
    std::array<char, kChunkSize> chunk;
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk.data(), chunk.size());
        if (count > 0)
            text.append(chunk.data(), count);
        else if (count == 0 || errno != EINTR)
            return count == 0;
    }
}

// The system may take fewer bytes than it is offered: if 60 of 100 are taken, the next round
// offers the last 40.
bool writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count >= 0)
            text.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

// A program at /opt/game/bin/run gets /opt/game/share/games/NAME: the first parent_path drops the
// program, the second its folder.
fs::path findResources(std::string_view appName)
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/games" / appName;
}

fs::path findDocuments(std::string_view appName)
{
    if (const fs::path dataHome = pathInVariable("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / appName;
    fs::path home = pathInVariable("HOME");
    // The user database is asked only when HOME is unset, empty or not absolute.
    if (const passwd* user = home.empty() ? ::getpwuid(::getuid()) : nullptr)
        home = user->pw_dir;
    return home / ".local/share" / appName;
}

template <class SystemCall>
std::optional<FileError> Files::take(FileStep step, const fs::path& path, SystemCall call) const
{
    if (path.empty())
        return FileError{step, std::make_error_code(std::errc::permission_denied)};
    // An error from the hook stands in for the system call, which is then not made.
    if (const std::error_code code = beforeStep ? beforeStep(step, path) : std::error_code())
        return FileError{step, code};
    // errno is read straight after the call, before anything else can change it.
    if (!call())
        return FileError{step, {errno, std::generic_category()}};
    return std::nullopt;
}

/// A file on which steps are taken until the first one fails.
class Files::OpenFile {
public:
    OpenFile(const Files& files, fs::path path, int flags) : files_(files), path_(std::move(path))
    {
        error_ = files_.take(FileStep::open, path_, [&] {
            descriptor_ = ::open(path_.c_str(), flags | O_CLOEXEC, kOwnerOnly);
            return descriptor_ >= 0;
        });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // Closes what `close` left open because an earlier step had failed. The result can be dropped,
    // since the first error is already held.
    ~OpenFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    /// Tells whether all steps have worked so far.
    template <class SystemCall>
    bool take(FileStep step, SystemCall call)
    {
        if (!error_)
            error_ = files_.take(step, path_, [&] { return call(descriptor_); });
        return !error_;
    }

    std::optional<FileError> close()
    {
        // The descriptor becomes -1 before the result is known. Otherwise the destructor would
        // close the same number again, which may belong to another file by then.
        take(FileStep::close, [](int& descriptor) { return ::close(std::exchange(descriptor, -1)) == 0; });
        return error_;
    }

private:
    const Files& files_;
    fs::path path_;
    int descriptor_ = -1;
    std::optional<FileError> error_;
};

fs::path Files::pathForFile(std::string_view name, Directory directory) const
{
    return staysInside(name) && !root(directory).empty() ? root(directory) / name : fs::path();
}

bool Files::exists(std::string_view name, Directory directory) const
{
    std::error_code ignored;
    // An empty path is no regular file, so a refused name answers false, and so does a folder.
    return fs::is_regular_file(pathForFile(name, directory), ignored);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const
{
    return load(name, directory).text;
}

FileContents Files::load(std::string_view name, Directory directory) const
{
    OpenFile file(*this, pathForFile(name, directory), O_RDONLY);
    FileContents contents;
    std::string text;
    // Part of a text is never handed out. When only the close fails, the caller gets both the text
    // and the error.
    if (file.take(FileStep::read, [&](int descriptor) { return readAll(descriptor, text); }))
        contents.text = std::move(text);
    contents.error = file.close();
    return contents;
}

std::optional<FileError> Files::write(std::string_view name, Directory directory, std::string_view text,
                                      WriteOptions options)
{
    const fs::path path = writablePath(name, directory);
    std::error_code ignored; // A folder that cannot be made shows when the file is opened.
    fs::create_directories(path.parent_path(), ignored);

    // Without `append` the old content is gone as soon as the file opens, and a later failure
    // leaves it short. To replace a file whole, write under another name and rename.
    OpenFile file(*this, path, O_WRONLY | O_CREAT | (options.append ? O_APPEND : O_TRUNC));
    file.take(FileStep::write, [&](int descriptor) { return writeAll(descriptor, text); });
    if (options.sync)
        file.take(FileStep::sync, [](int descriptor) { return ::fsync(descriptor) == 0; });
    return file.close();
}

std::optional<FileError> Files::rename(std::string_view from, std::string_view to, Directory directory)
{
    const fs::path source = writablePath(from, directory);
    const fs::path target = writablePath(to, directory);
    // Whichever name is refused, the path passed here is empty and stops the step. Otherwise
    // errors and the hook go by the target.
    return take(FileStep::rename, source.empty() ? source : target,
                [&] { return ::rename(source.c_str(), target.c_str()) == 0; });
}

std::optional<FileError> Files::remove(std::string_view name, Directory directory)
{
    const fs::path path = writablePath(name, directory);
    return take(FileStep::remove, path, [&] { return ::unlink(path.c_str()) == 0; });
}

std::optional<FileError> Files::syncFolderOf(std::string_view name, Directory directory)
{
    // The parent of an empty path is empty too, so a refused name fails at the open. For "saves/a"
    // the folder synced is "saves", not the root.
    OpenFile folder(*this, writablePath(name, directory).parent_path(), O_RDONLY | O_DIRECTORY);
    folder.take(FileStep::syncFolder, [](int descriptor) { return ::fsync(descriptor) == 0; });
    return folder.close();
}

const fs::path& Files::root(Directory directory) const
{
    switch (directory) {
    case Directory::documents: return directories_.documents;
    case Directory::temporary: return directories_.temporary;
    case Directory::resources: break;
    }
    return directories_.resources;
}

fs::path Files::writablePath(std::string_view name, Directory directory) const
{
    return directory == Directory::resources ? fs::path() : pathForFile(name, directory);
}

} // namespace engine
