// Lines of UTF-8 in one font, white until they are given a colour. A change keeps the anchor where it stands.
#pragma once

#include "engine/display/Shape.hpp"
#include "engine/graphics/Fonts.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign { left, center, right };

struct TextOptions {
    std::string text;
    double x = 0;
    double y = 0;
    /// The box in which the lines wrap; 0 for as wide as the longest line.
    double width = 0;
    /// What goes beyond it is cut off; 0 for as high as the lines.
    double height = 0;
    std::string font = kSystemFont;
    /// In content units; 0 for the standard size.
    double fontSize = 0;
    TextAlign align = TextAlign::left;
    /// Drawn as if pressed into its background.
    bool emboss = false;
};

class Text : public Shape {
public:
    Text(Fonts& fonts, TextOptions options);

    const std::string& text() const { return options_.text; }
    void setText(std::string text);

    const std::string& font() const { return options_.font; }
    double fontSize() const { return options_.fontSize; }
    void setFontSize(double size);
    TextAlign align() const { return options_.align; }
    bool isEmbossed() const { return options_.emboss; }

    /// The text as it is wrapped.
    const std::vector<std::string>& lines() const { return lines_; }

    /// Writing a size sets the box; the letters keep theirs.
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void paint(Painter& painter) const override;

private:
    /// The lines in white, made when they are first drawn and again when they are drawn at quite another size.
    struct Raster {
        std::shared_ptr<const Texture> texture;
        /// Its pixels to the unit, and where it lies.
        double scale = 0;
        Bounds box;
    };

    void layOut();
    Raster rasterise(double scale) const;

    std::shared_ptr<const Font> font_;
    TextOptions options_;
    std::vector<std::string> lines_;
    mutable Raster raster_;
};

} // namespace engine
