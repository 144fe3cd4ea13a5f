/*
 * Keeps several grids in step: a movement shifts each layer's group by its own share and then
 * updates that layer, so that its cells follow.
 */
#include "rkgamekit/display/streaming/RKParallax.hpp"

#include "engine/Engine.hpp"

namespace rk {

RKParallax::RKParallax(engine::Engine& engine, const RKScreenDimensions& screen, const RKStyle& style,
                       const ParallaxStyle& options)
    : velocity(options.velocity), orientation(options.orientation), runtime_(engine.runtime)
{
    for (const ParallaxLayerStyle& layerStyle : options.layers) {
        auto& group = insert(std::make_unique<StageGroup>(), placeOfZIndex(layerStyle.zIndex));
        auto layer = std::make_unique<ParallaxLayer>(engine, screen, style, group, layerStyle.grid);
        layer->velocityFactor = layerStyle.velocityFactor;
        group.setPosition({layerStyle.layerXOffset, layerStyle.layerYOffset});
        layer->update();
        layers_.push_back(std::move(layer));
    }
}

void RKParallax::move(double dx, double dy)
{
    for (const auto& layer : layers_) {
        layer->group.translate(layer->shareOf({dx, dy}));
        layer->update();
    }
}

void RKParallax::setPosition(double newX, double newY)
{
    const engine::Point way{newX - x, newY - y};
    Group::setPosition({newX, newY});
    for (const auto& layer : layers_) {
        // The parallax has carried each layer the whole way, so the excess is taken back: for a
        // way of 10 and a factor of 0.5, 5 - 10 = -5, a net 5.
        layer->group.translate(layer->shareOf(way) - way);
        layer->update();
    }
}

void RKParallax::loadPosition(double gridX, double gridY)
{
    for (const auto& layer : layers_) {
        // The layer is emptied first, because loadCoordinate skips cells that are still occupied.
        layer->finish();
        layer->loadCoordinate(gridX, gridY);
    }
}

void RKParallax::start()
{
    if (drift_.isConnected())
        return;
    // Velocity and orientation are read in each frame, so a change takes effect without a restart.
    drift_ = runtime_.enterFrame.connect(
        *this, [this](const engine::FrameEvent&) { move(velocity * orientation.x, velocity * orientation.y); });
}

} // namespace rk
