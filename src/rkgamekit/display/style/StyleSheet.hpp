// Style records by ID, in one section for each kind of element.
//
//     const StyleSheet sheet{.text = StyleSection<TextStyle>{{"Title", {.font = "magical", .size = 24}}}};
//     style.newText({.style = "Title", .styleSheet = &sheet, .label = "LOCKED!"});
#pragma once

#include "rkgamekit/display/buttons/ButtonStyles.hpp"
#include "rkgamekit/display/images/ImageStyles.hpp"
#include "rkgamekit/display/lists/ListStyles.hpp"
#include "rkgamekit/display/panels/PanelStyles.hpp"
#include "rkgamekit/display/streaming/GridOptions.hpp"
#include "rkgamekit/display/style/Style.hpp"
#include "rkgamekit/display/texts/TextStyles.hpp"

#include <optional>
#include <string_view>

namespace rk {

// A section that is absent differs from one that is empty. In a sheet named by the caller, an
// absent section is refused as a missing field, while an empty one leads to the message for an
// unknown ID; in the default sheet both lead to the latter. Designated initialisers must follow
// the order of the fields, so moving a field can break the sheets that are written that way.
struct StyleSheet {
    std::optional<StyleSection<TextStyle>> text;
    std::optional<StyleSection<GradientStyle>> gradient;
    std::optional<StyleSection<BackgroundStyle>> background;
    std::optional<StyleSection<BorderStyle>> border;
    std::optional<StyleSection<ButtonStyle>> buttons;
    std::optional<StyleSection<HeaderStyle>> header;
    std::optional<StyleSection<BoxStyle>> box;
    std::optional<StyleSection<HolderStyle>> holder;
    std::optional<StyleSection<LevelBarStyle>> levelBar;
    std::optional<StyleSection<ScrollViewStyle>> scrollView;
    std::optional<StyleSection<TableViewStyle>> tableView;
    std::optional<StyleSection<PageMarkerStyle>> pageMarker;
    std::optional<StyleSection<CellStyle>> cell;
    std::optional<StyleSection<ParallaxStyle>> parallax;
    /// The pages of a tutorial, in order.
    std::vector<ImageDescriptor> tutorial;
};

/// One section of every sheet, and its name for messages.
template <class Record>
struct SectionKey {
    // A pointer to member lets one lookup template serve every section. `Record` stands in the
    // type of the key and of the section, so a key cannot point at a section of other records.
    std::optional<StyleSection<Record>> StyleSheet::*member;
    std::string_view name;
};

namespace sections {

// A new section needs a key here before the resolver can look in it. The name is typed by hand
// beside the member, and nothing checks that the two agree. `tutorial` has no key, since its pages
// go by order and not by ID.
inline constexpr SectionKey<TextStyle> kText{&StyleSheet::text, "text"};
inline constexpr SectionKey<GradientStyle> kGradient{&StyleSheet::gradient, "gradient"};
inline constexpr SectionKey<BackgroundStyle> kBackground{&StyleSheet::background, "background"};
inline constexpr SectionKey<BorderStyle> kBorder{&StyleSheet::border, "border"};
inline constexpr SectionKey<ButtonStyle> kButtons{&StyleSheet::buttons, "buttons"};
inline constexpr SectionKey<HeaderStyle> kHeader{&StyleSheet::header, "header"};
inline constexpr SectionKey<BoxStyle> kBox{&StyleSheet::box, "box"};
inline constexpr SectionKey<HolderStyle> kHolder{&StyleSheet::holder, "holder"};
inline constexpr SectionKey<LevelBarStyle> kLevelBar{&StyleSheet::levelBar, "levelBar"};
inline constexpr SectionKey<ScrollViewStyle> kScrollView{&StyleSheet::scrollView, "scrollView"};
inline constexpr SectionKey<TableViewStyle> kTableView{&StyleSheet::tableView, "tableView"};
inline constexpr SectionKey<PageMarkerStyle> kPageMarker{&StyleSheet::pageMarker, "pageMarker"};
inline constexpr SectionKey<CellStyle> kCell{&StyleSheet::cell, "cell"};
// With this key, `sheet.*section.member` is `sheet.parallax`, and a named sheet without it is
// reported as having no field parallax.
inline constexpr SectionKey<ParallaxStyle> kParallax{&StyleSheet::parallax, "parallax"};

} // namespace sections
} // namespace rk
