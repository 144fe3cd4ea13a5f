// The whole game on one engine. Making it is the start-up; from then on the engine's events drive it.
#pragma once

#include "game/Configs/Catalogue.hpp"
#include "game/RKConfig/RKConfig.hpp"
#include "rkgamekit/RKLibrary.hpp"

namespace game {

class Application {
public:
    explicit Application(engine::Engine& engine);

    rk::RKLibrary lib;
    Catalogue catalogue{lib.tags, lib.settings};

private:
    engine::Subscription leavingListener_;
};

} // namespace game
