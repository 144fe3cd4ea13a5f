// One band of the sea's surface: a repeating tile that scrolls without end and takes a tint.
#pragma once

#include "engine/display/Rect.hpp"
#include "game/GeneralStylesheet.hpp"
#include "rkgamekit/RKLibrary.hpp"

#include <optional>
#include <string>

namespace game {

enum class WaterDirection { kUp, kDown, kLeft, kRight, kUpRight, kDownRight, kUpLeft, kDownLeft };

struct WaterStripOptions {
    /// A sheet that holds nothing but the tile.
    rk::SpriteSheet sheet;
    std::string name;
    // The whole screen, unless given.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> x;
    std::optional<double> y;
    /// The ms in which one tile scrolls by.
    double time = 100;
    WaterDirection direction = WaterDirection::kRight;
};

class WaterStrip : public engine::Group, public rk::RKGameObject {
public:
    WaterStrip(rk::RKLibrary& lib, const WaterStripOptions& options);

    void tint(const engine::Color& color);
    /// Fades from the colour last reached.
    void changeColor(const engine::Color& color, double time);
    void finish();

private:
    void onStart() override;

    rk::RKLibrary& lib_;
    engine::Rect& rect_;
    engine::Color currentColor_;
    engine::Point offsetPerPeriod_;
    double period_;
};

} // namespace game
