// The records and options of boxes, holders, headers and level bars.
#pragma once

#include "rkgamekit/display/images/ImageStyles.hpp"
#include "rkgamekit/display/texts/TextStyles.hpp"

#include <optional>
#include <string>

namespace rk {

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct BoxStyle {
    /// What lies within the insets: the background, or else the colour.
    std::optional<engine::Color> color;
    std::optional<Style<BackgroundStyle>> background;
    Insets inset;
    std::optional<Style<BorderStyle>> border;
};

using BoxParams = FrameParams<BoxStyle>;

struct HolderStyle {
    ImageDescriptor image;
    Style<TextStyle> text;
    std::optional<Style<TextStyle>> shadowText;
    ShadowOffsets shadowOffset;
    double textWidth = 0;
    double textHeight = 0;
    engine::TextAlign align = engine::TextAlign::left;
    /// The label's anchor, and where it stands from the picture's centre.
    std::optional<ReferencePoint> referencePoint;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double xOffset = 0;
    double yOffset = 0;
};

struct HolderParams {
    Style<HolderStyle> style;
    StyleSheetSource styleSheet;
    std::string label;
    /// The screen's top right corner when absent.
    std::optional<double> x;
    std::optional<double> y;
};

struct HeaderStyle {
    /// The strip: the tiles, or else the image.
    std::optional<TiledImageStyle> tiled;
    ImageDescriptor image;
    Style<TextStyle> text;
    std::optional<Style<TextStyle>> shadowText;
    ShadowOffsets shadowOffset;
    double textWidth = 0;
    double textHeight = 0;
    engine::TextAlign textAlign = engine::TextAlign::left;
    /// Where the label stands from the strip's centre.
    double xOffset = 0;
    double yOffset = 0;
};

struct HeaderParams {
    Style<HeaderStyle> style = HeaderStyle{};
    StyleSheetSource styleSheet;
    std::string label;
    /// The middle of the screen's top edge when absent.
    std::optional<double> x;
    std::optional<double> y;
    /// For a tiled strip; the style's when absent.
    std::optional<double> width;
    std::optional<double> height;
};

struct LevelBarStyle {
    Style<TextStyle> text;
    ImageDescriptor background;
    ImageDescriptor fill;
    /// The path of the picture that clips the fill.
    std::string mask;
};

struct LevelBarParams {
    Style<LevelBarStyle> style;
    StyleSheetSource styleSheet;
    std::string levelStringFormat = "LEVEL %02d";
    int initialLevel = 1;
    double initialPercent = 0;
    /// The screen's centre when absent.
    std::optional<double> x;
    std::optional<double> y;
    /// From the label's right edge to the bar's left edge.
    double xOffset = 5;
    double yOffset = -3;
    /// The fill's x at 0 and at 100 per cent.
    double minX = 0;
    double maxX = 0;
};

} // namespace rk
