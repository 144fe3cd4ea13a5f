// The deprecated way to let go of a held button. `ButtonWidget::loseFocus` has taken its place.
#pragma once

#include "engine/base/Console.hpp"
#include "engine/display/DisplayObject.hpp"
#include "rkgamekit/fwd.hpp"

namespace rk {

/// Sends the button, or each of a state button's, a touch far outside it, and takes the touch focus away.
void depressButton(const engine::Console& console, const RKScreenDimensions& screen, engine::DisplayObject& button,
                   engine::TouchPhase phase = engine::TouchPhase::moved);

} // namespace rk
