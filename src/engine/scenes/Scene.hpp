// One whole screenful of an app. Making it is its creation; the scene manager tells it of the rest of its life.
#pragma once

#include "engine/display/Group.hpp"

#include <functional>
#include <memory>

namespace engine {

/// A scene that takes parameters derives its own record from this one.
struct SceneParams {
    virtual ~SceneParams() = default;
};

class Scene : public Group {
public:
    /// The scene has come fully into view.
    virtual void enterScene() {}
    /// It is about to leave.
    virtual void exitScene() {}
    /// It is about to be removed for good.
    virtual void destroyScene() {}
    virtual void overlayBegan() {}
    virtual void overlayEnded() {}
};

/// The way to make a scene. The parameters may be null.
using SceneModule = std::function<std::unique_ptr<Scene>(const SceneParams*)>;

} // namespace engine
