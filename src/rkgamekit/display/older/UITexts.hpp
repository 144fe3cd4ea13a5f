// The older kit's texts: a label with a shadow, and a paragraph that wraps by counting characters.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"
#include "rkgamekit/display/older/ByteColor.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace rk {

struct UILabelOptions {
    struct Box {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };

    /// The text is aligned between its sides and centred on its top. Without it the label stays empty.
    std::optional<Box> bounds;
    std::string text;
    std::string font = engine::kSystemFontBold;
    double size = 20;
    ByteColor textColor;
    engine::TextAlign align = engine::TextAlign::center;
    bool shadow = false;
    double shadowOffSetY = 1;
};

class UILabel : public engine::Group {
public:
    UILabel(engine::Fonts& fonts, const UILabelOptions& options);

    void setText(const std::string& text);
    /// Both colour the text and leave its shadow alone; the second takes components from 0 to 255.
    void setFillColor(const engine::Color& color) override;
    void setFillColor(double r, double g = 255, double b = 255, double a = 255);

private:
    engine::Text* shadow_ = nullptr;
    engine::Text* text_ = nullptr;
};

struct UIParagraphOptions {
    double size = 20;
    std::string font = engine::kSystemFont;
    /// In font sizes.
    double lineHeight = 1;
    engine::TextAlign align = engine::TextAlign::left;
    /// Comes before `textColor`. The alpha of neither counts.
    std::optional<ByteColor> color;
    ByteColor textColor;
};

class UIParagraph : public engine::Group {
public:
    /// A line takes words while it stays within `lineLength` bytes. A word that is just a newline ends it.
    UIParagraph(engine::Fonts& fonts, std::string_view text, int lineLength, const UIParagraphOptions& options);

    /// All lines in one, each word followed by a space.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace rk
