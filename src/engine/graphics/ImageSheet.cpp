/*
 * Ties a texture to the rectangles packed into it, and turns a frame's number into the part of the
 * texture that it covers. The constructor settles the sheet's size, by which regionOf later
 * divides.
 */
#include "engine/graphics/ImageSheet.hpp"

#include "engine/base/Error.hpp"
#include "engine/graphics/Texture.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

ImageSheet::ImageSheet(std::shared_ptr<const Texture> texture, SheetDescription description)
    : texture_(std::move(texture)), description_(std::move(description))
{
    // Must come before the defaults below, which read the texture's size.
    if (!texture_)
        throw Error("ERROR : ImageSheet : create - there is no texture");
    if (description_.sheetContentWidth <= 0)
        description_.sheetContentWidth = texture_->size().width;
    if (description_.sheetContentHeight <= 0)
        description_.sheetContentHeight = texture_->size().height;
}

const Frame& ImageSheet::frame(int number) const
{
    if (!hasFrame(number))
        throw Error(fmt::format("ERROR : ImageSheet : frame - there is no frame {} among {}", number, numFrames()));
    return description_.frames[number - 1];
}

Bounds ImageSheet::regionOf(int number) const
{
    const Frame& packed = frame(number);
    // On a sheet 200 wide, a frame at x 150 with width 60 runs from 0.75 to 1, since 1.05 is
    // clamped.
    const auto across = [this](double x) { return std::clamp(x / description_.sheetContentWidth, 0.0, 1.0); };
    const auto down = [this](double y) { return std::clamp(y / description_.sheetContentHeight, 0.0, 1.0); };
    return {across(packed.x), down(packed.y), across(packed.x + packed.width), down(packed.y + packed.height)};
}

} // namespace engine
