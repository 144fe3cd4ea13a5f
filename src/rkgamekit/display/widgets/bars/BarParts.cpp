/*
 * Turns the bars' picture, anchor and mask options into engine objects, and a missing picture or
 * mask into an error that names the bar's module.
 */
#include "rkgamekit/display/widgets/bars/BarParts.hpp"

#include "engine/base/Error.hpp"
#include "engine/graphics/Textures.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <fmt/format.h>

namespace rk {

std::unique_ptr<engine::Image> newBarImage(const RKStyle& style, const ImageDescriptor& descriptor,
                                           std::string_view module, std::string_view role)
{
    auto image = style.newImage(descriptor, {0, 0});
    if (!image)
        throw engine::Error(fmt::format("ERROR : {} : new - the {} image names no picture", module, role));
    return image;
}

engine::Point fillAnchorOf(const std::optional<ReferencePoint>& referencePoint, double anchorX, double anchorY)
{
    // The reference point wins even when the caller set anchors as well.
    return referencePoint ? convertReferencePointConstantsToAnchor(*referencePoint) : engine::Point{anchorX, anchorY};
}

engine::Mask newBarMask(engine::Textures& textures, const std::string& file, std::string_view module)
{
    auto mask = textures.newMask(file);
    // Throwing here ends the bar's construction, where going on would leave its fills unclipped.
    if (!mask)
        throw engine::Error(fmt::format("ERROR : {} : new - cant find mask {}", module, file));
    return *mask;
}

} // namespace rk
