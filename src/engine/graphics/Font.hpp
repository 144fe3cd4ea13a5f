// One typeface at every size. Its measures grow in proportion to the size, so a layout is the same on every screen.
#pragma once

#include "engine/base/Geometry.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

struct Bitmap;

class Font {
public:
    /// Throws when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Of one line of UTF-8.
    double widthOf(std::string_view line, double size) const;
    /// From the top of a line to its baseline.
    double ascent(double size) const;
    double lineHeight(double size) const;

    /// Draws one line in white, from a point of its baseline on. The size and the point are in pixels.
    void draw(std::string_view line, double size, Point baseline, Bitmap& target) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

} // namespace engine
