// The root of the display tree. Its own `touch` and `tap` listeners are the global ones: they get what nobody consumed.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/input/TouchDispatcher.hpp"

namespace engine {

class Stage final : public Group {
public:
    /// Everything that the game shows.
    Group& content = add<Group>();
    /// What lies over the whole game: ads and web panels.
    Group& panels = add<Group>();
    /// What the platform shows above all else: alerts.
    Group& overlay = add<Group>();

    TouchDispatcher touches{*this};

    using Group::freeRemoved;
};

} // namespace engine
