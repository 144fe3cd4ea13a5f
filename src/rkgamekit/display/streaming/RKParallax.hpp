// Streamed grids, one over another, that move at different rates: near layers pass faster than far ones.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/display/streaming/RKGridController.hpp"

#include <memory>
#include <vector>

namespace rk {

/// A grid in a StageGroup of its own.
class ParallaxLayer : public RKGridController {
public:
    using RKGridController::RKGridController;

    /// 1 moves with the parallax and 0 stands still on the screen.
    PerAxis<double> velocityFactor = 1;

    engine::Point shareOf(engine::Point way) const { return {way.x * velocityFactor.x, way.y * velocityFactor.y}; }
};

class RKParallax : public engine::Group {
public:
    RKParallax(engine::Engine& engine, const RKScreenDimensions& screen, const RKStyle& style,
               const ParallaxStyle& options);

    /// Of the drift: units per frame, and its direction.
    double velocity;
    engine::Point orientation;

    /// In the order of the style's layers.
    const std::vector<std::unique_ptr<ParallaxLayer>>& layers() const { return layers_; }

    /// Moves each layer by its share of the way.
    void move(double dx, double dy);
    /// Places the whole parallax, while on the screen each layer goes only its share of the way.
    void setPosition(double newX, double newY);
    void setPosition(engine::Point point) { setPosition(point.x, point.y); }
    /// Empties the layers, and has them start from that position of their grids at the next movement.
    void loadPosition(double gridX, double gridY);

    /// Moves in every frame, until `stop` or the parallax's removal.
    void start();
    void stop() { drift_.disconnect(); }

private:
    engine::Runtime& runtime_;
    std::vector<std::unique_ptr<ParallaxLayer>> layers_;
    engine::Connection drift_;
};

} // namespace rk
