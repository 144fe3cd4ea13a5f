/*
 * Keeps each table in up to three files: the current one, a new one being written and the previous
 * one. Both directions rest on `load`, which sorts a file into missing, damaged or good. A write
 * fills and checks the new file, clears the current one out of the way, renames and syncs the
 * folder, in that order. A read that finds no good file goes to `recover`, which tries the new
 * file and then the previous one. Failed steps go to the fault handler, while the console tells
 * what became of a damaged or missing file.
 */
#include "engine/files/TableFiles.hpp"

#include "engine/base/Console.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace engine {
namespace {

constexpr int kTableWriteAttempts = 3;
constexpr const char* kDamagedSuffix = "-damaged";

// Only a file that is not there counts as missing. One that exists but may not be opened has no
// text and counts as damaged, so it is not taken for a first start.
bool isMissing(const std::optional<FileError>& error)
{
    return error && error->step == FileStep::open && error->code == std::errc::no_such_file_or_directory;
}

} // namespace

struct TableFiles::Loaded {
    enum class State { missing, damaged, good };

    State state = State::missing;
    // Also set for a damaged file that was read whole but holds no table; absent when reading
    // failed.
    std::optional<std::string> text;
    /// Null unless the file is good.
    Json table;
};

Json TableFiles::read(std::string_view name, Directory directory)
{
    Loaded current = load(name, directory);
    // A resource is never repaired: missing or damaged, it gives a null table.
    if (current.state == Loaded::State::good || directory == Directory::resources)
        return std::move(current.table);
    if (current.state == Loaded::State::missing && !files_.exists(newName(name), directory) &&
        !files_.exists(previousName(name), directory))
        return {}; // Nothing was ever saved.
    return recover(name, current, directory);
}

void TableFiles::write(const Json& table, std::string_view name, Directory directory)
{
    // Reading is cheap and syncing is not, and most saves change nothing.
    const std::string text = json::encode(table);
    // Damage found here is not reported as a fault; `clearPlaceOf` deals with it once a new
    // version is ready.
    const Loaded current = load(name, directory, false);
    if (current.text == text)
        return;

    const std::string next = newName(name);
    for (int attempt = 0; attempt < kTableWriteAttempts; ++attempt) {
        // The new version is read back and parsed before the current file is touched. A failed
        // attempt removes it and starts again, and after the third the current file is still in
        // its place.
        if (writeText(text, next, directory) && load(next, directory).state == Loaded::State::good) {
            // False means that a damaged file could not be moved, so the new version is given up
            // rather than written over it. If the rename after this fails, the new file stays, and
            // the next read finds it through `recover`.
            if (!clearPlaceOf(name, current, directory))
                files_.remove(next, directory);
            else if (const auto error = files_.rename(next, name, directory))
                fault(next, error, true);
            else if (const auto syncError = files_.syncFolderOf(name, directory))
                fault(name, syncError, true);
            return;
        }
        files_.remove(next, directory);
    }
}

// Each file is looked for first, so that one that was never made is not reported as a fault.
void TableFiles::remove(std::string_view name, Directory directory)
{
    // The file goes last, since what is left of the others would come back without it.
    for (const std::string& file : std::array{newName(name), previousName(name), std::string(name)})
        if (files_.exists(file, directory))
            if (const auto error = files_.remove(file, directory))
                fault(file, error, true);
}

TableFiles::Loaded TableFiles::load(std::string_view name, Directory directory, bool reports) const
{
    auto [text, error] = files_.load(name, directory);
    if (isMissing(error))
        return {};
    // A failed open is not reported here, only a failed read or close. After a failed close the
    // text is still whole, and the file can still be good.
    if (reports && error && error->step != FileStep::open)
        fault(name, error, false);
    if (!text)
        return {.state = Loaded::State::damaged};

    Json table = json::parse(*text);
    // Valid JSON is not enough: a file that holds just 42 is damaged, since only an object or a
    // list is a table.
    if (!table.is_structured()) {
        if (reports)
            fault(name, std::nullopt, false);
        return {.state = Loaded::State::damaged, .text = std::move(text)};
    }
    return {.state = Loaded::State::good, .text = std::move(text), .table = std::move(table)};
}

// The sync has to come before the rename that follows in `write`. Otherwise a power cut could
// leave the new name on the disk without its bytes.
bool TableFiles::writeText(const std::string& text, const std::string& name, Directory directory)
{
    const auto error = files_.write(name, directory, text, {.sync = true});
    if (error)
        fault(name, error, true);
    return !error;
}

std::optional<std::string> TableFiles::setAside(std::string_view name, Directory directory)
{
    std::string aside = std::string(name) + kDamagedSuffix;
    // A rename silently replaces its target, so a free name is sought first: with "a-damaged" and
    // "a-damaged-2" taken, the file becomes "a-damaged-3".
    for (int number = 2; files_.exists(aside, directory); ++number)
        aside = fmt::format("{}{}-{}", name, kDamagedSuffix, number);
    if (const auto error = files_.rename(name, aside, directory)) {
        fault(name, error, true);
        return std::nullopt;
    }
    return aside;
}

// Answers whether the new version may take the name. A good file replaces the older "-previous",
// so just one earlier version is kept.
bool TableFiles::clearPlaceOf(std::string_view name, const Loaded& current, Directory directory)
{
    switch (current.state) {
    case Loaded::State::missing: return true;
    case Loaded::State::good:
        // Without its earlier version, the new one is still worth more than the old.
        if (const auto error = files_.rename(name, previousName(name), directory))
            fault(name, error, true);
        return true;
    case Loaded::State::damaged: break;
    }
    const auto aside = setAside(name, directory);
    console_.print(aside ? fmt::format("WARNING : TableFiles : '{}' cannot be read: it is set aside as '{}', and is "
                                       "written afresh",
                                       name, *aside)
                         : fmt::format("WARNING : TableFiles : '{}' cannot be read, nor set aside, and is not written "
                                       "over",
                                       name));
    return aside.has_value();
}

Json TableFiles::recover(std::string_view name, const Loaded& current, Directory directory)
{
    std::string line = fmt::format("WARNING : TableFiles : '{}' ", name);
    // True once nothing lies under the name, so that a rename to it cannot destroy a damaged file
    // that would not move.
    bool isPlaceFree = current.state == Loaded::State::missing;
    if (isPlaceFree) {
        line += "is missing";
    } else if (const auto aside = setAside(name, directory)) {
        line += fmt::format("cannot be read: it is set aside as '{}'", *aside);
        isPlaceFree = true;
    } else {
        line += "cannot be read, nor set aside";
    }

    // A whole new version that a kill kept from its place is the last save. One cut short is no damage: it was never
    // the store's.
    std::string source = newName(name);
    std::string what = "its last save";
    // Loaded without reports, since a new version that was cut short is expected after a kill.
    Loaded found = load(source, directory, false);
    // The new version is tried first because it is later than the previous one.
    if (found.state != Loaded::State::good) {
        source = previousName(name);
        what = "its last good version";
        found = load(source, directory);
    }

    if (current.state == Loaded::State::missing && found.state == Loaded::State::missing)
        return {}; // A kill cut the first save short.
    if (found.state == Loaded::State::good) {
        // When the damaged file still holds the name, the version found stays where it is and only
        // its table is returned. The next read then goes through the same search.
        const auto error = isPlaceFree ? files_.rename(source, name, directory) : std::nullopt;
        if (error)
            fault(source, error, true);
        line += fmt::format(", and {} '{}' {}", what, source,
                            isPlaceFree && !error ? "takes its place" : "is read instead");
    } else if (found.state == Loaded::State::damaged) {
        const auto aside = setAside(source, directory);
        line += aside
                    ? fmt::format(", and its last good version cannot be read either: it is set aside as '{}'", *aside)
                    : std::string(", and its last good version cannot be read either");
    } else {
        line += ", and there is no earlier version";
    }
    console_.print(line);
    // Null unless a good version was found, as `load` fills the table only then.
    return std::move(found.table);
}

void TableFiles::fault(std::string_view name, std::optional<FileError> error, bool isWrite) const
{
    // The handler is optional, and calling an empty std::function would throw.
    if (onFault_)
        onFault_({.name = std::string(name), .error = error, .isWrite = isWrite});
}

} // namespace engine
