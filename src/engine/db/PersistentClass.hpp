// A table whose rows are records of one C++ type. Each attribute is a member of the record kept in a column of its
// own, beside the row's `id`; a codec tells how the member's type goes into its column and comes back.
#pragma once

#include "engine/base/Error.hpp"
#include "engine/db/Database.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::db {

/// How a type is kept in a column: `type` is the column's declared type, `store` gives the value to bind and `load`
/// reads a column back. A value of another kind than the column holds counts as absent and loads as `T{}`.
template <class T>
struct Codec;

template <>
struct Codec<std::string> {
    static constexpr Sql type = "TEXT";
    static Value store(const std::string& text) { return text; }
    static std::string load(const Value& value)
    {
        const auto* text = std::get_if<std::string>(&value);
        return text ? *text : std::string();
    }
};

template <>
struct Codec<double> {
    static constexpr Sql type = "REAL";
    static Value store(double number) { return number; }
    static double load(const Value& value)
    {
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return static_cast<double>(*integer);
        const auto* real = std::get_if<double>(&value);
        return real ? *real : 0;
    }
};

template <>
struct Codec<std::int64_t> {
    static constexpr Sql type = "INTEGER";
    static Value store(std::int64_t number) { return number; }
    static std::int64_t load(const Value& value)
    {
        const auto* integer = std::get_if<std::int64_t>(&value);
        return integer ? *integer : 0;
    }
};

/// A record with the id of its row.
template <class Record>
struct Stored {
    std::int64_t id = 0;
    Record record;
};

template <class Record>
class PersistentClass {
public:
    struct Attribute {
        Identifier column;
        Sql type;
        std::function<Value(const Record&)> store;
        std::function<void(Record&, const Value&)> load;
    };

    /// A member kept with `CodecOf<T>`, which is `Codec<T>` unless named, as in `attribute<Serializable>(...)`.
    template <template <class> class CodecOf = Codec, class T>
    static Attribute attribute(std::string_view column, T Record::*member)
    {
        return {Identifier(column), CodecOf<T>::type,
                [member](const Record& record) { return CodecOf<T>::store(record.*member); },
                [member](Record& record, const Value& value) { record.*member = CodecOf<T>::load(value); }};
    }

    PersistentClass(Database& database, std::string_view table, std::vector<Attribute> attributes)
        : database_(database), table_(table), attributes_(std::move(attributes))
    {
        for (const Attribute& attribute : attributes_)
            columns_.push_back(attribute.column);
    }

    Database& database() const { return database_; }

    /// Makes the table when the file has none.
    Outcome createTable() const
    {
        ComposedSql sql;
        sql << "CREATE TABLE IF NOT EXISTS " << table_ << " (\"id\" INTEGER PRIMARY KEY";
        for (const Attribute& attribute : attributes_)
            sql << ", " << attribute.column << " " << attribute.type;
        sql << ")";
        return database_.run(sql.sql());
    }

    /// Inserts a row for the record; nothing when the database refuses it.
    std::optional<Stored<Record>> create(const Record& record) const
    {
        ComposedSql sql;
        sql << "INSERT INTO " << table_ << " (" << columns_ << ") VALUES (";
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                sql << ", ";
            sql << "?";
        }
        sql << ")";
        if (!database_.run(sql.sql(), valuesOf(record)))
            return std::nullopt;
        return Stored<Record>{database_.lastInsertId(), record};
    }

    /// The first row, in the order of their ids, whose column holds the value.
    std::optional<Stored<Record>> findBy(std::string_view column, const Value& value) const
    {
        ComposedSql sql;
        sql << "SELECT \"id\", " << columns_ << " FROM " << table_ << " WHERE " << known(column)
            << " = ? ORDER BY \"id\" LIMIT 1";
        const Outcome outcome = database_.run(sql.sql(), {value});
        if (outcome.rows.empty())
            return std::nullopt;
        return read(outcome.rows.front());
    }

    /// Writes every attribute of the record over its row. False when the row is gone or the database refuses.
    bool save(const Stored<Record>& stored) const
    {
        ComposedSql sql;
        sql << "UPDATE " << table_ << " SET ";
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                sql << ", ";
            sql << columns_[i] << " = ?";
        }
        sql << " WHERE \"id\" = ?";
        std::vector<Value> values = valuesOf(stored.record);
        values.emplace_back(stored.id);
        const Outcome outcome = database_.run(sql.sql(), values);
        return outcome && outcome.changes == 1;
    }

    /// The record that a row of this table holds.
    Stored<Record> read(const Row& row) const
    {
        Stored<Record> stored;
        if (const Value* id = row.find("id"))
            stored.id = Codec<std::int64_t>::load(*id);
        for (const Attribute& attribute : attributes_)
            if (const Value* value = row.find(attribute.column.name()))
                attribute.load(stored.record, *value);
        return stored;
    }

private:
    std::vector<Value> valuesOf(const Record& record) const
    {
        std::vector<Value> values;
        for (const Attribute& attribute : attributes_)
            values.push_back(attribute.store(record));
        return values;
    }

    const Identifier& known(std::string_view column) const
    {
        const auto found = std::ranges::find(columns_, Identifier(column));
        if (found == columns_.end())
            throw Error("ERROR : Database : findBy - the table \"" + table_.name() + "\" has no attribute \"" +
                        std::string(column) + "\"");
        return *found;
    }

    Database& database_;
    Identifier table_;
    std::vector<Attribute> attributes_;
    std::vector<Identifier> columns_;
};

} // namespace engine::db
