// What a constructor is given as its `style`: a record, a builder that makes one, or an ID in a style sheet.
#pragma once

#include "rkgamekit/fwd.hpp"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace rk {

using StyleId = std::variant<int, std::string>;

template <class Record>
using StyleSection = std::map<StyleId, Record>;

/// Where IDs are looked up: in the default sheet, in the sheet of a module path, or in a sheet at hand.
using StyleSheetSource = std::variant<std::monostate, std::string, const StyleSheet*>;

template <class Record>
class Style {
public:
    /// The ID 1.
    Style() = default;
    Style(int id) : id_(id) {}
    Style(const char* id) : id_(std::string(id)) {}
    Style(std::string id) : id_(std::move(id)) {}
    Style(const Record& record) : make_([record] { return std::make_unique<Record>(record); }) {}

    /// The builder is called once for each construction.
    template <std::invocable Builder>
    Style(Builder builder) : make_([builder]() mutable { return std::make_unique<Record>(builder()); })
    {}

    /// Null for a record or a builder.
    const StyleId* id() const { return make_ ? nullptr : &id_; }
    /// Not for an ID.
    Record record() const { return std::move(*make_()); }

private:
    StyleId id_ = 1;
    std::function<std::unique_ptr<Record>()> make_; // By pointer, since a record may hold a style of its own kind.
};

} // namespace rk
