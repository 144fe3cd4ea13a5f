// The whole game in the hands of a scripted player.
#pragma once

#include "drive/Player.hpp"
#include "support/GameTest.hpp"

#include <filesystem>
#include <optional>

namespace test {

class PlayerTest : public GameTest {
protected:
    drive::Player& player()
    {
        if (!player_) {
            engine().audio.began().connect(engine::Lifetime(), [this](std::string_view file) {
                sounds.push_back(std::filesystem::path(file).stem());
            });
            player_.emplace(host(), app());
        }
        return *player_;
    }

    void shutDown() override
    {
        player_.reset();
        GameTest::shutDown();
    }

    const game::Game& game() { return *player().play(); }
    const game::LevelEntry& level(int pack, int index) { return player().application().catalogue.level(pack, index); }

    /// Opens a level without its being earned.
    void unlock(int pack, int index)
    {
        game::Catalogue& catalogue = player().application().catalogue;
        catalogue.unlock(catalogue.pack(pack));
        catalogue.levelsManager(catalogue.pack(pack)).setLevelLockedByIndex(index, false);
    }

    /// Up to the moment when the first wave stands in its place.
    void startLevel(int pack, int index)
    {
        unlock(pack, index);
        player().openLevel(pack, index);
        player().startPlay();
        wait(600);
        sounds.clear();
    }

    void tapRightGloops(int count)
    {
        for (int i = 0; i < count; ++i)
            player().tapRightGloop();
    }

    void suspendAndResume()
    {
        engine().sendSystemEvent(engine::SystemEvent::suspend);
        engine().sendSystemEvent(engine::SystemEvent::resume);
    }

    /// The events of that category so far, as "action label".
    std::vector<std::string> hits(const std::string& category) const
    {
        std::vector<std::string> found;
        for (const rk::EventHit& hit : tracker->events)
            if (hit.category == category)
                found.push_back(hit.action + (hit.label ? " " + *hit.label : ""));
        return found;
    }

    /// The names of the sounds that have begun to play.
    std::vector<std::string> sounds;

private:
    std::optional<drive::Player> player_;
};

} // namespace test
