// What the fixtures of the library and of the game share: the settings file and the analytics, seen from outside.
#pragma once

#include "rkgamekit/core/stores/RKSettingsFile.hpp"
#include "support/EngineTest.hpp"
#include "support/RecordingTracker.hpp"

#include <memory>

namespace test {

class AppTest : public EngineTest {
protected:
    /// Leaves a settings file for the next start to find.
    void storeSettings(const engine::Json& settings) const
    {
        engine::Files(config.directories).write(kSettingsFile, engine::Directory::documents, settings.dump());
    }

    /// What the settings file holds now, and a kill would leave.
    engine::Json savedSettings() const
    {
        const auto text = engine::Files(config.directories).read(kSettingsFile, engine::Directory::documents);
        return engine::json::parse(text.value_or(""));
    }

    /// The engine with the native modules that the app is to find.
    engine::Engine& appShell()
    {
        if (tracker)
            engine().nativeModules.add(RecordingTracker::kName, tracker);
        return engine();
    }

    /// Hears every hit, also across restarts. Null stands for an app shell without a tracker.
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();

private:
    static constexpr const char* kSettingsFile = rk::RKSettingsFile::kFileName;
};

} // namespace test
