// A text over any number of offset copies of itself, its shadows. Its anchor stays where it is when the text changes.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"

#include <string>
#include <vector>

namespace rk {

class StyledText : public engine::Group {
public:
    /// The first shadow lies right under the main text, and each further one under the last.
    StyledText(engine::Fonts& fonts, engine::TextOptions main, const std::vector<engine::TextOptions>& shadows = {});

    const std::string& text() const { return main_.text(); }
    void setText(const std::string& text);

    /// Colours the main text only.
    void setFillColor(const engine::Color& color) override { main_.setFillColor(color); }
    void setShadowTextColor(const engine::Color& color);

    engine::Text& main() const { return main_; }
    const std::vector<engine::Text*>& textShadows() const { return shadows_; }
    /// The last shadow; null without any.
    engine::Text* shadow() const { return shadows_.empty() ? nullptr : shadows_.back(); }

private:
    engine::Text& main_;
    std::vector<engine::Text*> shadows_;
};

/// A styled text that has at least one shadow.
using ShadowText = StyledText;

} // namespace rk
