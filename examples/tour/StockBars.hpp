// The stock bars in the game's look, asked of the loader by their names as a game would: a shoal drifting across the
// water, a loading bar, a life bar of three fills with its label, and a power meter whose marker sweeps up and down.
// Stopping the meter hands its value to the other two.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Signal.hpp"

namespace engine {
class Group;
}

namespace rk {
class LabeledLifeBar;
class LoadingBar;
class MovingBackground;
class PowerBar;
class RKLibrary;
} // namespace rk

namespace tour {

/// Where the bars stand; the meter is upright.
struct BarPlaces {
    double swimmersY = 0;
    double loadingY = 0;
    double lifeY = 0;
    engine::Point power;
};

class StockBars {
public:
    /// The life bar counts this much at most, in fills of a third.
    static constexpr double kLifeTotal = 30;

    StockBars(rk::RKLibrary& lib, engine::Group& parent, const BarPlaces& places);
    StockBars(const StockBars&) = delete;
    StockBars& operator=(const StockBars&) = delete;
    /// The meter's tweens outlive the display, so it is stopped here.
    ~StockBars();

    /// Stops the meter where its marker stands, and fills the loading bar and the life bar to its share.
    void stopPower();
    /// Sets the meter sweeping again.
    void startPower();

    rk::MovingBackground& swimmers;
    rk::LoadingBar& loading;
    rk::LabeledLifeBar& life;
    rk::PowerBar& power;

private:
    engine::Subscription frames_;
};

} // namespace tour
