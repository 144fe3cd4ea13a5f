/*
 * Builds statement text from literal pieces and from names that are checked once, when an
 * Identifier is made. ComposedSql then appends them in call order.
 */
#include "engine/db/Sql.hpp"

#include "engine/base/Error.hpp"

#include <algorithm>
#include <cctype>

namespace engine::db {

namespace {

bool isIdentifier(std::string_view name)
{
    // The unsigned char parameter matters: isalnum is undefined for a negative char, which a byte
    // above 127 can be.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, isWordCharacter);
}

} // namespace

Identifier::Identifier(std::string_view name) : name_(name)
{
    if (!isIdentifier(name))
        throw Error("ERROR : Database : Identifier - \"" + name_ + "\" is not a name of a table or a column");
}

ComposedSql& ComposedSql::operator<<(Sql piece)
{
    text_ += piece.text();
    return *this;
}

ComposedSql& ComposedSql::operator<<(const Identifier& name)
{
    text_ += name.quoted();
    return *this;
}

// An empty list appends nothing; a and b give "a", "b", each in its quotes.
ComposedSql& ComposedSql::operator<<(const std::vector<Identifier>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text_ += ", ";
        text_ += names[i].quoted();
    }
    return *this;
}

} // namespace engine::db
