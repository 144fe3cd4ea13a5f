/*
 * Runs statements over one SQLite connection and turns SQLite's exceptions into a stored message
 * and a failed answer. A null connection means closed, whether by a failed open, a close or a
 * move, and it is checked before each use. A run prepares its statement afresh, binds the values,
 * steps through the rows and copies them out, so that they outlive the statement. Runs made inside
 * a transaction's work belong to it because they share the connection.
 */
#include "engine/db/Database.hpp"

#include "engine/base/Error.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

namespace engine::db {

struct Database::Connection {
    SQLite::Database database;
};

namespace {

// With NOFOLLOW, opening a path that is a symbolic link fails.
const int kOpenFlags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW;

void bind(SQLite::Statement& statement, int index, const Value& value)
{
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>)
                statement.bind(index);
            else
                statement.bind(index, held);
        },
        value);
}

// Goes by how this row's value is stored, not by the column's declared type, so one column may
// give different alternatives from row to row. A blob reaches the last line and comes back as a
// string of its bytes.
Value columnValue(const SQLite::Column& column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    if (column.isNull())
        return std::monostate();
    return column.getString();
}

} // namespace

const Value* Row::find(std::string_view column) const
{
    // Names are compared exactly, case included, and the first of two equal names wins.
    for (std::size_t i = 0; i < columns_->size(); ++i)
        if ((*columns_)[i] == column)
            return &values_[i];
    return nullptr;
}

std::optional<std::string> Row::text(std::string_view column) const
{
    const Value* value = find(column);
    if (!value)
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(value))
        return fmt::format("{}", *real);
    return std::nullopt;
}

std::optional<double> Row::number(std::string_view column) const
{
    const Value* value = find(column);
    if (!value)
        return std::nullopt;
    if (const auto* integer = std::get_if<std::int64_t>(value))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(value))
        return *real;
    return std::nullopt;
}

Database::Database(const std::filesystem::path& path) : path_(path)
{
    try {
        connection_ = std::make_unique<Connection>(SQLite::Database(path, kOpenFlags));
    } catch (const SQLite::Exception& error) {
        errorText_ = error.what();
    }
}

// Defaulted here because deleting the connection needs its complete type, which the header lacks.
Database::Database(Database&& other) noexcept = default;
Database& Database::operator=(Database&& other) noexcept = default;
Database::~Database() = default;

void Database::close()
{
    connection_.reset();
}

Outcome Database::fail(std::string message)
{
    errorText_ = message;
    return {.error = std::move(message)};
}

Outcome Database::run(Sql sql, std::span<const Value> parameters)
{
    if (!connection_)
        return fail("the database is closed");
    try {
        SQLite::Statement statement(connection_->database, std::string(sql.text()));
        // SQLite itself would take a mark without a value as NULL and say nothing.
        if (statement.getBindParameterCount() != static_cast<int>(parameters.size()))
            throw Error(fmt::format("ERROR : Database : run - {} values for the {} marks of \"{}\"", parameters.size(),
                                    statement.getBindParameterCount(), sql.text()));
        for (std::size_t i = 0; i < parameters.size(); ++i)
            bind(statement, static_cast<int>(i + 1), parameters[i]);

        Outcome outcome;
        // One list of names, shared by all rows of the outcome.
        auto columns = std::make_shared<std::vector<std::string>>();
        for (int i = 0; i < statement.getColumnCount(); ++i)
            columns->emplace_back(statement.getColumnName(i));
        while (statement.executeStep()) {
            std::vector<Value> values;
            values.reserve(columns->size());
            for (int i = 0; i < statement.getColumnCount(); ++i)
                values.push_back(columnValue(statement.getColumn(i)));
            outcome.rows.emplace_back(columns, std::move(values));
        }
        outcome.changes = statement.getChanges();
        return outcome;
    } catch (const SQLite::Exception& error) {
        return fail(error.what());
    }
}

std::int64_t Database::lastInsertId() const
{
    return connection_ ? connection_->database.getLastInsertRowid() : 0;
}

bool Database::transaction(const std::function<bool()>& work)
{
    if (!connection_) {
        fail("the database is closed");
        return false;
    }
    try {
        SQLite::Transaction transaction(connection_->database);
        // Leaving before the commit rolls back in the destructor, also when the work throws. A
        // failed run inside the work does not throw SQLite's exception but answers with an error,
        // so the work must check it and return false to undo the rest. SQLite does not nest
        // transactions: an inner call fails before its own work starts.
        if (!work())
            return false;
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& error) {
        fail(error.what());
        return false;
    }
}

} // namespace engine::db
