// The scene manager: one current scene, and at most one overlay above it.
#pragma once

#include "engine/scenes/Scene.hpp"
#include "engine/time/Transitions.hpp"

#include <map>
#include <memory>
#include <string>

namespace engine {

enum class SceneEffect { none, crossFade };

struct SceneOptions {
    SceneEffect effect = SceneEffect::none;
    double time = 500;
    std::shared_ptr<const SceneParams> params;
};

class Scenes {
public:
    Scenes(Group& parent, Transitions& transitions) : parent_(parent), transitions_(transitions) {}

    /// Finds the module of a scene's name; null when there is none.
    std::function<std::shared_ptr<SceneModule>(const std::string& name)> resolver;
    /// Destroys a scene once another has taken its place. Otherwise it is kept, hidden, for its next turn.
    bool purgeOnSceneChange = false;

    /// Loads a scene ahead of its turn: its module only, or its hidden view too.
    void loadScene(const std::string& name, bool moduleOnly = false, const SceneOptions& options = {});
    void gotoScene(const std::string& name, const SceneOptions& options = {});
    /// Destroys a scene that is not in view.
    void purgeScene(const std::string& name);

    void showOverlay(const std::string& name, const SceneOptions& options = {});
    void hideOverlay(const SceneOptions& options = {});

    Scene* currentScene() const { return current_.get(); }
    const std::string& currentSceneName() const { return currentName_; }
    Scene* overlay() const { return overlay_.get(); }

private:
    SceneModule moduleOf(const std::string& name) const;
    Scene& viewOf(const std::string& name, const SceneOptions& options);
    /// The scenes lie in one group at the back of the parent, below whatever else the app shows.
    Group& layer();
    /// Fades one scene in and one out, either of which may be absent, and then goes on.
    void change(Scene* coming, Scene* going, const SceneOptions& options, std::function<void()> then);
    /// Brings a change that is under way to its end.
    void settle();

    Group& parent_;
    Transitions& transitions_;
    Weak<Group> layer_;
    std::map<std::string, Weak<Scene>> views_;
    std::string currentName_;
    Weak<Scene> current_;
    Weak<Scene> overlay_;
    Transition change_;
};

} // namespace engine
