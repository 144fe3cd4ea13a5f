// Covers the start of the app on a phone with its launch image and a bar. The bar is timed: it does not follow any
// real loading.
#pragma once

#include "engine/fwd.hpp"
#include "engine/graphics/Fonts.hpp"
#include "engine/scenes/Scenes.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <optional>
#include <string>

namespace rk {

struct LoadingOptions {
    /// The bar's centre; by default a little below the screen's.
    std::optional<double> barX;
    std::optional<double> barY;
    /// The ms in which the bar fills.
    double loadTime = 5000;
    std::string textFont = engine::kSystemFont;
    /// Goes to the scene manager with the change.
    engine::SceneOptions scene;
};

class RKLoadingScreen {
public:
    RKLoadingScreen(engine::Engine& engine, const RKScreenDimensions& screen, const Platform& platform)
        : engine_(engine), screen_(screen), platform_(platform)
    {}

    /// On iOS and Android, changes to the scene when the bar has filled; elsewhere at once, showing nothing.
    void gotoSceneWithLoading(const std::string& sceneName, const LoadingOptions& options = {});
    /// Shows the launch image and the bar until they are hidden. It replaces a screen that still shows.
    void showLoadingScreen(const LoadingOptions& options = {});
    /// Removes the screen; a scene that waited for it never comes.
    void hideLoadingScreen();

private:
    void show(const LoadingOptions& options, std::function<void()> onFilled);
    void addLaunchImage();
    void addBar(const LoadingOptions& options, std::function<void()> onFilled);

    engine::Engine& engine_;
    const RKScreenDimensions& screen_;
    const Platform& platform_;
    engine::Weak<engine::Group> group_;
};

} // namespace rk
