// The record and the options of styled texts.
#pragma once

#include "engine/display/Text.hpp"
#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/display/style/Style.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rk {

/// One shadow is drawn for each: `{{-1, 1}}`, or `{{1, 1}, {2, 2}}`.
using ShadowOffsets = std::vector<engine::Point>;

struct TextStyle {
    /// When absent, a shadow takes its text's, and a text the system font at the standard size.
    std::optional<std::string> font;
    std::optional<double> size;
    engine::Color color;
    std::optional<Style<TextStyle>> shadowStyle;
    ShadowOffsets shadowOffset;
};

struct TextParams {
    Style<TextStyle> style;
    StyleSheetSource styleSheet;
    std::string label;
    double x = 0;
    double y = 0;
    /// The box in which the lines wrap and are aligned; 0 for as large as the text.
    double width = 0;
    double height = 0;
    engine::TextAlign align = engine::TextAlign::left;
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// Replaces the anchor.
    std::optional<ReferencePoint> referencePoint;
    /// The style's when absent.
    std::optional<Style<TextStyle>> shadowStyle;
    ShadowOffsets shadowOffset;
};

struct UpdatableTextParams {
    Style<TextStyle> style;
    StyleSheetSource styleSheet;
    double value = 0;
    std::string stringFormat = "%d";
    // The rest as in TextParams.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    std::optional<ReferencePoint> referencePoint;
    std::optional<Style<TextStyle>> shadowStyle;
    ShadowOffsets shadowOffset;
};

} // namespace rk
