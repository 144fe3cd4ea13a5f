/*
 * Makes scenes by name, swaps them at once or with a fade, and destroys those no longer wanted.
 * Each swap ends in a callback that tells the scenes what happened, and cancelling a fade runs
 * that same callback, so a new swap first brings the old one to its proper end. The group owns the
 * scenes; only weak handles are kept here, so each is checked before use, as a scene may go during
 * a fade.
 */
#include "engine/scenes/Scenes.hpp"

#include "engine/base/Error.hpp"

namespace engine {
namespace {

void destroy(Scene& scene)
{
    scene.destroyScene();
    scene.removeSelf();
}

} // namespace

void Scenes::loadScene(const std::string& name, bool moduleOnly, const SceneOptions& options)
{
    if (moduleOnly)
        moduleOf(name);
    else
        viewOf(name, options);
}

void Scenes::gotoScene(const std::string& name, const SceneOptions& options)
{
    moduleOf(name); // A wrong name must fail while the current scene is still whole.
    // Even without an overlay this settles a running change. An open overlay goes at once, without
    // a fade.
    hideOverlay();

    const Weak<Scene> going = current_;
    if (going)
        going->exitScene();
    const std::string goingName = std::exchange(currentName_, name);
    Scene& coming = viewOf(name, options);
    current_ = coming;

    // A scene that follows itself must not also be the one going, or the last step would hide it.
    change(&coming, going.get() == &coming ? nullptr : going.get(), options, [this, goingName] {
        if (purgeOnSceneChange)
            purgeScene(goingName);
        if (current_)
            current_->enterScene();
    });
}

void Scenes::purgeScene(const std::string& name)
{
    if (name == currentName_)
        return;
    // The entry leaves the map before the scene hears of its end, so a call back into here cannot
    // find it again.
    if (const auto entry = views_.extract(name); entry && entry.mapped())
        destroy(*entry.mapped());
}

void Scenes::showOverlay(const std::string& name, const SceneOptions& options)
{
    const SceneModule create = moduleOf(name);
    hideOverlay();
    overlay_ = layer().insert(create(options.params.get()));
    change(overlay_.get(), nullptr, options, [this] {
        if (overlay_)
            overlay_->enterScene();
        if (current_)
            current_->overlayBegan();
    });
}

void Scenes::hideOverlay(const SceneOptions& options)
{
    settle();
    // Emptied before the fade, so a second call finds no overlay to hide.
    const Weak<Scene> going = std::exchange(overlay_, {});
    if (!going)
        return;
    going->exitScene();
    change(nullptr, going.get(), options, [this, going] {
        if (going)
            destroy(*going);
        if (current_)
            current_->overlayEnded();
    });
}

SceneModule Scenes::moduleOf(const std::string& name) const
{
    const auto module = resolver ? resolver(name) : nullptr;
    if (!module)
        throw Error("ERROR : Scenes : there is no scene named " + name);
    return *module;
}

Scene& Scenes::viewOf(const std::string& name, const SceneOptions& options)
{
    // A kept scene returns as it was; parameters count only when it is made.
    if (const Weak<Scene> kept = views_[name])
        return *kept;
    Scene& view = layer().insert(moduleOf(name)(options.params.get()));
    view.isVisible = false;
    views_[name] = view;
    return view;
}

Group& Scenes::layer()
{
    if (!layer_)
        layer_ = parent_.insert(std::make_unique<Group>(), 0);
    return *layer_;
}

void Scenes::change(Scene* coming, Scene* going, const SceneOptions& options, std::function<void()> then)
{
    // At 0.3 the coming scene has alpha 0.3 and the going one 0.7.
    const auto show = [in = Weak(coming), out = Weak(going)](double progress) {
        for (const auto& [scene, alpha] : {std::pair(in, progress), std::pair(out, 1 - progress)}) {
            if (scene) {
                scene->alpha = alpha;
                scene->isVisible = alpha > 0;
            }
        }
    };
    const auto arrive = [show, then = std::move(then)] {
        show(1);
        then();
    };

    if (coming)
        coming->toFront();
    if (options.effect == SceneEffect::none)
        return arrive();

    show(0);
    const AnimatedValue progress{.get = [] { return 0.0; }, .set = show, .target = 1};
    change_ = transitions_.to(layer(),
                              {.time = options.time, .values = {progress}, .onComplete = arrive, .onCancel = arrive});
}

void Scenes::settle()
{
    change_.cancel();
}

} // namespace engine
