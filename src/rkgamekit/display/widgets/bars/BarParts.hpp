// What the bars build alike: their pictures, the anchor of their fills, and their masks.
#pragma once

#include "engine/display/Image.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

/// A picture of a bar, at (0, 0). Throws, naming the module and the picture's role, when it names nothing.
std::unique_ptr<engine::Image> newBarImage(const RKStyle& style, const ImageDescriptor& descriptor,
                                           std::string_view module, std::string_view role);

/// The reference point's anchor when there is one, else the one given.
engine::Point fillAnchorOf(const std::optional<ReferencePoint>& referencePoint, double anchorX, double anchorY);

/// Throws when the picture cannot be found.
engine::Mask newBarMask(engine::Textures& textures, const std::string& file, std::string_view module);

} // namespace rk
