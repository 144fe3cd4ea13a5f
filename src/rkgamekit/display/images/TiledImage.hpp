// One picture repeated along a row, down a column or over a block. The whole is centred on the group's position.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/display/images/ImageStyles.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace rk {

class TiledImage : public engine::Group {
public:
    using TileMaker = std::function<std::unique_ptr<engine::Image>()>;

    /// Throws when a tile cannot be made, or when a tile and its gap cover nothing.
    TiledImage(const TiledImageStyle& layout, const TileMaker& makeTile);

    /// Every tile, in the order in which they were made.
    const std::vector<engine::Image*>& images() const { return images_; }
    void setFillColor(const engine::Color& color) override;

private:
    std::vector<engine::Image*> images_;
};

/// Tiles that are sprites, and play together.
class TiledSprite : public TiledImage {
public:
    TiledSprite(const Sheets& sheets, const TiledSpriteParams& options);

    void play();
    void pause();
    void setSequence(std::string_view name);
};

} // namespace rk
