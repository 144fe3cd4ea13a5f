// The JSON stores of the documents other than the settings: one file, chosen by the first byte, holds the rest of
// the input, and the library starts on it and uses the store that reads it.
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/core/stores/RKAsyncData.hpp"
#include "rkgamekit/core/time/RKRealWorldAlarms.hpp"
#include "rkgamekit/core/time/RKRealWorldClocks.hpp"
#include "rkgamekit/services/achievements/RKAchievementsManager.hpp"
#include "support/FuzzSession.hpp"

#include <array>

namespace {

// The values index `kStoreFiles`, so both lists must keep the same order: `achievements` is 3 and
// picks the fourth file. A store added to one needs its file at the same place in the other.
enum class Store { credits, products, promo, achievements, alarms, clocks, asyncData, socialService, reminders, data };

// The size of this array also bounds the choice in the entry point, so an enumerator without a
// file here would never be chosen.
constexpr std::array kStoreFiles{rk::RKCredits::kFileName,     rk::RKProducts::kFileName,
                                 rk::RKPromo::kFileName,       "RKAchievementsManagerFile.json",
                                 rk::kRealWorldAlarmsFile,     rk::kRealWorldClocksFile,
                                 rk::kDefaultAsyncDataFile,    "rkfbservice.json",
                                 engine::Reminders::kFileName, rk::kDefaultDataFile};

// The credits and products get a small configuration, so the saved amounts and counts in a file
// can meet names that the library knows.
rk::LibraryConfig configuration()
{
    rk::LibraryConfig config;
    config.credits = rk::RKCreditsConfig{{"gems", 5}};
    config.products = rk::RKProductsConfig{{"pack", {.name = "pack", .purchaseCredits = {{"gems", 10}}}}};
    return config;
}

void use(Store store, fuzz::Session& session, rk::RKLibrary& library)
{
    switch (store) {
    case Store::credits:
        library.credits.addCredits("gems", 2);
        // "stars" is not configured, so this asks after a credit that at most the file can know.
        library.credits.getCredits("stars");
        break;
    case Store::products:
        if (const auto* pack = library.products.getProduct("pack")) {
            library.products.chargeCreditsForProduct(*pack);
            library.products.resetPurchaseCount(*pack);
        }
        break;
    case Store::achievements: {
        // Three achievements stand against a buffer of two. Of the events below, "first" gets 1,
        // short of its condition's 2, "second" gets 3, beyond it, and "third" gets none, so its
        // progress can come only from the file.
        rk::AchievementsManagerConfig config{.achievementsBufferSize = 2};
        for (const char* name : {"first", "second", "third"})
            config.achievements.push_back({.achievementID = std::string("ach.") + name,
                                           .conditions = rk::AchievementConditions{{name, {.value = 2}}}});
        rk::RKAchievementsManager manager({session.engine().runtime, library.tableToFile, library.settings,
                                           library.analytics, library.achievementsManager},
                                          std::move(config));
        manager.postEvent("first", 1);
        manager.postEvent("second", 3);
        session.frames(2);
        break;
    }
    case Store::alarms: {
        // The alarms are made here and live to the end of the case, so the frames must run inside
        // it for anything read from the file to have time to act.
        rk::RKRealWorldAlarms alarms({library.objects, library.tableToFile, session.engine().clock});
        session.frames(30);
        break;
    }
    case Store::clocks: {
        rk::RKRealWorldClocks clocks({library.objects, library.tableToFile, session.engine().clock});
        session.frames(30);
        break;
    }
    case Store::asyncData: {
        rk::RKAsyncData record(library.tableToFile, library.notifications, {.dataNotifications = {{"score", {}}}});
        // Restoring comes first, so the input is read before the save can write over it. The load
        // after the save then reads the record's own writing back.
        record.restoreLocalData();
        record.writeLocalDataAndSave("score", 3);
        record.loadSavedData();
        record.notifyAllCurrentData();
        rk::RKAsyncData::peekDataFile(library.tableToFile, "score");
        break;
    }
    case Store::socialService: library.fbService.broadcastCurrentState(); break;
    // These files get no calls of their own: the library's start, the frames and the suspend are
    // what they go through.
    case Store::reminders:
    case Store::promo:
    case Store::data: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto store = static_cast<Store>(input.choice(kStoreFiles.size()));
    fuzz::Session session;
    // Written before the library is built, so the start already meets the input in the chosen
    // store.
    fuzz::writeFile(session.documents(), kStoreFiles[static_cast<std::size_t>(store)], input.rest());
    rk::RKLibrary library(session.engine(), configuration());
    session.frames(2);
    use(store, session, library);
    // The suspend follows the use, so the stores meet it with the changes just made, and the
    // frames after it let any work it set off run.
    session.engine().sendSystemEvent(engine::SystemEvent::suspend);
    session.frames(2);
    return 0;
}
