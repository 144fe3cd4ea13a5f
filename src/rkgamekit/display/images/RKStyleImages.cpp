// RKStyle's images, tiles, gradients and backgrounds.
#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <fmt/format.h>

namespace rk {

// Both lengths must be given to count: a descriptor with a width alone still takes its size from
// the sheet, or has none if there is no sheet info or no name.
std::optional<engine::Size> RKStyle::getImageSize(const ImageDescriptor& descriptor) const
{
    if (descriptor.width && descriptor.height)
        return engine::Size{*descriptor.width, *descriptor.height};
    if (isGiven(descriptor.sheet.sheetInfo) && !descriptor.name.empty())
        return sheets_.imageFromImageSheetSize(descriptor.sheet.sheetInfo, descriptor.name);
    return std::nullopt;
}

// Tries the builder, then the sheet, then a texture of its own. A descriptor that names too little
// for any of these gives a warning and null, while one that does say enough but whose picture is
// not found throws. Callers must therefore be ready for both.
std::unique_ptr<engine::Image> RKStyle::newImage(const ImageDescriptor& descriptor) const
{
    // What a builder makes is returned as it is, without the descriptor's colour or rotation.
    if (descriptor.builder)
        return descriptor.builder();

    std::unique_ptr<engine::Image> image;
    if (descriptor.sheet.isComplete()) {
        image = sheets_.imageFromImageSheet(load(descriptor.sheet), descriptor.name, descriptor.keepEngineSize);
    } else if (descriptor.width && descriptor.height) {
        // A texture that fails to load leaves the image null, which leads to the throw below. Both
        // lengths are known in this branch, so getImageSize returns just those.
        if (auto texture = engine_.textures.load(descriptor.name))
            image = std::make_unique<engine::Image>(std::move(texture), getImageSize(descriptor));
    } else {
        const std::string name = descriptor.name.empty() ? "nil" : fmt::format("\"{}\"", descriptor.name);
        engine_.console.print("WARNING : RKStyle : newImage - could not create image " + name);
        return nullptr;
    }
    if (!image)
        throw engine::Error("ERROR : RKStyle : newImage - cant find image " + descriptor.name);

    if (descriptor.color)
        image->setFillColor(*descriptor.color);
    image->rotation = descriptor.rotation;
    return image;
}

std::unique_ptr<engine::Image> RKStyle::newImage(const ImageDescriptor& descriptor, engine::Point position) const
{
    auto image = newImage(descriptor);
    if (image)
        image->setPosition(position);
    return image;
}

std::unique_ptr<TiledImage> RKStyle::newTiledImage(const TiledImageStyle& options) const
{
    // The maker runs once for each tile. It holds references to the arguments, which is enough
    // because TiledImage calls it only during construction and does not keep it.
    return std::make_unique<TiledImage>(options, [&] { return newImage(options.image); });
}

std::unique_ptr<TiledSprite> RKStyle::newTiledSprite(const TiledSpriteParams& options) const
{
    return std::make_unique<TiledSprite>(sheets_, options);
}

std::unique_ptr<engine::Rect> RKStyle::newGradient(const GradientParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kGradient, "newGradient");
    // Each missing length is taken from the screen on its own, so a gradient can have a given
    // height and still span the screen's width.
    auto rect = std::make_unique<engine::Rect>(
        engine::Size{options.width.value_or(screen_.screenWidth), options.height.value_or(screen_.screenHeight)});
    rect->setGradient({style.initialColor, style.finalColor, style.orientation});
    return rect;
}

std::unique_ptr<engine::Image> RKStyle::newBackgroundImage(const ImageDescriptor& descriptor) const
{
    if (descriptor.builder)
        return descriptor.builder();
    // Without a complete sheet the name alone is looked up, and the result is passed on unchecked.
    // Only a failed lookup in a sheet throws here.
    if (!descriptor.sheet.isComplete())
        return sheets_.bgImageFromImageName(descriptor.name);
    if (auto image = sheets_.bgImageFromImageSheet(load(descriptor.sheet), descriptor.name))
        return image;
    throw engine::Error("ERROR : RKStyle : newBackgroundImage - cant find image " + descriptor.name);
}

std::unique_ptr<engine::DisplayObject> RKStyle::newBackground(const BackgroundParams& options) const
{
    const auto style = styles_.resolveStyle(options.style, options.styleSheet, sections::kBackground, "newBackground");
    // The caller's lengths replace the style's one by one, so a width from the options can go with
    // a height from the style.
    const auto width = options.width ? options.width : style.width;
    const auto height = options.height ? options.height : style.height;

    // Tiles win over an image, and an image over a plain colour. The width and height worked out
    // above reach the tiles and the colour, but not the image.
    if (style.tiled)
        return newTiledImage(style.tiled->covering(width, height));
    if (style.image)
        return style.constrainScale ? newImage(*style.image) : newBackgroundImage(*style.image);
    // A colour needs both lengths to become a rectangle. If anything is missing the result is
    // null, not an error.
    if (!style.color || !width || !height)
        return nullptr;
    auto rect = std::make_unique<engine::Rect>(engine::Size{*width, *height});
    rect->setFillColor(*style.color);
    return rect;
}

} // namespace rk
