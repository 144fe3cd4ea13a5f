/*
 * Splits a fuzzer's input in two and lays the parts down as a database and its journal.
 */
#include "support/DatabaseFiles.hpp"

namespace fuzz {

void writeDatabase(const std::filesystem::path& file, Input& input)
{
    const bool withJournal = input.byte() % 2 == 1;
    std::size_t length = std::string::npos;
    if (withJournal)
        length = input.byte() | std::size_t{input.byte()} << 8;
    const std::string bytes = input.rest();
    // A length past the end takes all there is and leaves the journal empty: 300 asked of 200
    // bytes gives 200.
    const std::string database = bytes.substr(0, length);
    writeFile(file.parent_path(), file.filename().string(), database);
    if (withJournal)
        writeFile(file.parent_path(), file.filename().string() + "-journal", bytes.substr(database.size()));
}

} // namespace fuzz
