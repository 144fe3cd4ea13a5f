#include "game/Application.hpp"

namespace game {

Application::Application(engine::Engine& engine) : lib(engine, libraryConfig(engine.config.settings))
{
    lib.fbService.start();
    engine.runtime.isStatusBarHidden = true;
    engine.runtime.keepsScreenAwake = true;
}

} // namespace game
