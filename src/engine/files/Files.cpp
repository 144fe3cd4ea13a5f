#include "engine/files/Files.hpp"

#include <fstream>
#include <sstream>

namespace engine {

std::filesystem::path findResources(std::string_view appName)
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / appName;
}

std::filesystem::path Files::pathForFile(std::string_view name, Directory directory) const
{
    switch (directory) {
    case Directory::documents: return directories_.documents / name;
    case Directory::temporary: return directories_.temporary / name;
    case Directory::resources: break;
    }
    return directories_.resources / name;
}

bool Files::exists(std::string_view name, Directory directory) const
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathForFile(name, directory), ignored);
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const
{
    std::ifstream file(pathForFile(name, directory), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace engine
