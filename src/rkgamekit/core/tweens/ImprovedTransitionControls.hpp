// A mix-in that gives an object tweens of its own. They freeze, thaw and cancel together, and end with the object.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "rkgamekit/core/time/Pausables.hpp"
#include "rkgamekit/core/tweens/Tween.hpp"

#include <memory>
#include <string>

namespace rk {

class ImprovedTransitionControls : public virtual engine::Tracked {
public:
    /// Takes over a tween that is running already, and cancels the one that has the same name.
    HandleKey startTransition(const std::string& name, std::shared_ptr<Tween> tween);
    HandleKey startTransition(std::shared_ptr<Tween> tween) { return startTransition({}, std::move(tween)); }

    void pauseTransition(const HandleKey& key);
    void resumeTransition(const HandleKey& key);
    void cancelTransition(const HandleKey& key);

    void pauseAllTransitions();
    void resumeAllTransitions();
    void cancelAllTransitions();

private:
    PausableTable<std::shared_ptr<Tween>, &Tween::isLive> tweens_;
};

} // namespace rk
