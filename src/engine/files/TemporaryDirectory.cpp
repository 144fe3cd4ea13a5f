/*
 * Makes a directory under the system's temporary folder and removes it in the destructor, where
 * errors are dropped because a destructor must not throw.
 */
#include "engine/files/TemporaryDirectory.hpp"

#include "engine/base/Error.hpp"

#include <cstdlib>
#include <string>

namespace engine {

TemporaryDirectory::TemporaryDirectory()
{
    std::string name = std::filesystem::temp_directory_path() / "gloop-XXXXXX";
    // mkdtemp writes the final name over the six X's in `name`, so the path is stored only
    // afterwards.
    if (!::mkdtemp(name.data()))
        throw Error("cannot make the temporary directory " + name);
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace engine
