// The styled constructors, through which every screen makes its pictures, texts, buttons and panels.
//
//     auto& box = insert(style.newBox({.style = kDefaultBox, .width = 250, .height = 210}));
//     box.insert(style.newText({.style = kTitleStyle, .label = "GAME PAUSED", .y = -43}));
//     box.insert(style.newImage(kSheet.frame("locker")));
//     insert(style.newButton({.id = "btResume", .style = kResumeStyle, .y = 300, .onRelease = [this] { resume(); }}));
//
// The records and options stand in images/, texts/, buttons/, panels/, lists/ and streaming/, and so do the bodies.
//
// RKStyle keeps the constructors that it has, and gains no more. A new widget (a bar, a tab view, a text field) gets a
// constructor of its own in its own folder, and takes the RKStyle that it builds with and looks its styles up in, as
// RKGridController does.
#pragma once

#include "engine/display/Rect.hpp"
#include "rkgamekit/display/buttons/RKStateButton.hpp"
#include "rkgamekit/display/buttons/StateImage.hpp"
#include "rkgamekit/display/images/TiledImage.hpp"
#include "rkgamekit/display/lists/PageMarker.hpp"
#include "rkgamekit/display/lists/RKScrollList.hpp"
#include "rkgamekit/display/panels/LevelBar.hpp"
#include "rkgamekit/display/panels/Panels.hpp"
#include "rkgamekit/display/streaming/RKParallax.hpp"
#include "rkgamekit/display/style/StyleResolver.hpp"
#include "rkgamekit/display/texts/RKText.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rk {

struct StyleServices {
    engine::Engine& engine;
    RKRequire& loader;
    const RKScreenDimensions& screen;
    RKTimer& timer;
    RKTransitionImproved& tweens;
    Sheets& sheets;
    WidgetLibrary& widget;
    /// It loads after the styles, and is not used before a level bar plays a sound.
    RKAudio& audio;
};

class RKStyle {
public:
    RKStyle(const StyleServices& services, StyleSheet configRKStyle);

    /// The sheet in which IDs are looked up when the options name none, and always for IDs inside a record.
    const StyleSheet& defaultStyleSheet() const { return styles_.defaultStyleSheet(); }
    void configureDefaultStyleSheet(StyleSheet sheet) { styles_.configureDefaultStyleSheet(std::move(sheet)); }
    void configureDefaultStyleSheet(const std::string& modulePath) { styles_.configureDefaultStyleSheet(modulePath); }

    // Texts.

    std::unique_ptr<StyledText> newText(const TextParams& options) const;
    std::unique_ptr<StyledText> newMultilineText(const TextParams& options) const;
    /// Takes no shadow and no alignment.
    std::unique_ptr<StyledText> newAlignedText(const TextParams& options) const;
    /// A number that can count up to a new value.
    std::unique_ptr<UpdatableText> newUpdatableText(const UpdatableTextParams& options) const;

    // Images.

    /// The size that `newImage` would give, without making anything.
    std::optional<engine::Size> getImageSize(const ImageDescriptor& descriptor) const;
    /// At (0, 0). Throws for a missing frame or file; warns and gives null for a descriptor without sheet or size.
    std::unique_ptr<engine::Image> newImage(const ImageDescriptor& descriptor) const;
    /// The same, at a position.
    std::unique_ptr<engine::Image> newImage(const ImageDescriptor& descriptor, engine::Point position) const;
    std::unique_ptr<TiledImage> newTiledImage(const TiledImageStyle& options) const;
    std::unique_ptr<TiledSprite> newTiledSprite(const TiledSpriteParams& options) const;
    std::unique_ptr<engine::Rect> newGradient(const GradientParams& options) const;
    /// Scaled to cover the screen.
    std::unique_ptr<engine::Image> newBackgroundImage(const ImageDescriptor& descriptor) const;
    /// Tiles, a picture or a coloured rectangle; null when the style describes none of them.
    std::unique_ptr<engine::DisplayObject> newBackground(const BackgroundParams& options) const;
    std::unique_ptr<engine::Group> newBorder(const BorderParams& options) const;
    std::unique_ptr<RKParallax> newParallax(const ParallaxParams& options) const;

    // Buttons.

    ButtonWidgetOptions getButtonParamsForStyle(const Style<ButtonStyle>& style,
                                                const StyleSheetSource& styleSheet = {}) const;
    std::unique_ptr<ButtonWidget> newButton(const ButtonParams& options) const;
    std::unique_ptr<RKStateButton> newStateButton(const StateButtonParams& options) const;
    std::unique_ptr<StateImage> newStateImage(const StateImageParams& options) const;

    // Panels.

    std::unique_ptr<Box> newBox(const BoxParams& options) const;
    std::unique_ptr<Header> newHeader(const HeaderParams& options) const;
    std::unique_ptr<Holder> newHolder(const HolderParams& options) const;
    std::unique_ptr<LevelBar> newLevelBar(const LevelBarParams& options) const;
    /// What a level bar of that look is made of, for a bar of another version.
    LevelBar::Parts newLevelBarParts(const LevelBarStyle& style) const;

    // Lists.

    /// A paged list. Its first items are made, and one of them is focused, before this returns.
    std::unique_ptr<RKScrollList> newTableView(const TableViewParams& options) const;
    std::unique_ptr<PageMarker> newPageMarker(const PageMarkerParams& options) const;
    std::unique_ptr<ScrollView> newScrollView(const ScrollViewParams& options) const;
    CellStyle getCellStyle(const Style<CellStyle>& style, const StyleSheetSource& styleSheet = {}) const;

private:
    LoadedSheet load(const SpriteSheet& sheet) const
    {
        return sheets_.newImageSheet(sheet.imageSheet, sheet.sheetInfo);
    }

    engine::Engine& engine_;
    const RKScreenDimensions& screen_;
    Sheets& sheets_;
    WidgetLibrary& widget_;
    RKTimer& timer_;
    RKTransitionImproved& tweens_;
    RKAudio& audio_;
    RKText texts_;
    StyleResolver styles_;
};

} // namespace rk
