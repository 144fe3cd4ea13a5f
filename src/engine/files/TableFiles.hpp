// The files of the stores that each keep one JSON table (an object or a list), kept so that neither a kill nor a
// damaged disk costs a store more than its last save.
//
// A write goes to "NAME-new", is synced and read back, and only then takes the place of "NAME", whose version moves to
// "NAME-previous" first. A kill between the two renames leaves no "NAME", and the whole "NAME-new" takes its place at
// the next read. A file that cannot be read is never written over: it is set aside as "NAME-damaged" ("NAME-damaged-2"
// after it, and so on), and its last good version takes its place; one line on the console says what was done. The
// texts are the tables' JSON alone, as a store's files have always been.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Console;

/// One thing that went wrong with one of the files, for a store that reports its failures.
struct TableFileFault {
    std::string name;
    /// The step that failed; absent where the file was read whole but holds no table.
    std::optional<FileError> error;
    /// Whether the file was being written, which tells a failed close after a write from one after a read.
    bool isWrite = false;
};

class TableFiles {
public:
    using FaultHandler = std::function<void(const TableFileFault& fault)>;

    TableFiles(Files& files, Console& console, FaultHandler onFault = {})
        : files_(files), console_(console), onFault_(std::move(onFault))
    {}

    /// Where a write puts the new version before it takes the file's place.
    static std::string newName(std::string_view name) { return std::string(name) + "-new"; }
    /// Where the version before the last save is kept.
    static std::string previousName(std::string_view name) { return std::string(name) + "-previous"; }

    /// The table in the file. Where the file is missing or damaged, the last save that a kill kept from its place, else
    /// its last good version, takes its place. Null when none holds a table. A file among the resources is only read.
    Json read(std::string_view name, Directory directory);
    /// Writes nothing when the file holds the same text already. A table that cannot be written leaves the files as
    /// they were.
    void write(const Json& table, std::string_view name, Directory directory);
    /// Removes the file and its other versions, which would otherwise come back in its place.
    void remove(std::string_view name, Directory directory);

private:
    struct Loaded;

    Loaded load(std::string_view name, Directory directory, bool reports = true) const;
    bool writeText(const std::string& text, const std::string& name, Directory directory);
    /// Gives the damaged file its place aside, whose name comes back, or nothing when it stays where it is.
    std::optional<std::string> setAside(std::string_view name, Directory directory);
    /// Moves the file that is about to be replaced out of the way.
    bool clearPlaceOf(std::string_view name, const Loaded& current, Directory directory);
    /// Finds the best version of a file that is missing or damaged.
    Json recover(std::string_view name, const Loaded& current, Directory directory);
    void fault(std::string_view name, std::optional<FileError> error, bool isWrite) const;

    Files& files_;
    Console& console_;
    FaultHandler onFault_;
};

} // namespace engine
