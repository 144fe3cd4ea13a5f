#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"

namespace rk {
namespace {

/// A tween that is over counts as forgotten, whether or not the table has dropped it yet.
void cancelIfLive(Tween& tween)
{
    if (tween.isLive())
        tween.cancel();
}

} // namespace

HandleKey ImprovedTransitionControls::startTransition(const std::string& name, std::shared_ptr<Tween> tween)
{
    if (!name.empty())
        cancelTransition(name);
    tween->setOwner(*this);
    return tweens_.add(name, std::move(tween));
}

void ImprovedTransitionControls::pauseTransition(const HandleKey& key)
{
    if (const auto tween = tweens_.find(key))
        (*tween)->pause();
}

void ImprovedTransitionControls::resumeTransition(const HandleKey& key)
{
    if (const auto tween = tweens_.find(key))
        (*tween)->resume();
}

void ImprovedTransitionControls::cancelTransition(const HandleKey& key)
{
    if (const auto tween = tweens_.take(key))
        cancelIfLive(**tween);
}

void ImprovedTransitionControls::pauseAllTransitions()
{
    for (const auto& tween : tweens_.all())
        tween->pause();
}

void ImprovedTransitionControls::resumeAllTransitions()
{
    for (const auto& tween : tweens_.all())
        tween->resume();
}

void ImprovedTransitionControls::cancelAllTransitions()
{
    for (const auto& tween : tweens_.all())
        cancelIfLive(*tween);
}

} // namespace rk
