// The moving background as a game asks the loader for it, by the name "RKMovingBackground" under the library's path.
#pragma once

#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/MovingBackground.hpp"

#include <memory>

namespace rk {

class RKMovingBackground {
public:
    static constexpr const char* kModuleName = "RKMovingBackground";

    explicit RKMovingBackground(WidgetServices services) : services_(std::move(services)) {}

    /// Extends `options.images` and normalises `options.sense` in place.
    std::unique_ptr<MovingBackground> create(MovingBackgroundOptions& options) const
    {
        return std::make_unique<MovingBackground>(services_, options);
    }

private:
    WidgetServices services_;
};

} // namespace rk
