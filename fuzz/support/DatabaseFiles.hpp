// A database file that a fuzzer's input gives, as a killed or damaged run may leave it.
#pragma once

#include "support/FuzzSession.hpp"

#include <filesystem>

namespace fuzz {

/// Writes the database file, and with the first byte odd, a rollback journal beside it: then the next two bytes
/// (least significant first) are the file's length, and what follows it is the journal. Otherwise the rest of the
/// input is the file.
void writeDatabase(const std::filesystem::path& file, Input& input);

} // namespace fuzz
