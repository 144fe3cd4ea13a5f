/*
 * Files running tweens in a table by name, ties each to this object, and forwards pausing,
 * resuming and cancelling to the table.
 */
#include "rkgamekit/core/tweens/ImprovedTransitionControls.hpp"

namespace rk {

HandleKey ImprovedTransitionControls::startTransition(const std::string& name, std::shared_ptr<Tween> tween)
{
    return tweens_.start(name, [&] {
        // The tween has to be non-null. The owner is set before the table receives it, since the
        // move leaves `tween` empty.
        tween->setOwner(*this);
        return std::move(tween);
    });
}

void ImprovedTransitionControls::pauseTransition(const HandleKey& key)
{
    tweens_.pause(key);
}

void ImprovedTransitionControls::resumeTransition(const HandleKey& key)
{
    tweens_.resume(key);
}

void ImprovedTransitionControls::cancelTransition(const HandleKey& key)
{
    tweens_.cancel(key);
}

void ImprovedTransitionControls::pauseAllTransitions()
{
    tweens_.pauseAll();
}

void ImprovedTransitionControls::resumeAllTransitions()
{
    tweens_.resumeAll();
}

void ImprovedTransitionControls::cancelAllTransitions()
{
    tweens_.cancelAll();
}

} // namespace rk
