// The text of a statement. It is written in the code, or composed from names that the code declares, and never from a
// value: values reach the database only as parameters bound to the `?` marks of the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::db {

class Identifier;
class ComposedSql;

class Sql {
public:
    /// Only a text that the compiler knows can become a statement this way.
    consteval Sql(const char* literal) : text_(literal) {}

    std::string_view text() const { return text_; }

private:
    friend class ComposedSql;
    constexpr Sql(std::string_view text, int /*composed*/) : text_(text) {}

    std::string_view text_;
};

/// The name of a table or a column: letters, digits and underscores, not starting with a digit. Any other name is a
/// programming error, so that no name can change what a statement does.
class Identifier {
public:
    explicit Identifier(std::string_view name);

    const std::string& name() const { return name_; }
    /// The name as it goes into a statement, in double quotes.
    std::string quoted() const { return '"' + name_ + '"'; }

    friend bool operator==(const Identifier&, const Identifier&) = default;

private:
    std::string name_;
};

/// A statement put together from pieces of text in the code and from identifiers. It owns the text that `sql` shows.
class ComposedSql {
public:
    ComposedSql& operator<<(Sql piece);
    ComposedSql& operator<<(const Identifier& name);
    /// The names, quoted and separated by commas.
    ComposedSql& operator<<(const std::vector<Identifier>& names);

    Sql sql() const { return Sql(text_, 0); }

private:
    std::string text_;
};

} // namespace engine::db
