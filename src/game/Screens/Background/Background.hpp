// The stage of every screen: a sea two screens tall. The menus stand on a stack at the surface, the game on a stack
// under water, and moving between the two scrolls the whole sea and empties the stack left behind.
#pragma once

#include "game/Screens/Background/WaterStrip.hpp"
#include "game/Screens/ScreenContent.hpp"

#include <optional>
#include <vector>

namespace game {

struct BackgroundParams {
    /// The pack whose tint the water starts with.
    int index = 1;
};

struct ScrollOptions {
    double delay = 0;
    /// Runs on arrival, before the stack left behind is emptied.
    Callback callback;
};

/// The picture of a pack's sea, at its full size. The index runs from 1 to 6.
std::unique_ptr<engine::DisplayObject> newUnderwaterPicture(rk::RKLibrary& lib, int index);

class Background : public ScreenContent {
public:
    Background(Application& application, rk::RKContentStack& stack, const BackgroundParams& params);

    rk::RKContentStack& surfaceContentStack() const { return *surface_; }
    rk::RKContentStack& underwaterContentStack() const { return *underwater_; }

    // No touch gets through from the call until the arrival.
    void goUnderwater(ScrollOptions options);
    void goToSurface(ScrollOptions options);

    /// Fades the water to a pack's tint, or, without a known pack, to that of the settings page.
    void changeColor(std::optional<int> index = std::nullopt);
    /// Shows a pack's sea, below and at the surface.
    void setIndex(int index);

    void finish();

private:
    struct Swimmer {
        const char* id;
        const char* frame;
        engine::Weak<engine::DisplayObject> picture;
    };

    void onStart() override;
    void onStop() override;

    void addSky();
    void addWater(const engine::Color& tint);
    rk::RKContentStack& addStack(double top);
    void scrollTo(double top, rk::RKContentStack& leftBehind, ScrollOptions options, Callback onStart = {});

    // The clouds and the swimmers, in BackgroundDrift.cpp.
    void addClouds();
    void startCloudTransitions();
    void startUnderwaterTransitions();
    void stopUnderwaterTransitions();
    void delayElementAnimation(Swimmer& swimmer);
    void animateElement(Swimmer& swimmer);
    /// The x at which a picture is just out of sight: on the right for a side of 1, on the left for -1.
    double beyondEdge(const engine::DisplayObject& picture, double side) const;

    std::vector<engine::DisplayObject*> clouds_;
    std::vector<WaterStrip*> strips_;
    engine::DisplayObject* rayLight_ = nullptr;
    engine::Weak<engine::DisplayObject> underwaterPicture_;
    Swimmer swimmers_[2]{{"shark", "background_shark"}, {"fish", "background_fish"}};
    rk::RKContentStack* underwater_ = nullptr;
    rk::RKContentStack* surface_ = nullptr;
};

} // namespace game
