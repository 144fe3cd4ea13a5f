// Installing a database file in the place of another, such as a default one that ships with an app over the player's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::db {

/// Puts the pages of the database `source` in the place of those of `target`, in one write of the target's own: a
/// kill leaves the target old or new, and a journal or log that a killed run left beside the target belongs to the
/// old pages, which it can no longer reach. A target that is no database at all is replaced as a file, with whatever
/// lies beside it. Nothing when it is done, else the database's message; a source that is no database is refused.
std::optional<std::string> installDatabase(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace engine::db
