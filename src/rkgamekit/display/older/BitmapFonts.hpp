// What the older display kit asks of a bitmap-font library. The library itself is the app's to bring.
#pragma once

#include "engine/display/Group.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rk {

class BitmapText : public engine::Group {
public:
    virtual void setText(const std::string& text) = 0;
    virtual void setTextScale(double scale) = 0;
};

struct BitmapTextOptions {
    std::string fontName;
    double x = 0;
    double y = 0;
    std::string text;
};

/// What is absent stays as the font has it.
struct BitmapSpacing {
    std::optional<double> charSpacing;
    std::optional<double> spaceWidth;
};

/// Makes a text that is centred on its position both ways and flows from its centre, with its baseline at the top.
using BitmapFonts = std::function<std::unique_ptr<BitmapText>(const BitmapTextOptions&, const BitmapSpacing&)>;

struct BitmapFontSettings {
    std::optional<double> charSpacing;
    std::optional<double> spaceWidth;
    /// For a screen of more pixels than units.
    std::optional<double> charSpacing2x;
    std::optional<double> spaceWidth2x;
};

/// By font name.
using BitmapFontsConfig = std::map<std::string, BitmapFontSettings>;

} // namespace rk
