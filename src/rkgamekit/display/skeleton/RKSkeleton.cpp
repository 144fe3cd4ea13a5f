/*
 * Plays animations on several states that share one skeleton. The constructor sorts the states
 * into layers, strongest first, and notes which state each animation belongs to, so that playing
 * needs only the animation's name. An update moves all the states on and then applies them from
 * weakest to strongest, so the strongest has the last word. Only a skeleton with a game object
 * config listens to frames, from start or resume until pause or stop; others depend on calls to
 * `update`.
 */
#include "rkgamekit/display/skeleton/RKSkeleton.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ranges>
#include <utility>

namespace rk {
namespace {

// "gloop/arm" gives the image "arm" on the sheet "Gloop-sheet". Only the first slash divides, so
// "a/b/c" gives the image "b/c".
AttachmentNames defaultNames(const std::string& attachment)
{
    const std::size_t slash = attachment.find('/');
    if (slash == std::string::npos)
        throw engine::Error(fmt::format("ERROR : RKSkeleton : createImage - no folder in the name {}", attachment));

    std::string sheet = attachment.substr(0, slash) + "-sheet";
    // The suffix is already there, so `front` is valid even for an empty folder name. The cast
    // matters because `std::toupper` is undefined for negative values.
    sheet.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sheet.front())));
    return {.imageName = attachment.substr(slash + 1), .sheetName = sheet};
}

template <class... Args>
std::function<void(Args...)> boundTo(RKSkeleton& skeleton, const std::function<void(RKSkeleton&, Args...)>& callback)
{
    // An empty callback stays empty; once bound, it would look callable and throw when called.
    if (!callback)
        return nullptr;
    return std::bind_front(callback, std::ref(skeleton));
}

} // namespace

// The bases read the parameter `config`, since they are built before `config_`, and only then is
// it moved from.
RKSkeleton::RKSkeleton(SkeletonServices& services, SkeletonConfig config)
    : Skeleton(services.dataOf(config.json)),
      RKGameObject(services.objects, config.gameObject.value_or(GameObjectConfig{}).notifications,
                   config.gameObject.value_or(GameObjectConfig{}).callbacks),
      services_(services), config_(std::move(config)), stateData_(data())
{
    createImage = std::bind_front(&RKSkeleton::newImage, this);

    for (const auto& [from, targets] : config_.mixes)
        for (const auto& [to, duration] : targets)
            if (!stateData_.setMix(from, to, duration))
                warnOfMissing("new", fmt::format("{} or {}", from, to));

    // The states that the order leaves out are the strongest, the last by name first.
    std::vector<const std::pair<const std::string, AnimationStateConfig>*> order;
    // With states a, b, c and d and the order c, a, this loop gives d, b and the next one appends
    // c, a.
    for (const auto& state : config_.animationStates)
        if (std::ranges::find(config_.zIndex, state.first) == config_.zIndex.end())
            order.insert(order.begin(), &state);
    // Names without a state and repeated names are skipped. Comparing addresses is enough, as the
    // pointers lead into the map in `config_`.
    for (const std::string& name : config_.zIndex)
        if (const auto state = config_.animationStates.find(name);
            state != config_.animationStates.end() && std::ranges::find(order, &*state) == order.end())
            order.push_back(&*state);
    // `stateForAnimation_` will point into this vector, and growing it while layers are added
    // would leave those pointers dangling.
    layers_.reserve(order.size());
    for (const auto* state : order)
        addLayer(state->first, state->second);

    // The object's own lifetime is over by then, so the listener cannot be tied to it.
    finalize.connect(engine::Lifetime(), [this] { gameObject_stop(); });
}

void RKSkeleton::setAnimationByName(std::string_view name, bool loop, int track)
{
    play(&engine::AnimationState::setAnimationByName, name, loop, track);
}

void RKSkeleton::addAnimationByName(std::string_view name, bool loop, int track)
{
    play(&engine::AnimationState::addAnimationByName, name, loop, track);
}

void RKSkeleton::stopAllAnimations()
{
    for (Layer& layer : layers_)
        layer.state.clearTracks();
}

void RKSkeleton::changeSkin(std::string_view skin)
{
    // An unknown skin only brings a warning; the setup pose is restored all the same.
    if (!setSkin(skin))
        warnOfMissing("changeSkin", skin);
    setToSetupPose();
    // The setup pose wiped out what the animations had set, so they are applied again at once. A
    // skeleton that does not draw itself waits for its next `update`.
    if (drawsItself_)
        showPose();
}

const engine::TrackEntry* RKSkeleton::getCurrentAnimationData(std::string_view stateName, int track) const
{
    const auto layer = std::ranges::find(layers_, stateName, &Layer::name);
    // An unknown state and an idle track look the same to the caller.
    return layer == layers_.end() ? nullptr : layer->state.getCurrent(track);
}

std::vector<std::string> RKSkeleton::stateOrder() const
{
    const auto names = layers_ | std::views::transform(&Layer::name);
    return {names.begin(), names.end()};
}

void RKSkeleton::update(double seconds)
{
    for (Layer& layer : layers_ | std::views::reverse)
        layer.state.update(seconds);
    showPose();
}

void RKSkeleton::onStart()
{
    if (config_.gameObject) {
        drawsItself_ = true;
        setToSetupPose();
        listenToFrames();
        showPose();
    }
    // Comes last, when the skeleton is already posed and listening.
    RKGameObject::onStart();
}

void RKSkeleton::onStop()
{
    // Lowered first, so that whatever is played from here on no longer touches the pose.
    drawsItself_ = false;
    enterFrameListener_.reset();
    stopAllAnimations();
    RKGameObject::onStop();
}

void RKSkeleton::onPause()
{
    // `drawsItself_` and the tracks are left alone, which is how `onResume` knows to listen again
    // and where to go on.
    enterFrameListener_.reset();
    RKGameObject::onPause();
}

void RKSkeleton::onResume()
{
    if (drawsItself_)
        listenToFrames();
    RKGameObject::onResume();
}

void RKSkeleton::addLayer(const std::string& name, const AnimationStateConfig& config)
{
    engine::AnimationState& state = layers_.emplace_back(name, engine::AnimationState(stateData_)).state;
    state.callbacks = {.onStart = boundTo(*this, config.onStart),
                       .onEnd = boundTo(*this, config.onEnd),
                       .onComplete = boundTo(*this, config.onComplete),
                       .onEvent = boundTo(*this, config.onEvent)};
    // An animation listed by several states goes to the one added last, which is the weakest of
    // them.
    for (const std::string& animation : config.animations)
        stateForAnimation_[animation] = &state;
}

std::unique_ptr<engine::DisplayObject> RKSkeleton::newImage(const engine::Attachment& attachment) const
{
    const auto [imageName, sheetName] =
        config_.namesFromDataPath ? config_.namesFromDataPath(attachment.image) : defaultNames(attachment.image);
    // The parts are joined as they stand, so a base folder has to bring its own separator: "art/"
    // and "Gloop-sheet" give "art/Gloop-sheet.png".
    const SpriteSheet sheet{.imageSheet = config_.baseImageSheetFolder + sheetName + ".png",
                            .sheetInfo = config_.baseSheetInfoPath + sheetName};
    return services_.style.newImage(sheet.frame(imageName));
}

void RKSkeleton::play(bool (engine::AnimationState::*how)(int, std::string_view, bool), std::string_view name,
                      bool loop, int track)
{
    const auto state = stateForAnimation_.find(name);
    // An animation that no state lists is an error and throws, while one that is listed but
    // refused by its state only brings a warning.
    if (state == stateForAnimation_.end())
        throw engine::Error(fmt::format("ERROR : RKSkeleton : play - no state lists the animation {}", name));
    if (!(state->second->*how)(track, name, loop))
        return warnOfMissing("play", name);

    // The screen may be drawn before this skeleton's next frame, and must not catch it untinted or unposed.
    if (drawsItself_)
        showPose();
}

void RKSkeleton::showPose()
{
    for (const Layer& layer : layers_ | std::views::reverse)
        layer.state.apply(pose);
    // Once is enough, after the last layer, since the layers write only to the pose.
    updateWorldTransform();
}

void RKSkeleton::listenToFrames()
{
    lastFrameTime_.reset();
    enterFrameListener_ = services_.runtime.enterFrame.connect(*this, std::bind_front(&RKSkeleton::onFrame, this));
}

void RKSkeleton::onFrame(const engine::FrameEvent& event)
{
    // Frames at 1000 and 1016 ms give 0 for the first and 16 for the second, which `update`
    // receives as 0.016 seconds.
    const double elapsed = event.time - std::exchange(lastFrameTime_, event.time).value_or(event.time);
    // Called before the update, so an animation that it starts is part of this frame's pose.
    if (config_.enterFrameCallback)
        config_.enterFrameCallback(*this, event);
    update(elapsed / 1000);
}

void RKSkeleton::warnOfMissing(std::string_view operation, std::string_view name) const
{
    services_.console.print(fmt::format("WARNING : RKSkeleton : {} - {} has no {}", operation, config_.json, name));
}

} // namespace rk
