// The first version of the styles, reached by the name "RKStyle-v1". It reads the same style sheets as the current
// RKStyle and builds the same objects, through a current RKStyle of its own, but in the manner of the first version:
//
// - every object is placed by a reference point of its bounds, set before its position, where the current styles
//   take anchors; a holder's origin is its picture's centre;
// - a constructor that falls back on the default sheet refuses it when it lacks the section;
// - some fields of the records are not read (no nine slices, no rotation, no text box in a header, no alignment of
//   multiline texts, holders or headers, no label scale, a table view's borders only from its style);
// - buttons are made by the first version of the widget library, and may be drawn shapes;
// - some defaults differ: a button stands at the screen's centre, and a descriptor that names no picture silently
//   gives none.
//
// It keeps its own default sheet, so configuring one version leaves the other alone.
#pragma once

#include "rkgamekit/display/style/RKStyle.hpp"
#include "rkgamekit/old/LevelBarV1.hpp"
#include "rkgamekit/old/StyleV1Params.hpp"
#include "rkgamekit/old/WidgetLibraryV1.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

class RKStyleV1 {
public:
    static constexpr const char* kModulePath = "rkgamekit.old.RKStyle-v1";

    RKStyleV1(const StyleServices& services, const StyleSheet& configRKStyle, std::shared_ptr<WidgetLibraryV1> widget);

    const StyleSheet& defaultStyleSheet() const { return styles_.defaultStyleSheet(); }
    void configureDefaultStyleSheet(const StyleSheet& sheet);
    void configureDefaultStyleSheet(const std::string& modulePath);

    // Texts.

    std::unique_ptr<StyledText> newText(const TextV1Params& options) const;
    std::unique_ptr<StyledText> newMultilineText(const TextV1Params& options) const;
    /// Takes no shadow and no alignment.
    std::unique_ptr<StyledText> newAlignedText(const TextV1Params& options) const;
    std::unique_ptr<UpdatableText> newUpdatableText(const UpdatableTextV1Params& options) const;

    // Images.

    std::optional<engine::Size> getImageSize(const ImageDescriptor& descriptor) const
    {
        return current_.getImageSize(descriptor);
    }
    /// Unturned. Null, and silent, for a descriptor without a sheet or a size, which then may carry no colour.
    std::unique_ptr<engine::Image> newImage(const ImageDescriptor& descriptor) const;
    std::unique_ptr<TiledImage> newTiledImage(const TiledImageStyle& options) const;
    std::unique_ptr<TiledSprite> newTiledSprite(const TiledSpriteParams& options) const;
    std::unique_ptr<engine::Rect> newGradient(const GradientParams& options) const;
    std::unique_ptr<engine::Image> newBackgroundImage(const ImageDescriptor& descriptor) const
    {
        return current_.newBackgroundImage(descriptor);
    }
    std::unique_ptr<engine::DisplayObject> newBackground(const BackgroundParams& options) const;
    std::unique_ptr<RKParallax> newParallax(const ParallaxParams& options) const;
    std::unique_ptr<engine::Group> newBorder(const BorderParams& options) const;

    // Buttons.

    ButtonV1Options getButtonParamsForStyle(const Style<ButtonStyle>& style,
                                            const StyleSheetSource& styleSheet = {}) const;
    std::unique_ptr<ButtonWidget> newButton(const ButtonV1Params& options) const;
    std::unique_ptr<RKStateButton> newStateButton(const StateButtonV1Params& options) const;
    std::unique_ptr<StateImage> newStateImage(const StateImageParams& options) const
    {
        return current_.newStateImage(options);
    }

    // Panels.

    /// The style must hold a background or a colour. The box has no border of its own to show.
    std::unique_ptr<Box> newBox(const BoxParams& options) const;
    std::unique_ptr<Header> newHeader(const HeaderParams& options) const;
    /// Its origin is its picture's centre, and its label keeps the style's reference point when its value changes.
    std::unique_ptr<Holder> newHolder(const HolderParams& options) const;
    std::unique_ptr<LevelBarV1> newLevelBar(const LevelBarParams& options) const;

    // Lists.

    std::unique_ptr<RKScrollList> newTableView(const TableViewV1Params& options) const;
    std::unique_ptr<PageMarker> newPageMarker(const PageMarkerParams& options) const;
    std::unique_ptr<ScrollView> newScrollView(const ScrollViewV1Params& options) const;
    CellStyle getCellStyle(const Style<CellStyle>& style, const StyleSheetSource& styleSheet = {}) const;

private:
    /// Refuses the default sheet when it lacks the section, where the current styles let it through.
    template <class Record>
    Record resolve(const Style<Record>& style, const StyleSheetSource& sheet, SectionKey<Record> section,
                   std::string_view caller) const
    {
        requireSection(sheet, section.name, (styles_.defaultStyleSheet().*section.member).has_value());
        return styles_.resolveStyle(style, sheet, section, caller);
    }
    void requireSection(const StyleSheetSource& sheet, std::string_view section, bool defaultHasIt) const;
    /// For the texts of panels, whose styles are looked up in the default sheet.
    void requireDefaultTexts() const;

    /// A text's style and its shadow's, both as records.
    struct ResolvedText {
        TextStyle style;
        std::optional<Style<TextStyle>> shadowStyle;
    };
    template <class Params>
    ResolvedText resolveText(const Params& options, const std::string& caller, bool mayHaveShadow) const;
    std::unique_ptr<StyledText> newTextOf(const TextV1Params& options, const char* caller, bool mayHaveShadow,
                                          bool keepsAlignment) const;

    /// This version turns nothing.
    static ImageDescriptor unturned(ImageDescriptor descriptor);

    const RKScreenDimensions& screen_;
    Sheets& sheets_;
    RKTimer& timer_;
    RKTransitionImproved& tweens_;
    RKAudio& audio_;
    std::shared_ptr<WidgetLibraryV1> widget_;
    /// Makes the buttons of a state button from the options that `widget_` gives.
    const WidgetLibrary& currentWidget_;
    StyleResolver styles_;
    /// Builds what both versions build alike. Its default sheet is always this one's.
    RKStyle current_;
};

} // namespace rk
