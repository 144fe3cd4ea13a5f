// A picture: a whole texture, or one frame of a sheet. Its fill colour tints it.
#pragma once

#include "engine/display/Shape.hpp"
#include "engine/files/Files.hpp"
#include "engine/graphics/ImageSheet.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Textures;

/// The box that an image of a trimmed frame reports, is anchored by and is touched in.
enum class FrameBox { untrimmed, packed };

class Image : public Shape {
public:
    /// A texture, stretched to the size or else at its own. Throws without one.
    explicit Image(std::shared_ptr<const Texture> texture, std::optional<Size> size = std::nullopt);
    /// The same for a file. Throws when there is no such picture; `Textures::load` asks without throwing.
    Image(Textures& textures, std::string_view path, std::optional<Size> size = std::nullopt,
          Directory directory = Directory::resources);
    /// A frame, counted from 1, at its own size. Throws when the sheet lacks it.
    Image(std::shared_ptr<const ImageSheet> sheet, int frame, FrameBox box = FrameBox::untrimmed);

    /// Shows another frame, at that frame's own size.
    void showFrame(std::shared_ptr<const ImageSheet> sheet, int frame, FrameBox box = FrameBox::untrimmed);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    /// Null and 0 for a whole texture.
    const std::shared_ptr<const ImageSheet>& sheet() const { return sheet_; }
    int sheetFrame() const { return sheetFrame_; }

    /// The size of what is drawn: for a trimmed frame, without the margin that was cut away.
    double trimWidth() const { return drawnBounds().width(); }
    double trimHeight() const { return drawnBounds().height(); }

protected:
    void paint(Painter& painter) const override;

private:
    Bounds drawnBounds() const;

    // What painting reads comes first, and the texture last of it: its count of owners is not read.
    /// What is drawn, in fractions of the texture, and where, in fractions of the image's box from its centre.
    Bounds region_{0, 0, 1, 1};
    Bounds place_ = Bounds::around({}, {1, 1});
    std::shared_ptr<const Texture> texture_;
    std::shared_ptr<const ImageSheet> sheet_;
    int sheetFrame_ = 0;
};

} // namespace engine
