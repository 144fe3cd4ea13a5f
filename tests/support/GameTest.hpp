// The whole game, as a player starts it.
#pragma once

#include "game/Application.hpp"
#include "support/AppTest.hpp"

#include <optional>

namespace test {

class GameTest : public AppTest {
protected:
    GameTest() { config.content = game::contentConfig(); }

    /// The game starts at its first use, so a test may change `config` and the documents before.
    game::Application& app()
    {
        if (!application_) {
            application_.emplace(appShell());
            engine().sendSystemEvent(engine::SystemEvent::start);
        }
        return *application_;
    }

    rk::RKLibrary& lib() { return app().lib; }

    void shutDown() override
    {
        application_.reset();
        EngineTest::shutDown();
    }

private:
    std::optional<game::Application> application_;
};

} // namespace test
