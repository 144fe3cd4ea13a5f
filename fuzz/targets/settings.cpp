// The settings file, read as the library starts, and the records that the progress services keep in it.
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/services/progress/RKGameLevelsManager.hpp"
#include "rkgamekit/services/progress/RKHighScoresManager.hpp"
#include "rkgamekit/services/progress/RKPlayerLevelManager.hpp"
#include "support/FuzzSession.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Session session;
    // The file has to be in place before the library is built, because the start is what reads it.
    fuzz::writeFile(session.documents(), rk::RKSettingsFile::kFileName,
                    std::string_view(reinterpret_cast<const char*>(data), size));
    rk::RKLibrary library(session.engine(), {});
    session.frames(2);

    rk::RKPlayerLevelManager player(session.engine().runtime, library.settings, {.maxLevel = 5});
    player.increaseLevel();
    player.getExperienceToLevelUp();

    rk::RKHighScoresManager scores(library.settings, {.categories = {{"level", {.size = 3}}}});
    scores.getHighScoresForCategory("level");
    scores.addScoreToCategory("level", 7);

    rk::LevelsManagerConfig<> levels{.key = "seas"};
    for (const char* name : {"reef", "kelp"}) {
        rk::LevelsManagerEntry entry;
        entry.name = name;
        // The list is still empty for "reef", which therefore starts unlocked; "kelp" finds one
        // entry and starts locked. The step to the next level thus leads towards a locked one,
        // unless the file has saved otherwise.
        entry.initial = {.locked = !levels.levels.empty(), .savedInfos = {{"stars", 0}}};
        levels.levels.push_back(entry);
    }
    rk::RKGameLevelsManager<> manager(library.settings, std::move(levels));
    manager.goToNextLevel(true);

    // The write comes just before the suspend, so the settings go into it with a fresh change on
    // top of whatever the input held.
    library.settings.write("fuzzed", true);
    session.engine().sendSystemEvent(engine::SystemEvent::suspend);
    session.engine().sendSystemEvent(engine::SystemEvent::resume);
    session.frames(2);
    return 0;
}
