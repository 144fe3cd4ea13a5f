// Turns a style value into its record, and keeps the default sheet in which IDs are looked up.
#pragma once

#include "engine/base/Console.hpp"
#include "rkgamekit/display/style/StyleSheet.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

class StyleResolver {
public:
    StyleResolver(const engine::Console& console, RKRequire& loader, StyleSheet defaultSheet);

    const StyleSheet& defaultStyleSheet() const { return *default_; }
    void configureDefaultStyleSheet(StyleSheet sheet);
    void configureDefaultStyleSheet(const std::string& modulePath);

    /// An ID as the messages show it: a name in double quotes, a number as it stands.
    static std::string show(const StyleId& id);

    /// Throws for an unknown ID, and for a named sheet without the section. `caller` labels the messages.
    template <class Record>
    Record resolveStyle(const Style<Record>& style, const StyleSheetSource& sheet, SectionKey<Record> section,
                        std::string_view caller) const
    {
        auto record = find(style, getStyleSheet(sheet, section));
        if (!record)
            refuseId(*style.id(), caller);
        return std::move(*record);
    }

    /// For a style that one can do without: an unknown ID only prints a warning.
    template <class Record>
    std::optional<Record> resolveOptionalStyle(const std::optional<Style<Record>>& style, const StyleSheetSource& sheet,
                                               SectionKey<Record> section, std::string_view caller) const
    {
        auto record = style ? find(*style, getStyleSheet(sheet, section)) : std::nullopt;
        if (style && !record)
            warnOfId(*style->id(), caller);
        return record;
    }

private:
    /// Only the default sheet may lack the section.
    template <class Record>
    const std::optional<StyleSection<Record>>& getStyleSheet(const StyleSheetSource& source,
                                                             SectionKey<Record> section) const
    {
        const StyleSheet* named = sheetOf(source);
        if (named && !(named->*section.member))
            refuseSheet(source, section.name);
        return (named ? *named : *default_).*section.member;
    }

    template <class Record>
    static std::optional<Record> find(const Style<Record>& style, const std::optional<StyleSection<Record>>& section)
    {
        if (!style.id())
            return style.record();
        if (section && section->contains(*style.id()))
            return section->at(*style.id());
        return std::nullopt;
    }

    /// Null for the default sheet.
    const StyleSheet* sheetOf(const StyleSheetSource& source) const;
    std::shared_ptr<const StyleSheet> load(const std::string& modulePath, std::string_view caller) const;

    [[noreturn]] static void refuseSheet(const StyleSheetSource& source, std::string_view section);
    [[noreturn]] static void refuseId(const StyleId& id, std::string_view caller);
    void warnOfId(const StyleId& id, std::string_view caller) const;

    const engine::Console& console_;
    RKRequire& loader_;
    std::shared_ptr<const StyleSheet> default_;
};

} // namespace rk
