// One kind of input object: a position that follows the player, whatever moves it. A game listens for the control's
// event, or reads `x` and `y`, and need not know whether a tilt or a finger is behind them.
#pragma once

#include <optional>

namespace rk {

class GameControl {
public:
    GameControl() = default;
    GameControl(const GameControl&) = delete;
    GameControl& operator=(const GameControl&) = delete;
    virtual ~GameControl() = default;

    /// Puts the position where the control starts.
    virtual void initialize() = 0;
    /// Makes the present input the neutral one, where the control has such a thing.
    virtual void calibrate() = 0;
    /// Starts and stops following the input. A new control is not yet listening; both may be called any number of
    /// times.
    virtual void activate() = 0;
    virtual void deactivate() = 0;

    /// Absent where the control has no position yet.
    std::optional<double> x;
    std::optional<double> y;
};

} // namespace rk
