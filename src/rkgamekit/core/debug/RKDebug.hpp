// An overlay for developers, above every scene: the frame rate, the memory of the textures and that of the program.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/fwd.hpp"

namespace rk {

/// The overlay always stands at the top edge: `bottom` is taken, and changes nothing.
enum class OverlayPosition { center, left, right, bottom };

class RKDebug {
public:
    RKDebug(engine::Engine& engine, const RKScreenDimensions& screen, RKTimer& timer)
        : engine_(engine), screen_(screen), timer_(timer)
    {}

    /// Only the first call of a run counts.
    void showFPS(OverlayPosition first = OverlayPosition::center, OverlayPosition second = OverlayPosition::center);

private:
    engine::Engine& engine_;
    const RKScreenDimensions& screen_;
    RKTimer& timer_;
    bool isShown_ = false;
};

} // namespace rk
