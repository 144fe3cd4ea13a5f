/*
 * Keeps one object's running transitions in a map, under the caller's id or the lowest free
 * number. Starting stores a transition and then sweeps out those that are over; cancelling goes
 * through the facility.
 */
#include "rkgamekit/old/TransitionControlsV1.hpp"

#include "rkgamekit/old/RKTransitionV1.hpp"

#include <vector>

namespace rk {

int TransitionControlsV1::startTransition(engine::Transition transition)
{
    // The list's length: the numbers from 1 that all hold an entry.
    int place = 1;
    // With 1, 2 and 4 taken, the new one gets 3.
    while (transitions_.contains(place))
        ++place;
    transitions_.emplace(place, transition);
    // Swept only after the number is chosen, so ended entries still hold their places for this
    // start and free them for the next.
    forgetEnded();
    return place;
}

HandleKey TransitionControlsV1::startTransition(const HandleKey& id, engine::Transition transition)
{
    cancelTransition(id);
    transitions_.emplace(id, transition);
    forgetEnded();
    return id;
}

void TransitionControlsV1::cancelTransition(const HandleKey& id)
{
    const auto entry = transitions_.find(id);
    if (entry == transitions_.end())
        return;
    const engine::Transition transition = entry->second;
    // Erased before the cancel, so a callback that changes the map cannot upset this iterator.
    transitions_.erase(entry);
    facility_.cancel(transition);
}

void TransitionControlsV1::forgetEnded()
{
    std::erase_if(transitions_, [](const auto& entry) { return !entry.second.isActive(); });
}

void TransitionControlsV1::cancelAllTransitions()
{
    // A copy, since a cancel callback may start more.
    std::vector<engine::Transition> stored;
    for (const auto& [id, transition] : transitions_)
        stored.push_back(transition);
    for (const engine::Transition& transition : stored)
        facility_.cancel(transition);
}

} // namespace rk
