#include "engine/display/Text.hpp"

#include "engine/graphics/LineBreaking.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr double kStandardFontSize = 16;

} // namespace

Text::Text(Fonts& fonts, TextOptions options) : Shape({}), font_(fonts.font(options.font)), options_(std::move(options))
{
    setPosition({options_.x, options_.y});
    setFontSize(options_.fontSize);
}

void Text::setText(std::string text)
{
    if (text == options_.text)
        return;
    options_.text = std::move(text);
    layOut();
}

void Text::setFontSize(double size)
{
    options_.fontSize = size > 0 ? size : kStandardFontSize;
    layOut();
}

void Text::setWidth(double width)
{
    options_.width = width;
    layOut();
}

void Text::setHeight(double height)
{
    options_.height = height;
    layOut();
}

void Text::layOut()
{
    lines_ = breakLines(text(), *font_, fontSize(), options_.width);

    Size box{options_.width, options_.height};
    if (options_.width <= 0)
        for (const std::string& line : lines_)
            box.width = std::max(box.width, font_->widthOf(line, fontSize()));
    if (options_.height <= 0)
        box.height = static_cast<double>(lines_.size()) * font_->lineHeight(fontSize());
    resize(box);
}

} // namespace engine
