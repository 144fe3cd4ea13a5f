// One connection to an SQLite database file. Statements are texts of the code with `?` marks, and values go only into
// parameters bound to those marks. A failure is answered with SQLite's own message and never throws: the file is data.
#pragma once

#include "engine/db/Sql.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::db {

/// A bound parameter or a column's value; `std::monostate` is the database's NULL.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One row that a statement gave, with its columns by name.
class Row {
public:
    Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Value> values)
        : columns_(std::move(columns)), values_(std::move(values))
    {}

    /// Nothing for a column that the statement did not give.
    const Value* find(std::string_view column) const;
    const std::vector<Value>& values() const { return values_; }

    /// A text column's value, or a number written as text, as the database would convert it; nothing for NULL.
    std::optional<std::string> text(std::string_view column) const;
    /// A number column's value; nothing for text and NULL.
    std::optional<double> number(std::string_view column) const;

private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<Value> values_;
};

/// What a statement did.
struct Outcome {
    std::vector<Row> rows;
    /// The rows that an insert, update or delete touched.
    int changes = 0;
    /// The database's message when the statement failed; then nothing of it was done.
    std::optional<std::string> error;

    explicit operator bool() const { return !error; }
};

class Database {
public:
    /// Opens the file, and makes it when it is missing. When that fails the database is closed and `errorText` says
    /// why.
    explicit Database(const std::filesystem::path& path);
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    ~Database();

    bool isOpen() const { return connection_ != nullptr; }
    /// The file that it was opened on.
    const std::filesystem::path& path() const { return path_; }
    /// Closes the file; a closed database refuses every statement. Closing twice changes nothing.
    void close();
    /// The message of the last open or statement that failed, or empty.
    const std::string& errorText() const { return errorText_; }

    /// Runs one statement, with a value bound to each of its `?` marks in order. Binding more or fewer values than
    /// the text has marks is a programming error.
    Outcome run(Sql sql, std::span<const Value> parameters);
    Outcome run(Sql sql, std::initializer_list<Value> parameters = {})
    {
        return run(sql, std::span<const Value>(parameters.begin(), parameters.size()));
    }
    /// The id of the row that the last insert made.
    std::int64_t lastInsertId() const;

    /// Runs `work` as one transaction: kept when it answers true, undone when it answers false or throws. A kill
    /// leaves the file with all of it or none of it.
    bool transaction(const std::function<bool()>& work);

private:
    struct Connection;

    Outcome fail(std::string message);

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
    std::string errorText_;
};

} // namespace engine::db
