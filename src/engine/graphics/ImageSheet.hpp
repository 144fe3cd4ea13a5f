// Many pictures packed into one texture. Its frames count from 1.
#pragma once

#include "engine/base/Geometry.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture;

/// In content units, whichever resolution of the texture is loaded.
struct Frame {
    // The packed rectangle.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // For a frame whose transparent margin was cut away: where the rest lay in the whole picture, and that one's size.
    double sourceX = 0;
    double sourceY = 0;
    std::optional<double> sourceWidth;
    std::optional<double> sourceHeight;

    bool isTrimmed() const { return sourceWidth || sourceHeight; }
    Size packedSize() const { return {width, height}; }
    Size untrimmedSize() const { return {sourceWidth.value_or(width), sourceHeight.value_or(height)}; }
};

struct SheetDescription {
    std::vector<Frame> frames;
    /// The size of the whole texture in the frames' units; 0 for the texture's own.
    double sheetContentWidth = 0;
    double sheetContentHeight = 0;
};

class ImageSheet {
public:
    /// Throws without a texture.
    ImageSheet(std::shared_ptr<const Texture> texture, SheetDescription description);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    int numFrames() const { return static_cast<int>(description_.frames.size()); }
    bool hasFrame(int number) const { return number >= 1 && number <= numFrames(); }
    /// Throws for a number that the sheet lacks.
    const Frame& frame(int number) const;
    /// Where a frame lies, in fractions of the texture.
    Bounds regionOf(int number) const;

private:
    std::shared_ptr<const Texture> texture_;
    SheetDescription description_;
};

} // namespace engine
