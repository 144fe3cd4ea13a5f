// Makes texts from a font, a size and offsets. RKStyle makes the same from style records.
#pragma once

#include "rkgamekit/display/texts/TextStyles.hpp"
#include "rkgamekit/display/texts/UpdatableText.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rk {

/// Each constructor reads the options that concern it.
struct RKTextOptions {
    std::string label;
    // In place of the label, for an updatable text.
    double value = 0;
    std::string stringFormat = "%d";

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    engine::TextAlign align = engine::TextAlign::left;
    std::string font = engine::kSystemFont;
    double size = 0;

    /// The main text's when absent.
    std::optional<std::string> shadowFont;
    std::optional<double> shadowSize;
    /// Without any, one shadow lies right behind the text.
    ShadowOffsets shadowOffset;
};

class RKText {
public:
    RKText(engine::Fonts& fonts, RKTimer& timer) : fonts_(fonts), timer_(timer) {}

    std::unique_ptr<engine::Text> newText(const RKTextOptions& options) const;
    std::unique_ptr<StyledText> newAutoAlignText(const RKTextOptions& options) const;
    std::unique_ptr<ShadowText> newShadowText(const RKTextOptions& options) const;
    std::unique_ptr<UpdatableText> newUpdatableText(const RKTextOptions& options) const;
    std::unique_ptr<UpdatableText> newUpdatableShadowText(const RKTextOptions& options) const;

private:
    engine::Fonts& fonts_;
    RKTimer& timer_;
};

} // namespace rk
