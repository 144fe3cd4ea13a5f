// The stock widgets as a game asks the loader for them, by name under the library's path:
//
//     const auto bars = lib.loader.require<RKLoadingBar>("rkgamekit.RKLoadingBar");
//     auto bar = bars->create({.fillImages = {{kSheet.frame("bar_fill"), 0.2}}, .animation =
//     bars->kLoadingBarAnimationScale});
//
// Each module is made on its first request and kept by the loader, so its names live as long as the library.
#pragma once

#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/LabeledLifeBar.hpp"
#include "rkgamekit/display/widgets/bars/LifeBar.hpp"
#include "rkgamekit/display/widgets/bars/LoadingBar.hpp"
#include "rkgamekit/display/widgets/bars/MovingBackground.hpp"
#include "rkgamekit/display/widgets/bars/PowerBar.hpp"

#include <memory>
#include <string>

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

class RKLoadingBar {
public:
    static constexpr const char* kModuleName = "RKLoadingBar";
    explicit RKLoadingBar(WidgetServices services) : services_(std::move(services)) {}

    const std::string kLoadingBarAnimationMove{rk::kLoadingBarAnimationMove};
    const std::string kLoadingBarAnimationScale{rk::kLoadingBarAnimationScale};

    std::unique_ptr<LoadingBar> create(const LoadingBarOptions& options) const
    {
        return std::make_unique<LoadingBar>(services_, options);
    }

private:
    WidgetServices services_;
};

class RKLifeBar {
public:
    static constexpr const char* kModuleName = "RKLifeBar";
    explicit RKLifeBar(WidgetServices services) : services_(std::move(services)) {}

    const std::string kLifeBarAnimationMove{rk::kLifeBarAnimationMove};
    const std::string kLifeBarAnimationMoveMask{rk::kLifeBarAnimationMoveMask};

    std::unique_ptr<LifeBar> create(const LifeBarOptions& options) const
    {
        return std::make_unique<LifeBar>(services_, options);
    }
    std::unique_ptr<LabeledLifeBar> createLabeled(const LabeledLifeBarOptions& options) const
    {
        return std::make_unique<LabeledLifeBar>(services_, options);
    }

private:
    WidgetServices services_;
};

class RKPowerBar {
public:
    static constexpr const char* kModuleName = "RKPowerBar";
    explicit RKPowerBar(WidgetServices services) : services_(std::move(services)) {}

    std::unique_ptr<PowerBar> create(const PowerBarOptions& options) const
    {
        return std::make_unique<PowerBar>(services_, options);
    }

private:
    WidgetServices services_;
};

/// Tells the loader how to make each widget module under `libPath`, on its first request.
void defineWidgetModules(RKRequire& loader, const std::string& libPath, const WidgetServices& services);

} // namespace rk
