/*
 * Shows a whole texture or one sheet frame inside a box that may be larger than what is drawn. The
 * size inherited from Shape is that box, while `region_` picks the part of the texture and
 * `place_` the part of the box. Since `place_` holds fractions, a later change of size stretches
 * the drawn part and its margins together when `drawnBounds` is next asked.
 */
#include "engine/display/Image.hpp"

#include "engine/base/Error.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/graphics/Textures.hpp"
#include "engine/render/Painter.hpp"

#include <fmt/format.h>

namespace engine {
namespace {

std::shared_ptr<const Texture> loadOrThrow(Textures& textures, std::string_view path, Directory directory)
{
    auto texture = textures.load(path, directory);
    if (!texture)
        throw Error(fmt::format("ERROR : Image : create - cannot read the picture {}", path));
    return texture;
}

} // namespace

Image::Image(std::shared_ptr<const Texture> texture, std::optional<Size> size) : Shape({}), texture_(std::move(texture))
{
    if (!texture_)
        throw Error("ERROR : Image : create - there is no texture");
    // The texture's size is read even when a size is given, so the null check has to come first.
    resize(size.value_or(texture_->size()));
}

Image::Image(Textures& textures, std::string_view path, std::optional<Size> size, Directory directory)
    : Image(loadOrThrow(textures, path, directory), size)
{}

Image::Image(std::shared_ptr<const ImageSheet> sheet, int frame, FrameBox box) : Shape({})
{
    showFrame(std::move(sheet), frame, box);
}

void Image::showFrame(std::shared_ptr<const ImageSheet> sheet, int frame, FrameBox box)
{
    if (!sheet)
        throw Error("ERROR : Image : showFrame - there is no image sheet");
    // Looked up before the first write, so an unknown frame throws with the image unchanged.
    const Frame& shown = sheet->frame(frame);
    const Size whole = box == FrameBox::packed ? shown.packedSize() : shown.untrimmedSize();
    const Point offset = box == FrameBox::packed ? Point{} : Point{shown.sourceX, shown.sourceY};

    resize(whole);
    place_ = {};
    // An empty side would divide by zero. With a box 100 wide, an offset of 10 and a drawn width
    // of 60, x runs from -0.4 to 0.2; resized to 200, that draws from -80 to 40.
    if (whole.width > 0 && whole.height > 0)
        place_ = {offset.x / whole.width - 0.5, offset.y / whole.height - 0.5,
                  (offset.x + shown.width) / whole.width - 0.5, (offset.y + shown.height) / whole.height - 0.5};
    region_ = sheet->regionOf(frame);
    texture_ = sheet->texture();
    sheet_ = std::move(sheet);
    sheetFrame_ = frame;
}

void Image::paint(Painter& painter) const
{
    painter.picture(*texture_, region_, drawnBounds(), Brush::fillOf(*this));
}

Bounds Image::drawnBounds() const
{
    const Size box = Shape::size();
    return {place_.xMin * box.width, place_.yMin * box.height, place_.xMax * box.width, place_.yMax * box.height};
}

} // namespace engine
